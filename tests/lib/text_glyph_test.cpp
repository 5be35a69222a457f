// DCHAR: bit placement, transparency, combination modes and its exact cost.
#include <gtest/gtest.h>

#include "tests/lib/text_fixture.hpp"

namespace dorven::lib::testing {
namespace {

// Draws single characters with DCHAR and compares the screen, plane bytes and bus counters with
// values worked out from the font pattern. The fixture points the font vector at an 8-row pattern
// in memory, fills the screen with colour 6 and then clears the counters, so that the set-up is
// not part of a measured cost. Most pixel checks go through expectCell, which recomputes the glyph
// from PatternRow; a test that changes the font must keep that pattern or check pixels itself.
// Tests that draw repeatedly refill the screen when leftovers would upset the comparison.
constexpr int kScreen = 6;  // what the screen holds before each draw

// Both factors are odd, so modulo 256 the 256 codes differ in any given row and the rows of a
// glyph differ from one another; a wrong code or row shows up. 'A' (65) has row 0 = 2495 mod 256 =
// 0xBF and row 1 = 0x1A.
uint8_t PatternRow(int code, int row) { return uint8_t(code * 37 + row * 91 + 0x5A); }

class GlyphTest : public TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        useFont(8, PatternRow);
        fillScreen(kScreen);
        m.adapter.resetCounters();
    }

    // Compares a band around the cell at (x, y): inside it each pixel is
    // `set` or `clear` by the glyph bit (-1: the screen's colour stays),
    // outside it nothing changed.
    void expectCell(int code, int x, int y, int height, int set, int clear) {
        // The band reaches one row above and below and eight pixels to each side, so a stray write
        // into a neighbouring byte is caught.
        for (int py = y - 1; py <= y + height; ++py)
            for (int px0 = x - 8; px0 < x + 16; ++px0) {
                // Cells at the edge have neighbours off the screen: for x = 632 the right margin
                // would be 640 to 647.
                if (px0 < 0 || px0 > 639 || py < 0) continue;
                int want = kScreen;
                if (px0 >= x && px0 < x + 8 && py >= y && py < y + height) {
                    // Bit 7 is the leftmost pixel, so the column inside the cell is subtracted
                    // from 7.
                    const bool on = (PatternRow(code, py - y) >> (7 - (px0 - x))) & 1;
                    const int c = on ? set : clear;
                    if (c >= 0) want = c;
                }
                ASSERT_EQ(px(px0, py), want) << "pixel " << px0 << "," << py;
            }
    }
};

TEST_F(GlyphTest, PlacesEveryGlyphBitInsideItsCellAtEveryShift) {
    // 0, 8 and 632 are byte-aligned, and 632 fills the last byte of the line. The others straddle
    // two bytes: 13 has shift 5, 100 has shift 4, and 631 runs from byte 78 into byte 79.
    for (int x : {0, 13, 5, 7, 8, 100, 632, 631}) {
        fillScreen(kScreen);
        DCHAR(m, 'A', int16_t(x), 20, 14, 1, 0, kVideoSegment);
        SCOPED_TRACE(x);
        expectCell('A', x, 20, 8, 14, 1);
        EXPECT_TRUE(m.adapter.atRest());
    }
}

TEST_F(GlyphTest, XThirteenSplitsEachRowOverBytesOneAndTwo) {
    useFont(8, [](int, int) { return uint8_t(0xFF); });
    DCHAR(m, 1, 13, 0, 15, 0, 0, kVideoSegment);
    for (int p = 0; p < 4; ++p) {
        // Plane bytes of colour 6 are 00 (plane 0, 3) or FF (planes 1, 2).
        const uint8_t outside = (kScreen >> p) & 1 ? 0xFF : 0x00;
        // 13 is byte 1, shift 5: FF shifted right by 5 leaves 07 there, and the five bits pushed
        // out become F8 in byte 2. Colour 15 sets these bits in all four planes.
        EXPECT_EQ(m.adapter.planeByte(p, 1), uint8_t((outside & 0xF8) | 0x07)) << p;
        EXPECT_EQ(m.adapter.planeByte(p, 2), uint8_t(0xF8 | (outside & 0x07))) << p;
    }
}

