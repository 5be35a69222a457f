// The text features and text effects screens: what they leave on the screen
// and in the machine when the space bar ends them.
#include <gtest/gtest.h>

#include <string>

#include "programs/demo/furniture.hpp"
#include "programs/demo/screens/screens.hpp"
#include "tests/programs/demo/text_demo_fixture.hpp"

namespace dorven::demo::testing {
namespace {

class TextScreensTest : public DemoFixture {
protected:
    void run(void (*screen)(Demo&), int mode = 9) {
        startIn(mode);
        DrawScreenFrame(d);
        console.keys = {kEnter, kSpace};
        screen(d);
        ASSERT_TRUE(console.keys.empty());
    }

    // Colour of the bar under x (bars of colour i cover 12i + 433 .. 12i + 444).
    static int barAt(int x) { return (x - 433) / 12; }

    // The 8 x 8 ROM glyph turned counter-clockwise (1) or clockwise (3).
    void expectTurned(uint8_t code, int turn, int x, int y, int set, int clear) {
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c) {
                const bool on = (romRow(8, code, r) >> (7 - c)) & 1;
                const int col = turn == 1 ? r : 7 - r;
                const int row = turn == 1 ? 7 - c : c;
                ASSERT_EQ(px(x + col, y + row), on ? set : clear) << char(code) << " " << c << "," << r;
            }
    }
};

TEST_F(TextScreensTest, FeaturesColourTableShowsEveryPairAtItsCell) {
    run(TextFeaturesScreen);
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int b = 0; b < 16; ++b)
        for (int f = 0; f < 16; ++f) {
            const int x = 24 * b + 10, y = 8 * f + 120;
            SCOPED_TRACE(::testing::Message() << "f " << f << " b " << b);
            expectGlyph(8, ' ', x, y, f, b);
            expectGlyph(8, uint8_t(kDigits[b]), x + 8, y, f, b);
            expectGlyph(8, ' ', x + 16, y, f, b);
        }
    // Foreground 14 on background 1: a yellow 1 on blue.
    expectGlyph(8, '1', 42, 232, 14, 1);
}

TEST_F(TextScreensTest, FeaturesXorLineShowsEachBarXorYellowUnderItsGlyphs) {
    run(TextFeaturesScreen);
    const std::string text = "XOR XOR XOR XOR XOR";
    int glyphPixels = 0;
    for (size_t i = 0; i < text.size(); ++i)
        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 8; ++c) {
                const int x = 460 + 8 * int(i) + c, y = 142 + r;
                const bool on = (romRow(16, uint8_t(text[i]), r) >> (7 - c)) & 1;
                glyphPixels += on;
                ASSERT_GE(barAt(x), 1);
                ASSERT_LE(barAt(x), 15);
                ASSERT_EQ(px(x, y), on ? barAt(x) ^ 14 : barAt(x)) << x << "," << y;
            }
    EXPECT_GT(glyphPixels, 100);
}

TEST_F(TextScreensTest, FeaturesEndsWithTheEightLineFontAndTheLastSizeLine) {
    run(TextFeaturesScreen);
    EXPECT_TRUE(romFontCurrent(8));
    EXPECT_TRUE(m.adapter.atRest());
    const std::string last = " 8 x 8 CHARACTER FONTS";
    for (size_t i = 0; i < last.size(); ++i) expectGlyph(8, uint8_t(last[i]), 377 + 8 * int(i), 303, 9, 0);
    // The info page is the first block's, the demo line is yellow over black.
    expectGlyph(16, 'D', 8, 5, 14, 8);
    expectGlyph(8, 'D', 20, 103, 14, 0);
    EXPECT_EQ(m.host.ReadText(), "DORVEN CHARACTER ROUTINES - SCREEN 2");
}

TEST_F(TextScreensTest, EffectsHollowLeavesOnlyPixelsInExactlyOneCopy) {
    run(TextEffectsScreen);
    const std::string text = "HOLLOW";
    auto bit = [&](int x, int y) {
        // Set in copy 1 (at 9i + 170) or copy 2 (at 9i + 171) of character i?
        int copies = 0;
        for (int i = 1; i <= 6; ++i)
            for (int shift : {170, 171}) {
                const int cx = x - (9 * i + shift), r = y - 218;
                if (cx >= 0 && cx < 8 && r >= 0 && r < 14)
                    copies += (romRow(14, uint8_t(text[size_t(i - 1)]), r) >> (7 - cx)) & 1;
            }
        return copies;
    };
    int outline = 0;
    for (int y = 218; y < 232; ++y)
        for (int x = 179; x < 234; ++x) {
            const int copies = bit(x, y);
            ASSERT_LE(copies, 2);
            ASSERT_EQ(px(x, y), copies == 1 ? 7 : 0) << x << "," << y;
            outline += copies == 1;
        }
    EXPECT_GT(outline, 60);
}

TEST_F(TextScreensTest, EffectsSideColumnsStackTurnedCharacters) {
    run(TextEffectsScreen);
    // Left column reads 090 DEGREES upwards: S on top, 0 at the bottom.
    expectTurned('S', 1, 354, 144, 3, 0);
    expectTurned('0', 1, 354, 224, 3, 0);
    // Right column reads 270 DEGREES downwards.
    expectTurned('2', 3, 460, 144, 4, 0);
    expectTurned('S', 3, 460, 224, 4, 0);
}

TEST_F(TextScreensTest, EffectsBoxIsBlueOnWhiteInColourModes) {
    run(TextEffectsScreen);
    expectGlyph(14, 'R', 344, 276, 1, 7);
    expectGlyph(14, 'X', 344, 290, 1, 7);
    expectGlyph(14, 'G', 344, 304, 1, 7);
}

TEST_F(TextScreensTest, EffectsBoxIsBlackOnWhiteInModeTen) {
    run(TextEffectsScreen, 10);
    expectGlyph(14, 'R', 344, 276, 0, 1);
    expectGlyph(14, 'G', 344, 304, 0, 1);
}

TEST_F(TextScreensTest, EffectsEndsWithTheEightLineFontAfterItsPage) {
    run(TextEffectsScreen);
    EXPECT_TRUE(romFontCurrent(8));
    EXPECT_TRUE(m.adapter.atRest());
    expectGlyph(16, 'D', 8, 5, 14, 8);
    // The raised r and d after "March 3", and the small "Fonts" at the end.
    expectGlyph(14, 'r', 218, 235, 2, 0);
    expectGlyph(8, 'F', 208, 310, 3, 0);
    // Read position after the six lines: the block's further pair.
    EXPECT_EQ(m.host.ReadInteger(), 7);
    EXPECT_EQ(m.host.ReadText(), "");
}

}  // namespace
}  // namespace dorven::demo::testing
