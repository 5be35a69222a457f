// DGET and DPUT: a screen rectangle captured plane by plane into a buffer
// (W and H words, then for each row one plane-row per stored plane), and
// drawn back anywhere, into any planes, in any combination mode.
#include "lib/dorven.hpp"
#include "lib/vga_io.hpp"

namespace dorven::lib {

namespace {

using vga::Out;
using vga::kBytesPerRow;

// 0 stands for all four planes; bits above 3 do not count.
uint8_t Planes(int16_t planeMask) {
    const uint8_t m = uint8_t(planeMask & 0x0F);
    return m == 0 ? 0x0F : m;
}

// The caller's buffer, addressed from its first byte; offsets wrap inside
// its segment.
struct Buffer {
    Machine& m;
    uint16_t segment;
    uint16_t offset;
    uint8_t get(uint32_t at) const { return m.memory.read8(segment, uint16_t(offset + at)); }
    void put(uint32_t at, uint8_t v) const { m.memory.write8(segment, uint16_t(offset + at), v); }
    int16_t word(uint32_t at) const { return int16_t(m.memory.read16(segment, uint16_t(offset + at))); }
    void putWord(uint32_t at, int16_t v) const { m.memory.write16(segment, uint16_t(offset + at), uint16_t(v)); }
};

}  // namespace

void DGET(Machine& m, int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint16_t bufferSegment, uint16_t bufferOffset,
          int16_t planeMask, uint16_t videoSegment) {
    const uint8_t planes = Planes(planeMask);
    const int16_t width = int16_t(x2 - x1 + 1), height = int16_t(y2 - y1 + 1);
    const int16_t span = int16_t(x2 - x1);
    const int n = (span >> 3) + 1;
    const uint8_t last = vga::RightMask(span);  // the image's bits of a plane-row's last byte
    const int shift = x1 & 7;
    const Buffer buffer{m, bufferSegment, bufferOffset};
    buffer.putWord(0, width);
    buffer.putWord(2, height);
    Out(m, vga::kMode, vga::ModeValue(0, 0));

    uint32_t out = 4;
    uint16_t source = vga::ByteAddress(x1, y1);
    for (int r = 0; r < height; ++r, source = uint16_t(source + kBytesPerRow)) {
        for (int p = 0; p < 4; ++p) {
            if (!(planes & (1 << p))) continue;
            Out(m, vga::kReadMapSelect, uint8_t(p));
            uint8_t byte = 0;
            for (int k = 0; k < n; ++k) {
                // One word read of the byte and its right-hand neighbour.
                const uint16_t pair = m.memory.read16(videoSegment, uint16_t(source + k));
                const uint8_t left = uint8_t(pair), right = uint8_t(pair >> 8);
                byte = uint8_t((left << shift) | (right >> (8 - shift)));
                buffer.put(out++, byte);
            }
            if (n > 0) buffer.put(out - 1, uint8_t(byte & last));
        }
    }
}

void DPUT(Machine& m, int16_t x, int16_t y, uint16_t bufferSegment, uint16_t bufferOffset, int16_t mode,
          int16_t planeMask, uint16_t videoSegment) {
    const uint8_t planes = Planes(planeMask);
    const Buffer buffer{m, bufferSegment, bufferOffset};
    const int16_t width = buffer.word(0), height = buffer.word(2);
    const int16_t widthLessOne = int16_t(width - 1);
    const int n = (widthLessOne >> 3) + 1;
    const uint8_t last = vga::RightMask(widthLessOne);  // as in DGET
    const int s = x & 7;

    Out(m, vga::kDataRotate, vga::DataRotateValue(mode));
    Out(m, vga::kMode, vga::ModeValue(1, 0));  // read mode 1: every read returns FFh
    Out(m, vga::kColourDontCare, 0x00);
    Out(m, vga::kBitMask, 0xFF);
    uint8_t bitMask = 0xFF;
    auto setMask = [&](uint8_t v) {
        if (v != bitMask) Out(m, vga::kBitMask, bitMask = v);
    };
    // The read loads the latches and returns FFh, so the byte written is the
    // image byte itself, combined with the latches by the function.
    auto store = [&](uint16_t at, uint8_t v) {
        (void)m.memory.read8(videoSegment, at);
        m.memory.write8(videoSegment, at, v);
    };

    uint32_t in = 4;
    uint16_t row = vga::ByteAddress(x, y);
    for (int r = 0; r < height; ++r, row = uint16_t(row + kBytesPerRow)) {
        for (int p = 0; p < 4; ++p) {
            if (!(planes & (1 << p))) continue;
            Out(m, vga::kMapMask, uint8_t(1 << p));
            const uint32_t from = in;
            in += uint32_t(n > 0 ? n : 0);
            if (n <= 0) continue;
            if (s == 0) {
                for (int k = 0; k < n; ++k) {
                    setMask(k == n - 1 ? last : 0xFF);
                    store(uint16_t(row + k), buffer.get(from + uint32_t(k)));
                }
                continue;
            }
            // Shifted right by s: the row touches bytes d to d + N.
            uint8_t previous = buffer.get(from);
            setMask(uint8_t((n == 1 ? last : 0xFF) >> s));
            store(row, uint8_t(previous >> s));
            for (int k = 1; k < n; ++k) {
                const uint8_t current = buffer.get(from + uint32_t(k));
                setMask(k == n - 1 ? uint8_t((0xFF << (8 - s)) | (last >> s)) : 0xFF);
                store(uint16_t(row + k), uint8_t((previous << (8 - s)) | (current >> s)));
                previous = current;
            }
            setMask(uint8_t(last << (8 - s)));
            store(uint16_t(row + n), uint8_t(previous << (8 - s)));
        }
    }

    vga::Rest(m, {vga::kMapMask, vga::kDataRotate, vga::kMode, vga::kColourDontCare, vga::kBitMask});
}

}  // namespace dorven::lib
