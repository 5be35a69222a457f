// dorven-fontc convert as scripts run it: every console font through BDF
// and back the same bytes, the console's warnings on standard error, and
// an output that names its input refused.
#include <algorithm>
#include <filesystem>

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
