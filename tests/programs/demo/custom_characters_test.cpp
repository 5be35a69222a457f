// The custom character sets screen: the captions in the ROM font, the
// samples from the demo font at their places, and the ROM font back after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs/demo/furniture.hpp"
#include "programs/demo/screens/screens.hpp"
#include "tests/programs/demo/demo_font_fixture.hpp"

namespace dorven::demo::testing {
namespace {

class CustomCharactersTest : public DemoFontFixture {
protected:
    void run(int mode = 9) {
        startWithFont(mode);
        DrawScreenFrame(d);
        console.keys = {kEnter, Char('x'), kSpace};
        CustomCharactersScreen(d);
        ASSERT_TRUE(console.keys.empty());
    }

    void expectRomText(const std::string& text, int x, int y, int fg, int bg) {
        for (size_t i = 0; i < text.size(); ++i) expectGlyph(14, uint8_t(text[i]), x + 8 * int(i), y, fg, bg);
    }

    void expectFontText(const std::string& text, int x, int y, int fg, int bg, int firstRow = 0, int lastRow = 13) {
        for (size_t i = 0; i < text.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "code " << int(uint8_t(text[i])));
            expectCell(fontRows(uint8_t(text[i])), x + 8 * int(i), y, fg, bg, firstRow, lastRow);
        }
    }

    // Cells of `codes` drawn transparent `step` pixels apart: a pixel is on
    // where any cell over it has its bit on.
    void expectTransparentRow(const std::vector<int>& codes, int x0, int step, int y, int colour) {
        const int width = step * int(codes.size() - 1) + 8;
        for (int r = 0; r < 14; ++r)
            for (int x = x0; x < x0 + width; ++x) {
                bool on = false;
                for (size_t i = 0; i < codes.size(); ++i) {
                    const int c = x - (x0 + step * int(i));
                    if (c >= 0 && c < 8) on = on || ((DemoFontRow(d, codes[i], r) >> (7 - c)) & 1);
                }
                ASSERT_EQ(px(x, y + r), on ? colour : 0) << x << "," << y + r;
            }
    }

    static std::string codes(int first, int last) {
        std::string s;
        for (int c = first; c <= last; ++c) s += char(c);
        return s;
    }
};

TEST_F(CustomCharactersTest, CaptionsKeepTheirRomShapes) {
    run();
    expectRomText("Just a few of the infinite font possibilites:", 24, 104, 2, 0);
    expectRomText("Make Your Own Custom Patterns:", 24, 163, 7, 0);
    expectRomText("Combine the custom characters to display big", 24, 190, 3, 0);
    expectRomText("letters much faster than they could be drawn", 24, 204, 3, 0);
    expectRomText("Develop custom application sets: ", 24, 230, 4, 0);
    expectRomText("Develop alternate alphabet sets:", 24, 258, 4, 0);
}

TEST_F(CustomCharactersTest, SamplesComeFromTheDemoFont) {
    run();
    // Codes 55 to 63 are digits and signs in the ROM font, styled glyphs here.
    expectFontText("789:;<=>?", 416, 133, 9, 0);
    expectFontText(codes(173, 178), 104, 131, 15, 0);
    expectFontText(codes(179, 185), 200, 131, 12, 0);
    expectFontText(codes(198, 203) + " " + codes(204, 207), 296, 133, 14, 0);
    expectFontText("*%%%%!\"#\"#$%%%%-%%%%.///0%%%+", 300, 230, 7, 0);
    expectFontText("@ABCDEFGHIJKLMNOPQRSTUVWXY", 296, 258, 2, 0);
    expectFontText("Z[\\]^_`abcdefghijklmnopqrs", 296, 272, 2, 0);
    expectFontText("tuvwxyz{|}~" + codes(127, 141), 296, 286, 2, 0);
    // The type samples drawn one by one, 10 pixels apart, transparent.
    expectTransparentRow({168, 169, 170, 171, 172}, 24, 10, 130, 6);
    expectTransparentRow({186, 32, 187, 188, 189, 32, 190, 191, 192, 193, 32, 194, 195, 196, 197}, 524, 6, 137, 15);
    expectTransparentRow({212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223}, 273, 11, 163, 7);
}

TEST_F(CustomCharactersTest, TheLaterAlphabetLineWritesItsBackgroundOverTheEarlierOnesBottom) {
    run();
    // The line at 300 keeps its rows 0..11; rows 12 and 13 (y 312, 313) are
    // the line at 312's top rows, background included.
    expectFontText(codes(142, 167), 296, 300, 2, 0, 0, 11);
    expectFontText(codes(230, 255), 296, 312, 2, 0);
    int differs = 0;  // the rows at 312 and 313 would tell the lines apart
    for (int c = 0; c < 26; ++c)
        for (int r = 12; r <= 13; ++r) differs += DemoFontRow(d, 142 + c, r) != DemoFontRow(d, 230 + c, r - 12);
    EXPECT_GT(differs, 40);
}

TEST_F(CustomCharactersTest, BigLettersArePiecedTogetherFromTheDataBlock) {
    run();
    struct Piece {
        int code, x, y;
    };
    const Piece pieces[] = {{208, 386, 188}, {209, 394, 188}, {210, 386, 202}, {211, 394, 202}, {224, 408, 188},
                            {225, 408, 202}, {226, 420, 188}, {228, 420, 202}, {227, 428, 188}, {229, 428, 202}};
    for (const Piece& p : pieces) {
        SCOPED_TRACE(::testing::Message() << "piece " << p.code);
        expectCell(fontRows(p.code), p.x, p.y, 3, 0);
    }
}

TEST_F(CustomCharactersTest, TheRomFontIsCurrentAfterwardsAndTheDemoFontUnchanged) {
    run();
    EXPECT_TRUE(romFontCurrent(14));
    EXPECT_TRUE(m.adapter.atRest());
    expectRomText("Press the SPACE BAR to proceed with the next demo screen...", 8, 335, 14, 8);
    lib::DCHAR(m, 'G', 600, 300, 15, 1, 0, lib::kVideoSegment);
    expectGlyph(14, 'G', 600, 300, 15, 1);
    for (int code = 0; code < 256; ++code)
        for (int r = 0; r < 14; ++r) ASSERT_EQ(DemoFontRow(d, code, r), testRow(code, r));
}

TEST_F(CustomCharactersTest, MonochromeModesDrawInTheirRoles) {
    run(11);
    expectRomText("Develop custom application sets: ", 24, 230, 1, 0);
    expectFontText("789:;<=>?", 416, 133, 1, 0);
}

}  // namespace
}  // namespace dorven::demo::testing
