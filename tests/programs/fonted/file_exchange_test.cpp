// The editor where the user's files are not its own (a web page): Load asks
// the exchange for a file and Save offers the font to it, never writing a
// file of its own.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/programs/fonted/editor_fixture.hpp"

namespace dorven::fonted::testing {
namespace {

class FakeExchange : public frontend::FileExchange {
public:
    bool chooseFile(platform::Machine&, std::string_view accept, std::string& path) override {
        accepted = std::string(accept);
        if (chosen.empty()) return false;
        path = chosen;
        return true;
    }
    bool offerFile(const std::string& name, std::span<const uint8_t> bytes, std::string&) override {
        offers.push_back({name, std::vector<uint8_t>(bytes.begin(), bytes.end())});
        return true;
    }
    std::string chosen;  // "" when the user closes the chooser
    std::string accepted;
    struct Offer {
        std::string name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Offer> offers;
};

class FileExchangeTest : public EditorFixture {
protected:
    void runWith(const Keys& keys) {
        FontEditorSettings s = prepare(keys, "", 12);
        s.exchange = &exchange;
        RunFontEditor(*m, s);
        EXPECT_TRUE(console.keys.empty()) << console.keys.size() << " keys left";
    }
    FakeExchange exchange;
};

TEST_F(FileExchangeTest, LoadOpensTheChosenFileAndSaveOffersItBackUnchanged) {
    Save("chosen.psf", PatternFont(8, 16, 256));
    exchange.chosen = (folder / "chosen.psf").string();
    runWith(Join({kLoad, kSave, {kSpace}, kQuit}));
    EXPECT_NE(exchange.accepted.find(".psf"), std::string::npos);
    ASSERT_EQ(exchange.offers.size(), 1u);
    EXPECT_EQ(exchange.offers[0].name, "chosen.psf");
    EXPECT_EQ(exchange.offers[0].bytes, Bytes("chosen.psf"));
}

TEST_F(FileExchangeTest, SavingARomFontOffersItUnderTheTypedNameAndWritesNoFile) {
    runWith(Join({kSave, Typed("mine.psf.gz"), {kEnter, Ch('2'), kSpace}, kQuit}));
    ASSERT_EQ(exchange.offers.size(), 1u);
    EXPECT_EQ(exchange.offers[0].name, "mine.psf.gz");
    fonts::Font f;
    std::string error;
    ASSERT_TRUE(fonts::DecodeFont(exchange.offers[0].bytes, f, error)) << error;
    EXPECT_EQ(f.glyphCount(), 256u);
    EXPECT_FALSE(std::filesystem::exists(folder / "mine.psf.gz"));
}

// The download is named as typed and in the format of its ending; Save then
// offers the same name again, and no file is written here.
TEST_F(FileExchangeTest, SaveAsOffersTheFontUnderTheChosenNameAndFormat) {
    Save("chosen.psf", PatternFont(8, 16, 256));
    exchange.chosen = (folder / "chosen.psf").string();
    runWith(Join({kLoad,
                  kSaveAs,
                  Typed("mine.bdf.gz"),
                  {kEnter, kSpace},
                  kSave,
                  {kSpace},
                  kSaveAs,
                  Typed("v1.psf"),
                  {kEnter, Ch('1'), kSpace, kSpace},
                  kQuit}));
    ASSERT_EQ(exchange.offers.size(), 3u);
    EXPECT_EQ(exchange.offers[0].name, "mine.bdf.gz");
    EXPECT_EQ(exchange.offers[1].name, "mine.bdf.gz");
    EXPECT_EQ(exchange.offers[2].name, "v1.psf");
    fonts::Font f;
    std::string error;
    ASSERT_TRUE(fonts::DecodeFont(exchange.offers[0].bytes, f, error)) << error;
    EXPECT_EQ(f.origin, fonts::FontFormat::Bdf);
    EXPECT_TRUE(f.compressed);
    EXPECT_TRUE(f.bits == Load("chosen.psf").bits);
    EXPECT_EQ(exchange.offers[2].bytes.at(0), 0x36);  // PSF1's magic
    EXPECT_EQ(exchange.offers[2].bytes.at(1), 0x04);
    EXPECT_FALSE(std::filesystem::exists(folder / "mine.bdf.gz"));
    EXPECT_FALSE(std::filesystem::exists(folder / "v1.psf"));
    // The pattern's glyph 32 is not blank: the console check speaks on the page too.
    EXPECT_NE(errors.str().find("v1.psf: glyph 32 "), std::string::npos) << errors.str();
}

TEST_F(FileExchangeTest, AClosedChooserLeavesTheFontAsItWas) {
    runWith(Join({kLoad, kSave, Typed("rom.f16"), {kEnter, kSpace}, kQuit}));
    ASSERT_EQ(exchange.offers.size(), 1u);
    EXPECT_EQ(exchange.offers[0].bytes.size(), 256u * 16u);  // still the ROM font: nothing was loaded
}

// The exchange's copy lives where the front end put it (/chosen/ on a
// page): a refusal names the file as the user chose it.
TEST_F(FileExchangeTest, ARefusedFileIsNamedAsTheUserChoseIt) {
    const std::filesystem::path copy = folder / "copies" / "not a font.txt";
    std::filesystem::create_directories(copy.parent_path());
    std::ofstream(copy) << "hello";
    exchange.chosen = copy.string();
    runWith(Join({kLoad, {kSpace}, kQuit}));
    EXPECT_NE(errors.str().find("not a font.txt"), std::string::npos) << errors.str();
    EXPECT_EQ(errors.str().find((folder / "copies").string()), std::string::npos) << errors.str();
}

}  // namespace
}  // namespace dorven::fonted::testing
