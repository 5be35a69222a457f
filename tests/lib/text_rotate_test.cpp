// DROTATE: the turning rules, the wider cells of the quarter turns, the
// rotation code, and what a turned row costs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lib/text_fixture.hpp"

namespace dorven::lib::testing {
namespace {

// Turns text with DROTATE and compares the screen with positions worked out from the font, with
// drawn pictures, or with a second drawing that must look the same. Each test sets its own font,
// since the fixture only fills the screen with colour 6. A length of 0 stands for the whole
// string, which is why most calls pass it. Cells are opaque: every pixel of a cell gets the
// foreground or background, so in replace mode a new cell fully covers an old one of the same size
// and place. Cost is measured by clearing the counters just before the call.
constexpr int kScreen = 6;

// The odd factors keep the rows of a glyph distinct modulo 256, so a swapped or mirrored row
// cannot pass for the right one.
uint8_t PatternRow(int code, int row) { return uint8_t(code * 41 + row * 75 + 0x33); }

// An L: a stroke down the left side and one along the bottom.
uint8_t LRow(int height, int row) { return row == height - 1 ? 0xFF : 0x80; }

class RotateTest : public TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        fillScreen(kScreen);
    }

    // The pixels of a band w x h at (x, y).
    std::vector<int> band(int x, int y, int w, int h) const {
        std::vector<int> out;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) out.push_back(px(x + i, y + j));
        return out;
    }

    // "#" for foreground 15, "." for background 0, anything else as is.
    std::vector<std::string> picture(int x, int y, int w, int h) const {
        std::vector<std::string> rows;
        for (int j = 0; j < h; ++j) {
            std::string r;
            for (int i = 0; i < w; ++i) {
                const int c = px(x + i, y + j);
                // Other colours become letters counted from 'a', so the untouched screen colour 6
                // reads as 'g' in the expected strings.
                r += c == 15 ? '#' : c == 0 ? '.' : char('a' + c);
            }
            rows.push_back(r);
        }
        return rows;
    }
};

TEST_F(RotateTest, EveryGlyphPixelGoesWhereItsTurnSendsIt) {
    for (int height : {8, 14, 16})
        for (int turn : {1, 2, 3})
            for (int16_t x : {int16_t(16), int16_t(21)}) {
                useFont(height, PatternRow);
                fillScreen(kScreen);
                const int code = 'R';
                DROTATE(m, "R", 0, x, 50, 15, 0, int16_t(turn), 0, kVideoSegment);
                SCOPED_TRACE(::testing::Message() << "height " << height << " turn " << turn << " x " << x);
                const bool quarter = turn != 2;
                // A quarter turn makes rows into columns: heights 14 and 16 need two bytes, 16
                // columns, while height 8 fits in one. The cell is then always 8 rows high.
                const int w = quarter ? (height > 8 ? 16 : 8) : 8;
                const int h = quarter ? 8 : height;
                std::vector<int> want(size_t(w * h), 0);  // background where no bit lands
                for (int r = 0; r < height; ++r)
                    for (int c = 0; c < 8; ++c) {
                        int col, row;
                        // Turn 1 is counterclockwise: the top left pixel (r = 0, c = 0) goes to
                        // column 0, row 7, the bottom left.
                        if (turn == 1)
                            col = r, row = 7 - c;
                        else if (turn == 2)
                            col = 7 - c, row = height - 1 - r;
                        else
                            col = height - 1 - r, row = c;
                        const bool on = (PatternRow(code, r) >> (7 - c)) & 1;
                        want[size_t(row * w + col)] = on ? 15 : 0;
                    }
                // Looks one row and eight pixels beyond the cell, where the screen colour must
                // have survived.
                for (int j = -1; j <= h; ++j)
                    for (int i = -8; i < w + 8; ++i) {
                        const bool inside = i >= 0 && i < w && j >= 0 && j < h;
                        const int expected = inside ? want[size_t(j * w + i)] : kScreen;
                        ASSERT_EQ(px(x + i, 50 + j), expected) << i << "," << j;
                    }
                EXPECT_TRUE(m.adapter.atRest());
            }
}

TEST_F(RotateTest, TurnsAnLInstalledThroughTheBios) {
    installFontThroughBios(8, [](int code, int row) { return code == 'L' ? LRow(8, row) : 0; });
    ASSERT_EQ(fontHeight(), 8);
    ASSERT_EQ(fontSegment(), kFontSegment);
    struct Case {
        int16_t rotation;
        std::vector<std::string> shape;
    };
    // The left stroke ends up at the bottom for 1, at the top for 3 and on the right for 2; the
    // bottom stroke goes right, left and to the top.
    const Case cases[] = {
        {1, {".......#", ".......#", ".......#", ".......#", ".......#", ".......#", ".......#", "########"}},
        {3, {"########", "#.......", "#.......", "#.......", "#.......", "#.......", "#.......", "#......."}},
        {2, {"########", ".......#", ".......#", ".......#", ".......#", ".......#", ".......#", ".......#"}},
        {0, {"#.......", "#.......", "#.......", "#.......", "#.......", "#.......", "#.......", "########"}},
    };
    for (const Case& c : cases) {
        // No refill is needed between the shapes, since background 0 overwrites what the last one
        // left in the same 8 x 8 cell.
        DROTATE(m, "L", 0, 200, 100, 15, 0, c.rotation, 0, kVideoSegment);
        EXPECT_EQ(picture(200, 100, 8, 8), c.shape) << c.rotation;
    }
}

