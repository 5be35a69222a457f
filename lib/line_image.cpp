// Horizontal-line images (formats/line_image_layout.hpp): CreateImage scans
// a rectangle into runs of equal colour; DIMAGE draws each run as one
// Set/Reset span.
#include <algorithm>
#include <vector>

#include "formats/line_image_layout.hpp"
#include "formats/run_encoder.hpp"
#include "lib/dorven.hpp"
#include "lib/vga_io.hpp"

namespace dorven::lib {

namespace {

namespace layout = formats::line_image;
using vga::Out;

constexpr uint8_t kNoColour = 16;  // matches no run
constexpr uint32_t kSegmentBytes = 0x10000;

}  // namespace

size_t CreateImage(Machine& m, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t bufferSegment,
                   uint16_t bufferOffset, int16_t markerColour, size_t capacity) {
    formats::RunEncoder encoder;
    for (int y = y1; y <= y2; ++y) {
        // The XOR marker over the row above shows the progress; drawn twice,
        // it leaves that row as it was.
        DLINE(m, x1, int16_t(y - 1), x2, int16_t(y - 1), markerColour, 3, kVideoSegment);
        encoder.beginRow();
        for (int x = x1; x <= x2; ++x) encoder.add(uint8_t(m.host.ReadPixel(x, y)));
        DLINE(m, x1, int16_t(y - 1), x2, int16_t(y - 1), markerColour, 3, kVideoSegment);
    }
    const std::vector<uint8_t> groups = encoder.finish();

    // The transparency bytes and the reserved ones are left as they are: a
    // zero-filled buffer gives an image without a transparent colour.
    const size_t size = layout::ImageBytes(encoder.runs());
    const size_t end = std::min(size, capacity);
    auto put = [&](size_t at, uint8_t v) {
        if (at < end) m.memory.write8(bufferSegment, uint16_t(bufferOffset + at), v);
    };
    auto putWord = [&](uint32_t at, int16_t v) {
        put(at, uint8_t(v));
        put(at + 1, uint8_t(uint16_t(v) >> 8));
    };
    putWord(layout::kX1, x1);
    putWord(layout::kY1, y1);
    putWord(layout::kX2, x2);
    putWord(layout::kY2, y2);
    for (size_t i = 0; i < groups.size() && layout::kHeaderBytes + i < end; ++i)
        put(layout::kHeaderBytes + i, groups[i]);
    return end;
}

void DIMAGE(Machine& m, int16_t x, int16_t y, int16_t rows, uint16_t bufferSegment, uint16_t bufferOffset, int16_t mode,
            uint16_t videoSegment) {
    auto byte = [&](uint32_t at) { return m.memory.read8(bufferSegment, uint16_t(bufferOffset + at)); };
    auto word = [&](uint32_t at) { return int16_t(m.memory.read16(bufferSegment, uint16_t(bufferOffset + at))); };
    const int16_t x1 = word(layout::kX1), y1 = word(layout::kY1);
    const int16_t x2 = word(layout::kX2), y2 = word(layout::kY2);
    const int width = int16_t(x2 - x1 + 1);
    // More rows than the image has would read past its run data.
    const int imageHeight = int16_t(y2 - y1 + 1);
    const int height = rows != 0 ? std::min<int>(rows, imageHeight) : imageHeight;
    const uint8_t skipped = byte(layout::kTransparentFlag) != 0 ? byte(layout::kTransparentColour) : kNoColour;

    Out(m, vga::kSetReset, 0x00);
    Out(m, vga::kEnableSetReset, vga::kAllPlanes);
    Out(m, vga::kDataRotate, vga::DataRotateValue(mode));

    // Sound data has at most W x H runs, all in the buffer's 64 KiB segment;
    // stopping at either keeps damaged data (runs of length 0, rows never
    // completed, corners far apart) from running on for ever or for long.
    const int64_t maxRuns = width > 0 && height > 0 ? int64_t(width) * height : 0;
    int column = x, row = y;
    const int rightEnd = x + width, lastRow = y + height - 1;
    uint32_t group = layout::kHeaderBytes;
    uint8_t colours = 0;
    for (int64_t run = 0; run < maxRuns; ++run) {
        if (column >= rightEnd) {
            column = x;
            if (++row > lastRow) break;
        }
        int length;
        uint8_t colour;
        if (run % 2 == 0) {
            if (group + layout::kGroupBytes > kSegmentBytes) break;
            length = byte(group);
            colours = byte(group + 1);
            colour = uint8_t(colours >> 4);
        } else {
            length = byte(group + 2);
            colour = uint8_t(colours & 0x0F);
            group += layout::kGroupBytes;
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
