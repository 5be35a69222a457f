// Horizontal-line images: CreateImage scans a rectangle into runs of equal
// colour (corners, transparency byte and colour, four reserved bytes, then
// 3-byte groups of two runs); DIMAGE draws each run as one Set/Reset span.
#include <algorithm>
#include <vector>

#include "lib/dorven.hpp"
#include "lib/run_encoder.hpp"
#include "lib/vga_io.hpp"

namespace dorven::lib {

namespace {

using vga::Out;

constexpr uint32_t kRunData = 14;
constexpr uint8_t kNoColour = 16;   // matches no run
constexpr uint32_t kSegmentBytes = 0x10000;

}  // namespace

size_t CreateImage(Machine& m, int16_t x1, int16_t y1, int16_t x2, int16_t y2,
                   uint16_t bufferSegment, uint16_t bufferOffset, int16_t markerColour,
                   size_t capacity) {
    RunEncoder encoder;
    for (int y = y1; y <= y2; ++y) {
        // The XOR marker over the row above shows the progress; drawn twice,
        // it leaves that row as it was.
        DLINE(m, x1, int16_t(y - 1), x2, int16_t(y - 1), markerColour, 3, kVideoSegment);
        encoder.beginRow();
        for (int x = x1; x <= x2; ++x) encoder.add(uint8_t(m.host.ReadPixel(x, y)));
        DLINE(m, x1, int16_t(y - 1), x2, int16_t(y - 1), markerColour, 3, kVideoSegment);
    }
    const std::vector<uint8_t> groups = encoder.finish();

    // Bytes 8 to 13 are left as they are: a zero-filled buffer gives an image
    // without a transparent colour.
    const size_t size = LineImageSize(encoder.runs());
    const size_t end = std::min(size, capacity);
    auto put = [&](size_t at, uint8_t v) {
        if (at < end) m.memory.write8(bufferSegment, uint16_t(bufferOffset + at), v);
    };
    const int16_t corners[4] = {x1, y1, x2, y2};
    for (int i = 0; i < 4; ++i) {
        put(size_t(2 * i), uint8_t(corners[i]));
        put(size_t(2 * i + 1), uint8_t(uint16_t(corners[i]) >> 8));
    }
    for (size_t i = 0; i < groups.size() && kRunData + i < end; ++i) put(kRunData + i, groups[i]);
    return end;
}

void DIMAGE(Machine& m, int16_t x, int16_t y, int16_t rows, uint16_t bufferSegment,
            uint16_t bufferOffset, int16_t mode, uint16_t videoSegment) {
    auto byte = [&](uint32_t at) { return m.memory.read8(bufferSegment, uint16_t(bufferOffset + at)); };
    auto word = [&](uint32_t at) {
        return int16_t(m.memory.read16(bufferSegment, uint16_t(bufferOffset + at)));
    };
    const int16_t x1 = word(0), y1 = word(2), x2 = word(4), y2 = word(6);
    const int width = int16_t(x2 - x1 + 1);
    // More rows than the image has would read past its run data.
    const int imageHeight = int16_t(y2 - y1 + 1);
    const int height = rows != 0 ? std::min<int>(rows, imageHeight) : imageHeight;
    const uint8_t skipped = byte(8) != 0 ? byte(9) : kNoColour;

    Out(m, vga::kSetReset, 0x00);
    Out(m, vga::kEnableSetReset, vga::kAllPlanes);
    Out(m, vga::kDataRotate, vga::DataRotateValue(mode));

    // Sound data has at most W x H runs, all in the buffer's 64 KiB segment;
    // stopping at either keeps damaged data (runs of length 0, rows never
    // completed, corners far apart) from running on for ever or for long.
    const int64_t maxRuns = width > 0 && height > 0 ? int64_t(width) * height : 0;
    int column = x, row = y;
    const int rightEnd = x + width, lastRow = y + height - 1;
    uint32_t group = kRunData;
    uint8_t colours = 0;
    for (int64_t run = 0; run < maxRuns; ++run) {
        if (column >= rightEnd) {
            column = x;
            if (++row > lastRow) break;
        }
        int length;
        uint8_t colour;
        if (run % 2 == 0) {
            if (group + 3 > kSegmentBytes) break;
            length = byte(group);
            colours = byte(group + 1);
            colour = uint8_t(colours >> 4);
        } else {
            length = byte(group + 2);
            colour = uint8_t(colours & 0x0F);
            group += 3;
        }
        if (length == 0) continue;
        const int end = column + length - 1;
        if (colour != skipped) {
            Out(m, vga::kSetReset, colour);
            const uint16_t rowAddress = vga::RowAddress(row);
            if (length == 1) {
                Out(m, vga::kBitMask, uint8_t(0x80 >> (column & 7)));
                vga::Update(m, videoSegment, vga::ByteAddress(column, row));
            } else {
                vga::Span(m, videoSegment, rowAddress, column, end);
            }
        }
        column = end + 1;
    }

    vga::Rest(m, {vga::kSetReset, vga::kEnableSetReset, vga::kDataRotate, vga::kBitMask});
}

}  // namespace dorven::lib
