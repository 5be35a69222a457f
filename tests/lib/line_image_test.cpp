// CreateImage and DIMAGE: the run format byte for byte, round trips at any
// column, transparency, partial drawing, the marker, the exact costs, and
// damaged run data that must neither hang nor read on without end.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/lib/image_fixture.hpp"

namespace dorven::lib::testing {
namespace {

class LineImageTest : public ImageFixture {
protected:
    size_t create(int x1, int y1, int x2, int y2, size_t capacity = 60000, uint16_t offset = 0) {
        return CreateImage(m, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), kBufferSegment, offset, 15, capacity);
    }
    void draw(int x, int y, int rows = 0, int mode = 0, uint16_t segment = kBufferSegment, uint16_t offset = 0) {
        DIMAGE(m, int16_t(x), int16_t(y), int16_t(rows), segment, offset, int16_t(mode), kVideoSegment);
    }
    struct Run {
        int length, colour;
    };
    // The runs stored in the first `size` bytes of the buffer.
    std::vector<Run> runs(size_t size) const {
        std::vector<Run> out;
        for (uint32_t g = 14; g + 3 <= size; g += 3) {
            out.push_back({bufferByte(g), bufferByte(g + 1) >> 4});
            if (bufferByte(g + 2) != 0) out.push_back({bufferByte(g + 2), bufferByte(g + 1) & 0x0F});
        }
        return out;
    }
    void expectRegion(const Screen& source, int sx, int sy, int w, int h, int dx, int dy) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) ASSERT_EQ(px(dx + x, dy + y), at(source, sx + x, sy + y)) << x << "," << y;
    }
    // A small image of the test's own, stored from the buffer's start.
    void storeImage(int x1, int y1, int x2, int y2, const std::vector<uint8_t>& groups, uint8_t transparent = 0,
                    uint8_t colour = 0) {
        const int16_t corners[4] = {int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2)};
        for (int i = 0; i < 4; ++i) {
            setBufferByte(uint32_t(2 * i), uint8_t(corners[i]));
            setBufferByte(uint32_t(2 * i + 1), uint8_t(uint16_t(corners[i]) >> 8));
        }
        setBufferByte(8, transparent);
        setBufferByte(9, colour);
        for (size_t i = 0; i < groups.size(); ++i) setBufferByte(uint32_t(14 + i), groups[i]);
    }
};

TEST_F(LineImageTest, OneColourIsOneRunPerRow) {
    for (int h : {1, 2, 7, 10}) {
        SCOPED_TRACE(h);
        fillRect(0, 0, kWidth - 1, kHeight - 1, 0);
        fillRect(100, 50, 139, 49 + h, 6);
        fillBuffer(64, 0);
        const size_t size = create(100, 50, 139, 49 + h);
        EXPECT_EQ(size, 14u + 3u * size_t((h + 1) / 2));
        EXPECT_EQ(bufferWord(0), 100);
        EXPECT_EQ(bufferWord(2), 50);
        EXPECT_EQ(bufferWord(4), 139);
        EXPECT_EQ(bufferWord(6), 49 + h);
        const auto r = runs(size);
        ASSERT_EQ(r.size(), size_t(h));
        for (const Run& run : r) {
            EXPECT_EQ(run.length, 40);
            EXPECT_EQ(run.colour, 6);
        }
        // An odd count ends with an empty half whose colour repeats the last.
        if (h % 2) {
            EXPECT_EQ(bufferByte(uint32_t(size - 1)), 0);
            EXPECT_EQ(bufferByte(uint32_t(size - 2)), 0x66);
        }
    }
}

TEST_F(LineImageTest, GroupsHoldTwoRunsAndTheNextColourInTheLowNibble) {
    fillRect(0, 0, 20, 1, 0);
    fillRect(0, 0, 2, 0, 4);  // row 0: 3 x 4, 2 x 9, 1 x 4
    fillRect(3, 0, 4, 0, 9);
    fillRect(5, 0, 5, 0, 4);
    fillRect(0, 1, 5, 1, 4);  // row 1 starts in the colour row 0 ends with
    fillBuffer(64, 0xEE);
    const size_t size = create(0, 0, 5, 1);
    ASSERT_EQ(size, 14u + 6u);
    const uint8_t expected[] = {3, 0x49, 2, 1, 0x44, 6};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bufferByte(uint32_t(14 + i)), expected[i]) << i;
    // The reserved bytes and the transparency pair are not written.
    for (uint32_t i = 8; i < 14; ++i) EXPECT_EQ(bufferByte(i), 0xEE);
    EXPECT_EQ(bufferByte(20), 0xEE);
}