TEST_F(GlyphTest, ColoursAboveFifteenInTheLowByteAreTransparent) {
    constexpr int keep = -1;
    struct Case {
        int16_t fg, bg;
        int set, clear;
    };
    // Only the low byte decides: 256 is colour 0, 271 (0x10F) is 15 and 0x203 is 3, while 31 and
    // -1 (0xFF) exceed 15 and draw nothing. In the last two columns -1 is the mark by which
    // expectCell expects the screen colour.
    const Case cases[] = {
        {14, 1, 14, 1},       {14, 16, 14, keep}, {14, -1, 14, keep}, {14, 255, 14, keep}, {16, 1, keep, 1},
        {-1, -1, keep, keep}, {256, 1, 0, 1},     {31, 1, keep, 1},   {271, 0x203, 15, 3}, {0, 0, 0, 0},
    };
    for (const Case& c : cases)
        for (int x : {24, 29}) {
            fillScreen(kScreen);
            DCHAR(m, 'g', int16_t(x), 40, c.fg, c.bg, 0, kVideoSegment);
            SCOPED_TRACE(::testing::Message() << "fg " << c.fg << " bg " << c.bg << " x " << x);
            expectCell('g', x, 40, 8, c.set, c.clear);
        }
}

TEST_F(GlyphTest, CombinesWithTheScreenByTheLowTwoBitsOfTheMode) {
    // Screen 0110, foreground 1010, background 0011.
    struct Case {
        int16_t mode;
        int set, clear;
    };
    // AND gives 2 for both colours, OR gives 14 and 7, XOR gives 12 and 5. Mode 4 has low bits 00
    // and replaces; -1 has 11 and acts as XOR; 0x102 has 10 and acts as OR.
    const Case cases[] = {
        {0, 10, 3}, {1, 6 & 10, 6 & 3},  {2, 6 | 10, 6 | 3},     {3, 6 ^ 10, 6 ^ 3},
        {4, 10, 3}, {-1, 6 ^ 10, 6 ^ 3}, {0x102, 6 | 10, 6 | 3},
    };
    for (const Case& c : cases) {
        fillScreen(kScreen);
        DCHAR(m, 'k', 301, 200, 10, 3, c.mode, kVideoSegment);
        SCOPED_TRACE(c.mode);
        expectCell('k', 301, 200, 8, c.set, c.clear);
    }
}

