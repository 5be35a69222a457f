#include "tools/demo_font.hpp"
#include "codepage/cp437.hpp"
#include "fonts/font_files.hpp"
#include "tests/tools/tool_fixture.hpp"
#include "tools/file_bytes.hpp"
#include "tools/tool_error.hpp"

namespace dorven::tools::test {
namespace {

std::string SourceFile() { return std::string(DORVEN_SOURCE_DIR) + "/data/demo-font.txt"; }

// Text art of 256 blank glyphs, with glyph `code` replaced by `rows`.
std::string Art(int code = -1, const std::vector<std::string>& rows = {}) {
    std::string text;
    for (int c = 0; c < 256; ++c) {
        text += "code " + std::to_string(c) + "\n";
        for (int r = 0; r < 14; ++r) text += (c == code && r < int(rows.size()) ? rows[size_t(r)] : "........") + "\n";
    }
    return text;
}

TEST(DemoFont, RowsAreBytesFromTheTopWithBit7Leftmost) {
    std::vector<uint8_t> font = ParseFontArt(Art(65, {"#.......", ".......#", "##.#...."}));
    ASSERT_EQ(font.size(), kDemoFontBytes);
    EXPECT_EQ(font[65 * 14 + 0], 0x80);
    EXPECT_EQ(font[65 * 14 + 1], 0x01);
    EXPECT_EQ(font[65 * 14 + 2], 0xD0);
    EXPECT_EQ(font[65 * 14 + 3], 0x00);
    EXPECT_EQ(font[64 * 14 + 13], 0x00);
}

TEST(DemoFont, TextArtToFontToTextArtIsIdentical) {
    std::string art = ReadTextFile(SourceFile());
    EXPECT_EQ(FormatFontArt(ParseFontArt(art)), art);
}

TEST(DemoFont, MistakesAreRefusedWithTheirLine) {
    std::string missing = Art();
    missing = missing.substr(0, missing.find("code 200"));
    std::string twice = Art() + "code 5\n" + std::string(14 * 9, '.');
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {Art(3, {"#......"}), "code 3 row 0: expected 8 characters"},
        {Art(3, {"#..x...."}), "got '#..x....'"},
        {missing, "code 200 is missing"},
        {Art() + "code 5\n", "code 5 is given twice"},
        {"code 0\n........\n", "has only 1 of its 14 rows"},
        {"glyph 0\n", "line 1: expected a header"},
        {"code 256\n", "outside 0..255"},
    };
    for (const Case& c : cases) {
        try {
            ParseFontArt(c.text);
            ADD_FAILURE() << c.message << ": accepted";
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(FormatFontArt(std::vector<uint8_t>(100)), InputError);
}

class FontTool : public ScratchDir {};

TEST_F(FontTool, CompileAndDecodeThroughTheProgram) {
    std::string tool = DORVEN_FONTC_TOOL;
    ASSERT_EQ(run(tool + " compile " + SourceFile() + " -o " + path("font.bin") + " --preview " + path("t.png")), 0);
    ASSERT_EQ(run(tool + " decode " + path("font.bin") + " -o " + path("back.txt")), 0);
    EXPECT_EQ(ReadTextFile(path("back.txt")), ReadTextFile(SourceFile()));
    Picture table = ReadEgaPng(path("t.png"));
    EXPECT_EQ(table, RenderFontTable(ReadFileBytes(path("font.bin"))));

    WriteFileBytes(path("short.bin"), std::vector<uint8_t>(3583));
    std::string errors;
    EXPECT_EQ(run(tool + " decode " + path("short.bin") + " -o " + path("x.txt"), &errors), 1);
    EXPECT_NE(errors.find("3584"), std::string::npos) << errors;
    EXPECT_EQ(run(tool + " compile " + SourceFile()), 64);
    EXPECT_EQ(run(tool + " --help"), 0);
}

// Fonts of other tools, in code order or by a Unicode table in any order,
// come in as the same text art; a font of another size is refused.
TEST_F(FontTool, ImportsPsfAndBdfFonts) {
    const std::string tool = DORVEN_FONTC_TOOL;
    const std::vector<uint8_t> demo = ParseFontArt(ReadTextFile(SourceFile()));
    fonts::Font inOrder = fonts::MakeBlankFont(8, 14, 256, fonts::FontFormat::Psf1);
    inOrder.bits = demo;
    fonts::Font reversed = fonts::MakeBlankFont(8, 14, 256);
    reversed.hasUnicodeTable = true;
    for (int code = 0; code < 256; ++code) {
        const auto g = size_t(255 - code);
        std::copy(demo.begin() + code * 14, demo.begin() + (code + 1) * 14, reversed.glyph(g).begin());
        reversed.unicode[g].values = {codepage::Cp437Unicode(uint8_t(code))[0]};
    }
    std::string error;
    ASSERT_TRUE(fonts::SaveFont(path("plain.psf"), inOrder, error)) << error;
    ASSERT_TRUE(fonts::SaveFont(path("table.psf.gz"), reversed, error)) << error;
    ASSERT_TRUE(fonts::SaveFont(path("table.bdf"), reversed, error)) << error;
    for (const char* name : {"plain.psf", "table.psf.gz", "table.bdf"}) {
        ASSERT_EQ(run(tool + " import " + path(name) + " -o " + path("art.txt")), 0) << name;
        EXPECT_EQ(ParseFontArt(ReadTextFile(path("art.txt"))), demo) << name;
    }
    std::string errors;
    EXPECT_EQ(
        run(tool + " import " + std::string(DORVEN_SOURCE_DIR) + "/data/fonts/Uni2-VGA16.psf.gz -o " + path("x.txt"),
            &errors),
        1);
    EXPECT_NE(errors.find("Uni2-VGA16.psf.gz: glyphs are 16 lines high, not 14"), std::string::npos) << errors;
    EXPECT_FALSE(std::filesystem::exists(path("x.txt")));
}

}  // namespace
}  // namespace dorven::tools::test