TEST_F(LineImageTest, DrawingAtTheScannedCornerReproducesItExactly) {
    fillPattern();
    fillRect(200, 100, 260, 140, 2);  // large runs among single pixels
    fillBuffer(14, 0);
    const size_t size = create(190, 95, 270, 150);
    const Screen scanned = screen();
    fillRect(0, 0, kWidth - 1, kHeight - 1, 7);
    m.adapter.resetCounters();
    draw(190, 95);
    expectAtRest();
    expectRegion(scanned, 190, 95, 81, 56, 190, 95);
    EXPECT_EQ(px(189, 95), 7);
    EXPECT_EQ(px(271, 150), 7);
    EXPECT_EQ(px(190, 151), 7);

    // One Set/Reset load per run (none of them transparent), one
    // read-and-write per byte each run touches.
    const auto r = runs(size);
    uint64_t bytes = 0;
    int column = 190;
    for (const Run& run : r) {
        if (column > 270) column = 190;
        bytes += uint64_t(((column + run.length - 1) >> 3) - (column >> 3) + 1);
        column += run.length;
    }
    EXPECT_EQ(gcWrites(0), r.size() + 2);
    EXPECT_EQ(counters().reads, bytes);
    EXPECT_EQ(counters().writes, bytes);
}

TEST_F(LineImageTest, DrawingElsewhereShiftsItToAnyColumn) {
    fillPattern();
    fillBuffer(14, 0);
    create(33, 10, 95, 30);
    const Screen scanned = screen();
    for (int x : {301, 304, 7, 0}) {
        SCOPED_TRACE(x);
        draw(x, 200);
        expectRegion(scanned, 33, 10, 63, 21, x, 200);
    }
}

TEST_F(LineImageTest, WholeRowsOfAnyWidthSplitLongRunsAndRoundTrip) {
    fillRect(0, 0, kWidth - 1, kHeight - 1, 0);
    fillRect(0, 20, 639, 22, 5);
    fillRect(300, 21, 300, 21, 1);
    fillBuffer(14, 0);
    const size_t size = create(0, 20, 639, 22);
    const auto r = runs(size);
    for (const Run& run : r) EXPECT_LE(run.length, 255);
    // 640 = 255 + 255 + 130; the middle row is 300 + 1 + 339 = 255 + 45 + 1 + 255 + 84.
    ASSERT_EQ(r.size(), 3u + 5u + 3u);
    EXPECT_EQ(r[0].length, 255);
    EXPECT_EQ(r[2].length, 130);
    EXPECT_EQ(r[4].length, 45);
    const Screen scanned = screen();
    fillRect(0, 0, kWidth - 1, kHeight - 1, 8);
    draw(0, 20);
    expectRegion(scanned, 0, 20, 640, 3, 0, 20);
    EXPECT_EQ(px(0, 19), 8);
    EXPECT_EQ(px(0, 23), 8);
}

TEST_F(LineImageTest, TheTransparentColourLeavesTheBackground) {
    fillPattern();
    fillRect(50, 50, 80, 60, 0);
    fillRect(60, 52, 70, 58, 13);
    fillBuffer(14, 0);
    create(50, 50, 80, 60);
    const Screen scanned = screen();
    setBufferByte(8, 1);
    for (int transparent : {0, 13, 16}) {
        SCOPED_TRACE(transparent);
        setBufferByte(9, uint8_t(transparent));
        fillRect(0, 0, kWidth - 1, kHeight - 1, 4);
        draw(300, 100);
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 31; ++x) {
                const int image = at(scanned, 50 + x, 50 + y);
                ASSERT_EQ(px(300 + x, 100 + y), image == transparent ? 4 : image);
            }
    }
    // Byte 8 = 0: byte 9 is not looked at.
    setBufferByte(8, 0);
    setBufferByte(9, 0);
    draw(300, 100);
    expectRegion(scanned, 50, 50, 31, 11, 300, 100);
}

TEST_F(LineImageTest, RowsLimitsTheRowsDrawn) {
    fillPattern();
    fillBuffer(14, 0);
    create(10, 10, 40, 20);
    const Screen scanned = screen();
    for (int rows : {1, 4, 11, 50}) {
        SCOPED_TRACE(rows);
        fillRect(0, 0, kWidth - 1, kHeight - 1, 0);
        draw(100, 100, rows);
        const int drawn = std::min(rows, 11);
        expectRegion(scanned, 10, 10, 31, drawn, 100, 100);
        for (int x = 100; x <= 130; ++x) ASSERT_EQ(px(x, 100 + drawn), 0);
    }
}

TEST_F(LineImageTest, XorTwiceRestoresAndOnePixelOffsetLeavesTheEdges) {
    fillPattern();
    fillRect(20, 20, 60, 50, 0);
    fillRect(30, 30, 50, 40, 10);
    fillBuffer(14, 0);
    create(20, 20, 60, 50);
    const Screen pattern = screen();
    draw(200, 200, 0, 3);
    draw(200, 200, 0, 3);
    EXPECT_EQ(differences(pattern, screen()), 0);

    draw(400, 100);
    draw(401, 101, 0, 3);
    EXPECT_EQ(px(401 + 15, 101 + 15), 0);   // inside both copies of the square
    EXPECT_EQ(px(400 + 10, 100 + 10), 10);  // the copy's top left corner, not overlapped
}