TEST_F(GlyphTest, XorTwiceRestoresTheScreen) {
    // A diagonal of changing colours puts more than the flat screen colour under the cell, so the
    // restore is tested on mixed data.
    for (int x = 0; x < 640; ++x) m.adapter.setPixel(x, 50 + x % 8, x % 16);
    std::vector<int> before;
    for (int y = 48; y < 60; ++y)
        for (int x = 0; x < 40; ++x) before.push_back(px(x, y));
    for (int pass = 0; pass < 2; ++pass) DCHAR(m, 'Q', 11, 50, 13, 5, 3, kVideoSegment);
    size_t i = 0;
    // Must walk the band in the same order as the loop that filled `before`, because i only counts
    // upwards.
    for (int y = 48; y < 60; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(px(x, y), before[i++]) << x << "," << y;
}

TEST_F(GlyphTest, OnlyTheLowByteOfTheCodeCounts) {
    // 321 is 0x141 and -191 is 0xFF41; both have the low byte 0x41, code 65.
    for (int16_t code : {int16_t(321), int16_t(-191)}) {
        fillScreen(kScreen);
        DCHAR(m, code, 64, 64, 12, 2, 0, kVideoSegment);
        expectCell(65, 64, 64, 8, 12, 2);
    }
}

TEST_F(GlyphTest, TheCellIsAsHighAsTheCurrentFont) {
    for (int height : {14, 16}) {
        // The height is also the distance between glyphs in the table, so a stale height would
        // pick the wrong rows as well as the wrong cell size.
        useFont(height, PatternRow);
        fillScreen(kScreen);
        DCHAR(m, 'B', 40, 100, 9, 4, 0, kVideoSegment);
        SCOPED_TRACE(height);
        expectCell('B', 40, 100, height, 9, 4);
    }
}

TEST_F(GlyphTest, NegativeCoordinatesDrawNothingButStillRestTheRegisters) {
    m.adapter.writeGraphics(5, 0x0A);  // left dirty by someone else
    m.adapter.writeGraphics(8, 0x12);
    // Comes after the two writes above, so that they do not count among the twelve expected below.
    m.adapter.resetCounters();
    for (auto [x, y] : {std::pair<int16_t, int16_t>{-1, 10}, {10, -1}, {-32768, -32768}}) {
        DCHAR(m, 'A', x, y, 14, 1, 0, kVideoSegment);
        EXPECT_TRUE(m.adapter.atRest());
    }
    EXPECT_EQ(counters().reads, 0u);
    EXPECT_EQ(counters().writes, 0u);
    EXPECT_EQ(counters().registerWrites(), 3u * 4u);  // the rest state only
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(px(x, y), kScreen);
}

TEST_F(GlyphTest, TheCellAddressWrapsInsideTheSegment) {
    // y = 819: row 0 at offset 65520, row 1 at 65600, which is 64: (512, 0).
    useFont(8, [](int, int) { return uint8_t(0xFF); });
    DCHAR(m, 0, 0, 819, 14, 1, 0, kVideoSegment);
    for (int x = 512; x < 520; ++x) EXPECT_EQ(px(x, 0), 14);
    EXPECT_EQ(px(511, 0), kScreen);
    EXPECT_EQ(px(520, 0), kScreen);
    EXPECT_EQ(px(0, 819), 14);
}

TEST_F(GlyphTest, EachRowCostsAtMostFourMaskLoadsAndFourReadModifyWrites) {
    struct Case {
        int16_t x, fg, bg;
        uint64_t masks, rmw;
    };
    // An opaque colour costs one mask load and one read-modify-write per byte touched: two for
    // both colours when aligned, four at x = 13. A transparent foreground at x = 13 still costs
    // one mask load without memory access, hence 3 and 2, or 1 and 0.
    const Case cases[] = {
        {16, 14, 1, 2, 2}, {16, 14, 16, 1, 1}, {16, 16, 1, 1, 1},  {16, 16, 16, 0, 0},
        {13, 14, 1, 4, 4}, {13, 16, 1, 3, 2},  {13, 14, 16, 2, 2}, {13, 16, 16, 1, 0},
    };
    for (int height : {8, 14}) {
        useFont(height, PatternRow);
        for (const Case& c : cases) {
            m.adapter.resetCounters();
            DCHAR(m, 'x', c.x, 30, c.fg, c.bg, 2, kVideoSegment);
            SCOPED_TRACE(::testing::Message() << "x " << c.x << " fg " << c.fg << " bg " << c.bg);
            // At height 14 with four loads per row this is 57 loads, against 56 reads and 56
            // writes.
            EXPECT_EQ(bitMaskLoads(), height * c.masks + 1);  // + the rest value
            EXPECT_EQ(counters().reads, height * c.rmw);
            EXPECT_EQ(counters().writes, height * c.rmw);
            // Set-up once, rest once.
            EXPECT_EQ(counters().graphicsWrites[5], 2u);
            EXPECT_EQ(counters().graphicsWrites[3], 2u);
            EXPECT_EQ(counters().graphicsWrites[7], 2u);
            // The six others are registers 3, 5 and 7 twice each, so this also proves that no
            // further register is written.
            EXPECT_EQ(counters().registerWrites(), bitMaskLoads() + 6);
            EXPECT_TRUE(m.adapter.atRest());
        }
    }
}

TEST_F(GlyphTest, ReadsTheFontThroughTheVectorEveryCall) {
    useCodeFont(8);
    DCHAR(m, 'A', 0, 0, 15, 0, 0, kVideoSegment);
    // Repoint the vector at glyph 1 of the table: code 'A' now picks 'B'.
    m.memory.write16(0, 0x010C, uint16_t(kFontOffset + 8));
    DCHAR(m, 'A', 8, 0, 15, 0, 0, kVideoSegment);
    uint8_t first = 0, second = 0;
    for (int i = 0; i < 8; ++i) {
        // Every row of a code font holds the code itself, so any row would do; row 3 is read back
        // as a byte.
        first = uint8_t(first << 1 | (px(i, 3) == 15));
        second = uint8_t(second << 1 | (px(8 + i, 3) == 15));
    }
    EXPECT_EQ(first, 'A');
    EXPECT_EQ(second, 'B');
}

}  // namespace
}  // namespace dorven::lib::testing