TEST_F(RotateTest, FourteenLineQuarterTurnsAreFourteenApartWithTwoBlankColumns) {
    installFontThroughBios(14, [](int, int) { return uint8_t(0xFF); });
    ASSERT_EQ(fontHeight(), 14);
    for (int16_t rotation : {int16_t(1), int16_t(3)}) {
        fillScreen(kScreen);
        DROTATE(m, "LLL", 0, 100, 20, 15, 0, rotation, 0, kVideoSegment);
        // The cells start at 100, 114 and 128 and are 16 wide, so each one covers the two blank
        // columns of the cell before it. Only the last pair, 142 and 143, remains visible: 42
        // columns of foreground, then two of background.
        const std::string covered = std::string(42, '#') + "..";
        const std::string outside(44, 'g');
        // The band begins at y = 19, one line above the text, so rows[1] to rows[8] are the cell
        // and rows[0] and rows[9] its surroundings.
        const auto rows = picture(100, 19, 44, 10);
        EXPECT_EQ(rows[0], outside);
        for (int j = 1; j <= 8; ++j) EXPECT_EQ(rows[size_t(j)], covered) << j;
        EXPECT_EQ(rows[9], outside);
        EXPECT_EQ(px(99, 20), kScreen);
        EXPECT_EQ(px(144, 20), kScreen);
    }
}

TEST_F(RotateTest, OnlyTheLowByteOfTheRotationCountsAndZeroModFourTurnsClockwise) {
    useFont(14, PatternRow);
    struct Case {
        int16_t rotation, actsAs;
    };
    // Upright needs a low byte of 0, as 256 and -256 have. 4 and 8 are 0 modulo 4 but not 0 as
    // bytes, and turn clockwise like 3. -1 is 0xFF, which is 3 modulo 4; 5 gives 1, 6 and 0x102
    // give 2.
    const Case cases[] = {{4, 3}, {8, 3}, {-1, 3}, {5, 1}, {6, 2}, {256, 0}, {0x102, 2}, {-256, 0}};
    for (const Case& c : cases) {
        fillScreen(kScreen);
        DROTATE(m, "Tq", 0, 8, 10, 15, 0, c.actsAs, 0, kVideoSegment);
        // Wide enough for both characters in any turn: quarter-turned they cover x = 8 to 37,
        // upright 8 to 23, and they end by y = 23.
        const auto want = band(0, 0, 48, 30);
        fillScreen(kScreen);
        DROTATE(m, "Tq", 0, 8, 10, 15, 0, c.rotation, 0, kVideoSegment);
        EXPECT_EQ(band(0, 0, 48, 30), want) << c.rotation;
    }
}

TEST_F(RotateTest, UprightInReplaceModeDrawsLikeDprint) {
    useFont(16, PatternRow);
    for (int16_t x : {int16_t(0), int16_t(37)}) {
        DPRINT(m, "Same?", x, 0, 12, 16);
        DROTATE(m, "Same?", 0, x, 40, 12, 16, 0, 0, kVideoSegment);
        // The second pass draws over the remains of the first, but those are the same in both
        // bands as long as the first comparison held.
        EXPECT_EQ(band(0, 0, 100, 16), band(0, 40, 100, 16)) << x;
    }
}

TEST_F(RotateTest, BothColoursAreAlwaysWrittenInTheirLowFourBits) {
    useFont(8, [](int, int) { return uint8_t(0xF0); });
    // 0x1E is drawn as 14 and 16 as 0; DCHAR would treat both as transparent and leave the 6 in
    // place.
    DROTATE(m, "a", 0, 0, 0, 0x1E, 16, 2, 0, kVideoSegment);
    EXPECT_EQ(px(0, 0), 0);  // mirrored: 0F
    EXPECT_EQ(px(7, 0), 14);
}

TEST_F(RotateTest, CombinesWithTheScreenByTheMode) {
    useFont(8, [](int, int) { return uint8_t(0xF0); });
    DROTATE(m, "a", 0, 0, 0, 10, 3, 1, 3, kVideoSegment);  // turned: rows 0-3 0, rows 4-7 FF
    // Mode 3 is XOR: the background gives 6 ^ 3 = 5 in the top rows and the foreground 6 ^ 10 = 12
    // in the bottom ones. The four left columns of the glyph are set, and turn 1 sends them to
    // rows 4 to 7.
    EXPECT_EQ(px(0, 0), kScreen ^ 3);
    EXPECT_EQ(px(0, 7), kScreen ^ 10);
}

