// DGET and DPUT: the buffer byte for byte, round trips at any alignment,
// planes drawn into other planes, the combination modes and the exact costs.
#include <gtest/gtest.h>

#include <vector>

#include "tests/lib/image_fixture.hpp"

namespace dorven::lib::testing {
namespace {

// Captures screen rectangles into a memory buffer with DGET and draws them back with DPUT,
// checking the stored bytes, the resulting pixels and the access counts. Both calls use the same
// buffer from its start, so a put draws whatever the latest get stored, and a new get replaces it.
// Width and height travel in the buffer's first two words, but the plane mask does not, so each
// put has to name the planes it writes. Tests that change the screen compare against a copy taken
// before the put.
class PlanesTest : public ImageFixture {
protected:
    void get(int x1, int y1, int x2, int y2, int planeMask) {
        DGET(m, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), kBufferSegment, 0, int16_t(planeMask),
             kVideoSegment);
    }
    void put(int x, int y, int mode, int planeMask) {
        DPUT(m, int16_t(x), int16_t(y), kBufferSegment, 0, int16_t(mode), int16_t(planeMask), kVideoSegment);
    }
    static int planeCount(int mask) {
        const int planes = (mask & 0x0F) == 0 ? 0x0F : mask & 0x0F;
        return __builtin_popcount(unsigned(planes));
    }
};

// The mask is the raw argument, and the planes are what it must select: only the low four bits
// count, and if they are all 0 every plane is stored. 0x15 therefore gives planes 0 and 2.
struct Capture {
    int x1, y1, x2, y2, mask;
    std::vector<int> planes;  // stored, in order
};

const Capture kCaptures[] = {
    {16, 10, 39, 12, 0, {0, 1, 2, 3}},     // aligned, whole bytes
    {16, 10, 39, 12, 0x0F, {0, 1, 2, 3}},  // same as 0
    {16, 10, 39, 12, 0xF0, {0, 1, 2, 3}},  // high bits ignored: 0 again
    {3, 20, 13, 22, 0x15, {0, 2}},         // shifted, high bit ignored
    {100, 110, 320, 113, 1, {0}},          // 221 wide: N = 28
    {77, 5, 77, 9, 8, {3}},                // W = 1
    {250, 30, 262, 30, 6, {1, 2}},         // one row, two planes
};

TEST_F(PlanesTest, GetStoresTheChosenPlanesRowByRowWithTheTailBitsClear) {
    fillPattern();
    for (const Capture& c : kCaptures) {
        SCOPED_TRACE(::testing::Message() << "capture " << c.x1 << "," << c.y1 << " mask " << c.mask);
        // The filler differs from 0, so tail bits left unwritten, or a byte written past the
        // image, show up.
        fillBuffer(8192, 0xAA);
        get(c.x1, c.y1, c.x2, c.y2, c.mask);
        // Rows are padded to whole bytes. Columns 3..13 give w = 11 and n = 2; with 3 rows of 2
        // planes the image takes 4 + 3 * 2 * 2 = 16 bytes, header included.
        const int w = c.x2 - c.x1 + 1, h = c.y2 - c.y1 + 1, n = (w + 7) / 8;
        EXPECT_EQ(bufferWord(0), w);
        EXPECT_EQ(bufferWord(2), h);
        uint32_t at = 4;
        for (int r = 0; r < h; ++r)
            for (int p : c.planes)
                for (int k = 0; k < n; ++k, ++at) {
                    uint8_t expected = 0;
                    for (int b = 0; b < 8; ++b) {
                        const int i = 8 * k + b;
                        // The leftmost pixel goes to bit 7 wherever the capture starts on the
                        // screen. The test against w keeps the padding bits at 0 even though the
                        // screen has pixels there.
                        if (i < w && (px(c.x1 + i, c.y1 + r) >> p) & 1) expected |= uint8_t(0x80 >> b);
                    }
                    ASSERT_EQ(bufferByte(at), expected) << "row " << r << " plane " << p << " byte " << k;
                }
        EXPECT_EQ(bufferByte(at), 0xAA) << "nothing written after the image";
    }
}

TEST_F(PlanesTest, GetCostsOneWordReadPerByteAndLeavesReadMapSelectAtTheLastPlane) {
    fillPattern();
    for (const Capture& c : kCaptures) {
        SCOPED_TRACE(::testing::Message() << "capture " << c.x1 << " mask " << c.mask);
        m.adapter.resetCounters();
        get(c.x1, c.y1, c.x2, c.y2, c.mask);
        const int h = c.y2 - c.y1 + 1, n = (c.x2 - c.x1 + 8) / 8, p = int(c.planes.size());
        // A word read counts as two byte reads, and aligned captures pay the same as shifted ones.
        // Columns 100..320 over 4 rows in one plane give 2 * 28 * 1 * 4 = 224.
        EXPECT_EQ(counters().reads, uint64_t(2 * n * p * h));
        EXPECT_EQ(counters().writes, 0u);
        // Planes alternate within each row, so Read Map Select is loaded once per plane per row: 2
        // planes over 3 rows take 6 loads.
        EXPECT_EQ(gcWrites(4), uint64_t(p * h));
        EXPECT_EQ(m.adapter.graphics().readMapSelect, c.planes.back());
        expectAtRest();
    }
}

struct Placement {
    int x1, x2, toX;  // capture columns, drawing column
};

const Placement kPlacements[] = {
    {64, 127, 200},  // fast path: x and W multiples of 8
    {64, 127, 203},  // the same image shifted
    {64, 123, 120},  // s = 0, last byte partial
    {5, 5, 300},     // W = 1 aligned
    {5, 5, 307},     // W = 1, bit 0
    {3, 12, 401},    // N = 2, shifted, ends inside byte d + N - 1
    {9, 30, 17},     // overlaps its source columns' pattern, shifted
    {1, 7, 6},       // N = 1 crossing into the next byte
};

TEST_F(PlanesTest, PutReproducesTheCapturedPixelsAtAnyColumnAndNothingElse) {
    for (const Placement& c : kPlacements) {
        SCOPED_TRACE(::testing::Message() << "capture " << c.x1 << ".." << c.x2 << " to " << c.toX);
        fillPattern();
        get(c.x1, 40, c.x2, 45, 0);
        const Screen before = screen();
        m.adapter.resetCounters();
        put(c.toX, 200, 0, 0);
        const int w = c.x2 - c.x1 + 1, n = (w + 7) / 8;
        // A shifted image touches one more byte per plane row. The 64 columns drawn at 200 take 8
        // bytes, so 8 * 4 * 6 = 192 reads; drawn at 203 they take 9, so 216.
        const int bytesPerPlaneRow = (c.toX & 7) == 0 ? n : n + 1;
        EXPECT_EQ(counters().reads, uint64_t(bytesPerPlaneRow * 4 * 6));
        EXPECT_EQ(counters().writes, uint64_t(bytesPerPlaneRow * 4 * 6));
        // One Map Mask load for each plane of each of the 6 rows, plus one more for the whole
        // call.
        EXPECT_EQ(mapMaskWrites(), uint64_t(4 * 6 + 1));
        expectAtRest();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const bool inside = x >= c.toX && x < c.toX + w && y >= 200 && y < 206;
                // The whole screen is compared, not just the target. The 10 columns drawn at 401
                // end at 410, in the second byte, yet a third byte is read and written too and
                // must keep its pixels.
                const int expected = inside ? at(before, c.x1 + x - c.toX, 40 + y - 200) : at(before, x, y);
                ASSERT_EQ(px(x, y), expected) << x << "," << y;
            }
    }
}