TEST_F(LineImageTest, TheMarkerRunsOverTheRowAboveAndLeavesTheScreenUnchanged) {
    fillPattern();
    const Screen pattern = screen();
    fillBuffer(14, 0);
    m.adapter.resetCounters();
    create(3, 0, 29, 5);
    EXPECT_EQ(differences(pattern, screen()), 0);
    // Rows 1..5 have a row above: two XOR lines of four bytes each.
    EXPECT_EQ(counters().writes, 5u * 2u * 4u);
    expectAtRest();

    // While row y is read, row y - 1 shows the marker: the writes before the
    // first pixel read mark row 99, those between the reads of the two rows
    // unmark it and mark row 100, and the last ones unmark row 100.
    const auto lines = trace([&] { create(3, 100, 29, 101); });
    std::vector<std::vector<unsigned>> phases(1);
    bool reading = false;
    for (const auto& l : lines) {
        const bool pixelRead = l.rfind("gc 4 ", 0) == 0;
        if (pixelRead) reading = true;
        if (l.rfind("wr ", 0) == 0) {
            if (reading) phases.emplace_back();
            reading = false;
            phases.back().push_back(unsigned(std::stoul(l.substr(3), nullptr, 16)) / 80);
        }
    }
    const std::vector<std::vector<unsigned>> expected{
        {99, 99, 99, 99}, {99, 99, 99, 99, 100, 100, 100, 100}, {100, 100, 100, 100}};
    EXPECT_EQ(phases, expected);
}

TEST_F(LineImageTest, ASmallCapacityIsNeverWrittenPast) {
    fillPattern();
    for (size_t capacity : {0u, 5u, 14u, 20u, 100u}) {
        SCOPED_TRACE(capacity);
        fillBuffer(400, 0xA5);
        const size_t size = create(0, 0, 99, 9, capacity);
        EXPECT_EQ(size, capacity);
        for (uint32_t i = uint32_t(capacity); i < 400; ++i) ASSERT_EQ(bufferByte(i), 0xA5) << i;
    }
    fillBuffer(4000, 0);
    const size_t full = create(0, 0, 99, 9, 4000);
    EXPECT_EQ(full, 14u + 3u * ((runs(full).size() + 1) / 2));
}

TEST_F(LineImageTest, TheUnusedHalfOfTheLastGroupIsNeverDrawn) {
    // Three runs on a 4 x 1 image; the last group's second half is garbage.
    storeImage(0, 0, 3, 0, {1, 0x23, 2, 1, 0x4E, 9});
    fillRect(0, 0, 20, 3, 0);
    draw(0, 0);
    EXPECT_EQ(px(0, 0), 2);
    EXPECT_EQ(px(1, 0), 3);
    EXPECT_EQ(px(2, 0), 3);
    EXPECT_EQ(px(3, 0), 4);
    for (int x = 4; x < 16; ++x) EXPECT_EQ(px(x, 0), 0);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(px(x, 1), 0);
}

// Run data in video memory, where every read of it is counted: damaged data
// stops after W x H runs, so the reads of it stay bounded.
TEST_F(LineImageTest, DamagedRunDataEndsAfterWidthTimesHeightRuns) {
    struct Case {
        const char* what;
        uint8_t length;  // every run
        int drawnRuns;
    };
    const Case cases[] = {
        {"runs of length 0 never end a row", 0, 0},
        {"runs that cross the row end", 200, 3},
    };
    const uint16_t at = 0xC000;  // far below the 350 rows drawn
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fillRect(0, 0, kWidth - 1, kHeight - 1, 0);
        // The image in plane 0 (Read Map Select 0 reads it back), 10 x 3.
        const uint8_t header[14] = {0, 0, 0, 0, 9, 0, 2, 0, 0, 0, 0, 0, 0, 0};
        for (int i = 0; i < 0x4000; ++i)
            m.adapter.setPlaneByte(0, uint16_t(at + i), i < 14 ? header[i] : (i - 14) % 3 == 1 ? 0x55 : c.length);
        m.adapter.resetCounters();
        draw(16, 30, 0, 0, kVideoSegment, at);
        expectAtRest();
        const uint64_t maxBufferReads = 8 + 1 + 3 * ((10 * 3 + 1) / 2);
        EXPECT_LE(counters().reads - counters().writes, maxBufferReads);
        EXPECT_EQ(gcWrites(0), uint64_t(c.drawnRuns + 2));
    }
}

// Corners (0,0)-(32766,32766) over runs of length 0: W x H is a billion runs,
// but the run data ends with the buffer's segment, after 64 KiB of it.
TEST_F(LineImageTest, RunDataEndsWithTheBuffersSegment) {
    const uint8_t header[14] = {0, 0, 0, 0, 0xFE, 0x7F, 0xFE, 0x7F, 0, 0, 0, 0, 0, 0};
    for (uint32_t i = 0; i < 0x10000; ++i)
        m.adapter.setPlaneByte(0, uint16_t(i), i < 14 ? header[i] : (i - 14) % 3 == 1 ? 0x55 : 0);
    m.adapter.resetCounters();
    draw(0, 0, 0, 0, kVideoSegment, 0);
    expectAtRest();
    EXPECT_LE(counters().reads - counters().writes, 16 + 0x10000u);
    EXPECT_GE(counters().reads - counters().writes, 0x10000u - 16);
    EXPECT_EQ(gcWrites(0), 2u);
}

}  // namespace
}  // namespace dorven::lib::testing