TEST_F(RotateTest, LengthNeverReachesPastTheString) {
    useCodeFont(8);
    struct Case {
        int16_t length;
        int cellsDrawn;
    };
    // 0 and 40 both give the whole string of three, and a negative length draws nothing.
    const Case cases[] = {{0, 3}, {1, 1}, {2, 2}, {3, 3}, {40, 3}, {-2, 0}};
    for (const Case& c : cases) {
        fillScreen(kScreen);
        DROTATE(m, "abc", c.length, 8, 8, 15, 0, 0, 0, kVideoSegment);
        // The top left pixel is enough to tell a drawn cell, because even a clear glyph bit writes
        // colour 0 over the 6. Cells 3 and 4 lie past the end of the string.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(px(8 + 8 * i, 8) != kScreen, i < c.cellsDrawn) << c.length << " " << i;
        EXPECT_TRUE(m.adapter.atRest());
    }
}

TEST_F(RotateTest, NothingDrawnStillRestsTheRegisters) {
    useCodeFont(8);
    m.adapter.writeGraphics(3, 0x18);
    for (auto [x, y] : {std::pair<int16_t, int16_t>{-1, 0}, {0, -1}}) {
        m.adapter.resetCounters();
        DROTATE(m, "abc", 0, x, y, 15, 0, 1, 0, kVideoSegment);
        EXPECT_EQ(counters().writes, 0u);
        // Unlike DCHAR, which writes only the four rest values for a negative position, DROTATE
        // does its three set-up writes first.
        EXPECT_EQ(counters().registerWrites(), 7u);  // set-up and rest
        EXPECT_TRUE(m.adapter.atRest());
    }
    DROTATE(m, "", 0, 0, 0, 15, 0, 1, 0, kVideoSegment);
    EXPECT_TRUE(m.adapter.atRest());
}

TEST_F(RotateTest, ATurnedRowCostsOneMaskLoadAndOneReadModifyWritePerByteAndColour) {
    // Bytes a row touches: 1 (8 wide, aligned), 2 (8 wide unaligned or 16
    // wide aligned), 3 (16 wide unaligned); each takes both colours.
    struct Case {
        int height;
        int16_t rotation, x;
        uint64_t rows, bytes;
    };
    // Height 14 turned by 3 at x = 19 has 8 rows of 3 bytes in two colours: 48 reads, 48 writes
    // and 49 mask loads, the last one being the rest value. The row count is the glyph height for
    // 0 and 2, and 8 for quarter turns.
    const Case cases[] = {
        {8, 0, 16, 8, 1},  {8, 1, 16, 8, 1},  {8, 2, 19, 8, 2},  {14, 2, 16, 14, 1}, {14, 1, 16, 8, 2},
        {14, 3, 19, 8, 3}, {16, 1, 16, 8, 2}, {16, 3, 21, 8, 3}, {16, 0, 21, 16, 2},
    };
    for (const Case& c : cases) {
        useFont(c.height, PatternRow);
        m.adapter.resetCounters();
        DROTATE(m, "z", 0, c.x, 30, 2, 5, c.rotation, 0, kVideoSegment);
        SCOPED_TRACE(::testing::Message() << "height " << c.height << " rotation " << c.rotation << " x " << c.x);
        EXPECT_EQ(bitMaskLoads(), c.rows * c.bytes * 2 + 1);
        EXPECT_EQ(counters().reads, c.rows * c.bytes * 2);
        EXPECT_EQ(counters().writes, c.rows * c.bytes * 2);
        // Once for set-up and once for rest: the mode register is not written again for each row.
        EXPECT_EQ(counters().graphicsWrites[5], 2u);
    }
}

TEST_F(RotateTest, FontsTallerThanTheScratchGlyphTurnIntoSixteenColumns) {
    // A 20-row font: a quarter turn keeps the first 16 columns of its cell
    // and leaves the other four alone; the cells are still 20 apart.
    useFont(20, [](int, int) { return uint8_t(0xFF); });
    for (int16_t rotation : {int16_t(1), int16_t(3)}) {
        fillScreen(kScreen);
        DROTATE(m, "ab", 0, 100, 20, 15, 0, rotation, 0, kVideoSegment);
        const auto rows = picture(100, 20, 41, 9);
        // From x = 100: 16 columns drawn, 4 left alone, 16 drawn from 120, then the 4 of the
        // second cell and one pixel beyond it, 41 in all.
        const std::string drawn = std::string(16, '#') + "gggg" + std::string(16, '#') + "ggggg";
        for (int j = 0; j < 8; ++j) EXPECT_EQ(rows[size_t(j)], drawn) << rotation << " " << j;
        EXPECT_EQ(rows[8], std::string(41, 'g'));
        EXPECT_TRUE(m.adapter.atRest());
    }
    // Upside down needs no scratch glyph: all 20 rows are drawn.
    fillScreen(kScreen);
    DROTATE(m, "a", 0, 100, 20, 15, 0, 2, 0, kVideoSegment);
    // 20 + 19 = 39 is the last row of the cell, and row 40 just below must be untouched.
    EXPECT_EQ(px(100, 39), 15);
    EXPECT_EQ(px(100, 40), kScreen);
}

}  // namespace
}  // namespace dorven::lib::testing
