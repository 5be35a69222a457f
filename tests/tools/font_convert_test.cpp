// dorven-fontc convert as scripts run it: every console font through BDF
// and back the same bytes, the console's warnings on standard error, and
// an output that names its input refused.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "fonts/font_files.hpp"
#include "tests/tools/tool_fixture.hpp"

namespace dorven::tools::test {
namespace {

namespace fs = std::filesystem;

class FontConvert : public ScratchDir {
protected:
    int convert(const std::string& args, std::string* errors = nullptr) {
        return run(std::string("'") + DORVEN_FONTC_TOOL + "' convert " + args, errors);
    }
};

std::vector<uint8_t> Plain(const std::string& path) {
    std::vector<uint8_t> bytes, plain;
    std::string error;
    bool compressed = false;
    EXPECT_TRUE(fonts::ReadFontFileBytes(path, bytes, error)) << error;
    EXPECT_TRUE(fonts::Decompress(bytes, plain, compressed, error)) << error;
    return plain;
}

TEST_F(FontConvert, ConsoleFontsComeThroughBdfByteForByte) {
    std::vector<std::string> fonts;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/usr/share/consolefonts", ec))
        if (e.path().string().find(".psf") != std::string::npos) fonts.push_back(e.path().string());
    std::sort(fonts.begin(), fonts.end());
    ASSERT_FALSE(fonts.empty()) << "no console fonts (./dev test installs console-setup-linux)";
    const std::string bdf = path("font.bdf"), psf = path("font.psf.gz");
    for (const std::string& font : fonts) {
        ASSERT_EQ(convert("'" + font + "' '" + bdf + "'"), 0) << font;
        ASSERT_EQ(convert("'" + bdf + "' '" + psf + "'"), 0) << font;
        EXPECT_TRUE(Plain(psf) == Plain(font)) << font << ": PSF to BDF to PSF differs";
    }
}

// kbd's own reader of PSF files takes what we write: an 8-bit X font as PSF
// has each glyph at its code and the Unicode table says so, and a console
// font keeps its table through BDF.
TEST_F(FontConvert, KbdsPsfgettableReadsThePsfWeWrite) {
    const std::string psf = path("latin1.psf"), table = path("latin1.txt");
    ASSERT_EQ(convert("/usr/share/fonts/X11/misc/8x13-ISO8859-1.pcf.gz '" + psf + "'"), 0)
        << "xfonts-base (./dev test installs it)";
    ASSERT_EQ(run("psfgettable '" + psf + "' '" + table + "'"), 0) << "no psfgettable (./dev test installs kbd)";
    const std::string text = readText(table);
    for (const char* line : {"\n0x020\tU+0020\n", "\n0x041\tU+0041\n", "\n0x0e9\tU+00e9\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    // A console font through BDF and back: kbd reads the same table.
    const std::string console = "/usr/share/consolefonts/Lat2-Terminus16.psf.gz";
    ASSERT_EQ(convert("'" + console + "' " + path("lat2.bdf")), 0);
    ASSERT_EQ(convert(path("lat2.bdf") + " " + path("back.psf")), 0);
    const std::vector<uint8_t> plain = Plain(console);
    std::ofstream(path("lat2.psf"), std::ios::binary)
        .write(reinterpret_cast<const char*>(plain.data()), std::streamsize(plain.size()));
    ASSERT_EQ(run("psfgettable " + path("lat2.psf") + " " + path("want.txt")), 0);
    ASSERT_EQ(run("psfgettable " + path("back.psf") + " " + path("got.txt")), 0);
    const std::string want = readText(path("want.txt")), got = readText(path("got.txt"));
    EXPECT_EQ(got.substr(got.find("\n0x")), want.substr(want.find("\n0x")));  // past its header, naming the file
}

TEST_F(FontConvert, WarningsGoToStandardErrorAndClashesAreRefused) {
    const std::string raw = path("font.f16");
    {
        std::vector<uint8_t> bytes(256 * 16, 0);
        bytes[32 * 16] = 0x80;  // ink in the space
        std::FILE* f = std::fopen(raw.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    std::string errors;
    EXPECT_EQ(convert("--psf1 '" + raw + "' '" + path("font.psf") + "'", &errors), 0);
    EXPECT_NE(errors.find("glyph 32 (the space) is not blank"), std::string::npos) << errors;
    EXPECT_NE(errors.find("256 glyphs of 8 x 16 assumed from its size"), std::string::npos) << errors;
    fs::create_symlink(raw, path("link.f16"));
    EXPECT_EQ(convert("'" + raw + "' '" + path("link.f16") + "'", &errors), 1) << errors;
    EXPECT_EQ(convert("'" + raw + "' '" + path("font.pcf") + "'", &errors), 1);
    EXPECT_NE(errors.find("PCF fonts are read, not written"), std::string::npos) << errors;
    EXPECT_EQ(convert("--psf1 --psf2 '" + raw + "' '" + path("x.psf") + "'"), 64);
    EXPECT_EQ(convert("--psf2 '" + raw + "' '" + path("x.bdf") + "'"), 1);
}

}  // namespace
}  // namespace dorven::tools::test
