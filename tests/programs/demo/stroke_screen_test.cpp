// The stroke font screen on a font of the test's own: where its rows land,
// the colour scheme's green, the viewport, mode 8, and the figure wheel.
#include <gtest/gtest.h>

#include <string>

#include "formats/data_buffer_layout.hpp"
#include "programs/demo/furniture.hpp"
#include "programs/demo/screens/screens.hpp"
#include "tests/programs/demo/text_demo_fixture.hpp"

namespace dorven::demo {
void DrawFigureWheel(Demo& d);
}

namespace dorven::demo::testing {
namespace {

using formats::data_buffer::kStrokeFontElement;

class StrokeScreenTest : public DemoFixture {
protected:
    void SetUp() override {
        startIn(9);
        installFont();
    }

    // Every code a foot and a post: (0, 0) to (2, 0) to (2, 3). The figure:
    // start (2, 1), moves (5, 0) and (0, 3), then eight moves of (0, 0).
    void installFont() {
        d.dataBufferSegment = m.host.AllocateArray(Demo::kDataBufferBytes);
        m.host.setDataBuffer(d.dataBufferSegment, Demo::kDataBufferWords);
        for (int code = 0; code < 256; ++code) setWord(kStrokeFontElement + code, 256);
        const int16_t glyph[] = {3, 0, 0, 2, 0, 0, 3};
        for (int i = 0; i < 7; ++i) setWord(kStrokeFontElement + 256 + i, glyph[i]);
        const int16_t figure[] = {2, 1, 5, 0, 0, 3};
        for (int i = 0; i < 6; ++i) setWord(formats::data_buffer::kFigureElement + i, figure[i]);
    }
    void setWord(int element, int16_t v) { m.memory.write16(d.dataBufferSegment, uint16_t(2 * element), uint16_t(v)); }