TEST_F(PlanesTest, FastPathMatchesTheShiftedPathPixelForPixel) {
    fillPattern();
    get(80, 60, 159, 75, 0);
    // 160 and the width of 80 are both multiples of 8; moving the target to 161 is enough to leave
    // the fast path.
    put(160, 100, 0, 0);  // fast path
    put(161, 200, 0, 0);  // general path, one pixel on
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 80; ++x) ASSERT_EQ(px(160 + x, 100 + y), px(161 + x, 200 + y));
}

TEST_F(PlanesTest, OnePlaneDrawnWithEachMaskShowsTheShapeInThatColour) {
    fillRect(10, 10, 20, 15, 0);
    // Colour 9 sets planes 0 and 3, but only plane 0 is captured. The stored bits do not say which
    // plane they came from, so drawing with mask 4 shows the same shape in colour 4.
    for (int i = 0; i < 6; ++i) m.adapter.setPixel(10 + 2 * i, 10 + i, 9);  // planes 0 and 3
    get(10, 10, 20, 15, 1);
    const int masks[] = {1, 2, 4, 8};
    for (int j = 0; j < 4; ++j) put(100 + 40 * j, 50, 0, masks[j]);
    for (int j = 0; j < 4; ++j)
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 11; ++x)
                ASSERT_EQ(px(100 + 40 * j + x, 50 + y), px(10 + x, 10 + y) == 9 ? masks[j] : 0)
                    << "mask " << masks[j] << " at " << x << "," << y;
}

TEST_F(PlanesTest, TwoPlanesCapturedOneAtATimeRebuildTheImage) {
    fillRect(0, 0, 30, 9, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 31; ++x) m.adapter.setPixel(x, y, (x * 7 + y * 3) % 4);  // planes 0, 1
    get(0, 0, 30, 9, 1);
    // This put has to come before the next get, which overwrites the buffer. Each put must also
    // leave the other plane alone: pixel (1,0) is 7 % 4 = 3, built from 1 by the first put and 2
    // by the second.
    put(203, 150, 0, 1);
    get(0, 0, 30, 9, 2);
    put(203, 150, 0, 2);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 31; ++x) ASSERT_EQ(px(203 + x, 150 + y), px(x, y)) << x << "," << y;
}

TEST_F(PlanesTest, ReplaceWritesOnlyTheDrawnPlanesAndXorTwiceRestores) {
    fillPattern();
    get(33, 70, 90, 80, 0x05);
    const Screen before = screen();
    put(301, 120, 0, 0x05);  // planes 0 and 2 from the image, 1 and 3 kept
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 58; ++x) {
            const int image = at(before, 33 + x, 70 + y), screenWas = at(before, 301 + x, 120 + y);
            // With image 6 and screen 9, the result is (6 & 5) | (9 & 10) = 4 | 8 = 12.
            ASSERT_EQ(px(301 + x, 120 + y), (image & 0x05) | (screenWas & 0x0A)) << x << "," << y;
        }

    // The buffer still holds only two planes, so the XOR part makes a fresh capture of all four.
    fillPattern();
    get(33, 70, 90, 80, 0);
    const Screen pattern = screen();
    put(301, 121, 3, 0);
    // Without this check, a put that drew nothing would pass the restore test below.
    EXPECT_GT(differences(pattern, screen()), 0);
    put(301, 121, 3, 0);
    EXPECT_EQ(differences(pattern, screen()), 0);
    expectAtRest();
}

TEST_F(PlanesTest, AndAndOrCombineWithTheScreen) {
    fillPattern();
    get(40, 40, 71, 47, 0);
    const Screen before = screen();
    // The targets, rows 10..17 and 30..37, overlap neither each other nor the source, so one
    // earlier copy serves as reference for both. Column 400 and a width of 32 put AND and OR
    // through the aligned case.
    put(400, 10, 1, 0);
    put(400, 30, 2, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 32; ++x) {
            const int image = at(before, 40 + x, 40 + y);
            ASSERT_EQ(px(400 + x, 10 + y), image & at(before, 400 + x, 10 + y));
            ASSERT_EQ(px(400 + x, 30 + y), image | at(before, 400 + x, 30 + y));
        }
}

}  // namespace
}  // namespace dorven::lib::testing