    void run(int mode) {
        if (mode != 9) {
            startIn(mode);
            installFont();
        }
        DrawScreenFrame(d);
        console.keys = {kEnter, kSpace};
        StrokeFontScreen(d);
        ASSERT_TRUE(console.keys.empty());
    }
};

TEST_F(StrokeScreenTest, HalfScaleRowAdvancesFourPixelsACharacter) {
    run(9);
    // "- AND DOWN" from 310: a 1-pixel foot at every character but the blanks.
    const int origins[] = {310, 318, 322, 326, 334, 338, 342, 346};
    for (int x : origins) {
        EXPECT_EQ(px(x, 136), 3) << x;
        EXPECT_EQ(px(x + 1, 136), 3) << x;
        EXPECT_EQ(px(x + 1, 134), 3) << x;  // post: 3 x 0.5 rounds to 2
    }
    EXPECT_EQ(px(314, 136), 0);
    EXPECT_EQ(px(330, 136), 0);
}

TEST_F(StrokeScreenTest, MirroredAndBackwardRowsHangAndRunAsTheyShould) {
    run(9);
    // Row 6: origin 27, the foot hangs to its left.
    EXPECT_EQ(px(25, 190), 5);
    EXPECT_EQ(px(27, 190), 5);
    EXPECT_EQ(px(28, 190), 0);
    // Row 7 runs leftward from 327; row 8 leftward and mirrored from 343.
    EXPECT_EQ(px(329, 187 + 17), 6);
    EXPECT_EQ(px(327 - 9, 204), 6);
    EXPECT_EQ(px(341, 218), 7);
    EXPECT_EQ(px(344, 218), 0);
    EXPECT_EQ(px(343 - 35 * 9, 218), 7);  // the 36th character
}

TEST_F(StrokeScreenTest, RotatedColumnsRunDownAndUpAndTwoAreUpsideDown) {
    run(9);
    // Row 9 down from 118; row 10 up from 202; row 11 up, posts hanging down.
    EXPECT_EQ(px(472, 118 - 3), 10);
    EXPECT_EQ(px(472, 118 + 6 * 14 - 3), 10);
    EXPECT_EQ(px(522, 202 - 6 * 14 - 3), 12);
    EXPECT_EQ(px(572, 194 + 3), 12);
    EXPECT_EQ(px(572, 194 - 3), 0);
    EXPECT_EQ(px(586, 194 - 14 + 3), 13);  // row 14, second character
}

TEST_F(StrokeScreenTest, StretchedRowsAndTheViewportRows) {
    run(9);
    // Row 17: foot 2 x 4 = 8 wide, post 3 high; row 18: post 3 x 2.99 = 9 high.
    EXPECT_EQ(px(28, 301), d.ColorGreen);
    EXPECT_EQ(px(28, 298), d.ColorGreen);
    EXPECT_EQ(px(28, 297), 0);
    EXPECT_EQ(px(212, 302 - 9), d.ColorGreen);
    EXPECT_EQ(px(212, 302 - 10), 0);
    // The viewport's border one pixel outside (60, 240)-(300, 262).
    for (int x = 59; x <= 301; ++x) {
        EXPECT_EQ(px(x, 239), d.ColorGreen);
        EXPECT_EQ(px(x, 263), d.ColorGreen);
    }
    // Row 15 at viewport (4, 10); row 16 from viewport x -21 is cut at both
    // edges: nothing of it left of the border or right of it.
    EXPECT_EQ(px(64, 250), 14);
    for (int y = 240; y <= 262; ++y) {
        for (int x = 20; x < 59; ++x) ASSERT_EQ(px(x, y), 0) << x << "," << y;
        for (int x = 302; x < 420; ++x) ASSERT_EQ(px(x, y), 0) << x << "," << y;
    }
    EXPECT_EQ(px(68, 262), 15);  // post of the character at viewport x 6
}

TEST_F(StrokeScreenTest, ColourTwoIsTheSchemesGreen) {
    run(10);
    // Row 2 in mode 10: ColorGreen is colour 1 (plane 0), never plane 2.
    int lit = 0;
    for (int y = 116; y <= 136; ++y)
        for (int x = 20; x < 300; ++x) {
            const int c = px(x, y);
            ASSERT_TRUE(c == 0 || c == 1) << x << "," << y << " is " << c;
            lit += c == 1;
        }
    EXPECT_GT(lit, 0);
}

TEST_F(StrokeScreenTest, Mode8DrawsRowsOneToThirteenOnly) {
    run(8);
    EXPECT_EQ(px(522, 202 - 6 * 14 - 3), 12);  // row 10
    EXPECT_EQ(px(536, 202 - 3), 13);           // row 13
    for (int y = 100; y < 183; ++y)
        for (int x = 580; x < 600; ++x) ASSERT_EQ(px(x, y), 0) << "row 14 at " << x << "," << y;
}

TEST_F(StrokeScreenTest, TheWheelTurnsTheFigureCounterClockwise) {
    m.host.ClearScreen();
    DrawFigureWheel(d);
    // 0 at (581, 275): start (2, 1) -> (583, 274), then 5 right, then 3 up.
    for (int x = 583; x <= 588; ++x) EXPECT_EQ(px(x, 274), 15) << x;
    for (int y = 271; y <= 274; ++y) EXPECT_EQ(px(588, y), 15) << y;
    // 90 degrees at (548, 247): start (1, 2) -> (549, 245), 5 up, then 3 left.
    for (int y = 240; y <= 245; ++y) EXPECT_EQ(px(549, y), 15) << y;
    for (int x = 546; x <= 549; ++x) EXPECT_EQ(px(x, 240), 15) << x;
    // 180 degrees at (519, 267): start (-2, -1) -> (517, 268), 5 left, 3 down.
    for (int x = 512; x <= 517; ++x) EXPECT_EQ(px(x, 268), 15) << x;
    for (int y = 268; y <= 271; ++y) EXPECT_EQ(px(512, y), 15) << y;
}

}  // namespace
}  // namespace dorven::demo::testing
