// The adapter's read logic and write logic for one video address, all four
// planes at once: one uint32_t, byte lane p = plane p, the registers expanded
// to lane masks. Every access path calls these two, the single accesses and
// the runs' stretches alike, so there is one formula of each.
//
// Write path, per plane p:
//   data  = write mode 0: CPU byte rotated, or Set/Reset bit p spread over the
//           byte where Enable Set/Reset bit p is on
//           write mode 1: the latch (no function, no Bit Mask)
//           write mode 2: bit p of the CPU byte spread over the byte
//           write mode 3: Set/Reset bit p spread over the byte
//   alu   = data, data AND latch, data OR latch, data XOR latch (Function)
//   out   = alu where the Bit Mask is 1 (in write mode 3 ANDed with the
//           rotated CPU byte), latch where it is 0
//   plane = out if Map Mask bit p is on, else unchanged
// Read path: read mode 0 returns the plane of Read Map Select; read mode 1
// returns 1 for each pixel whose colour matches Colour Compare on the planes
// Colour Don't Care marks.
#pragma once

#include <array>
#include <cstdint>

namespace dorven::platform::vga {

// Colour (one bit per plane) -> lane mask (FFh in the lane of each set bit).
inline constexpr std::array<uint32_t, 16> kColourLanes = [] {
    std::array<uint32_t, 16> t{};
    for (int c = 0; c < 16; ++c)
        for (int p = 0; p < 4; ++p)
            if (c & (1 << p)) t[c] |= 0xFFu << (8 * p);
    return t;
}();

constexpr uint32_t Spread(uint8_t byte) { return uint32_t(byte) * 0x01010101u; }

constexpr uint8_t RotateRight(uint8_t v, unsigned n) {
    n &= 7;
    return n == 0 ? v : uint8_t((v >> n) | (v << (8 - n)));
}

struct ReadLogic {
    bool mode1 = false;
    uint8_t shift = 0;        // read mode 0: 8 * Read Map Select
    uint32_t compare = 0;     // Colour Compare
    uint32_t dontCare = ~0u;  // Colour Don't Care
};

// The byte a CPU read of `lanes` returns.
[[gnu::always_inline]] constexpr uint8_t ReadLanes(const ReadLogic& r, uint32_t lanes) {
    if (!r.mode1) return uint8_t(lanes >> r.shift);
    // A pixel differs where any compared plane differs: fold the lanes.
    uint32_t diff = (lanes ^ r.compare) & r.dontCare;
    diff |= diff >> 16;
    diff |= diff >> 8;
    return uint8_t(~diff);
}

// The write path in one byte, so a write tests one thing for the common
// cases: write mode 0 (no rotate count) or 2 with Replace, the same with
// another function, or anything else (write modes 1 and 3, write mode 0 with
// a rotate count).
// Bit 0 is write mode 2, bit 1 a function other than Replace: the common
// paths are the values below 4.
enum WritePath : uint8_t {
    kMode0Replace = 0,
    kMode2Replace = 1,
    kMode0Function = 2,
    kMode2Function = 3,
    kWriteOther = 4
};
inline constexpr uint8_t kCommonPathBits = 0x03;

struct WriteLogic {
    WritePath path = kMode0Replace;
    uint8_t mode = 0;    // write mode 0..3
    uint8_t rotate = 0;  // rotate count
    // Write mode 0: data = (CPU byte & cpuLanes) | fixedLanes (Set/Reset).
    uint32_t cpuLanes = ~0u;
    uint32_t fixedLanes = 0;
    uint32_t setReset = 0;  // write mode 3's data
    // The function as one formula of masks, 0 or all ones:
    // ((data & (latch | andKeep)) | (latch & orLatch)) ^ (latch & xorLatch).
    uint32_t andKeep = ~0u;
    uint32_t orLatch = 0;
    uint32_t xorLatch = 0;
};

// The lane function: what a CPU write of `value` makes of `cell`, given the
// latches and the Bit Mask and Map Mask lanes. `path` is w.path, or a
// constant where the caller knows it, so that the compiler keeps only the
// one case.
[[gnu::always_inline]] constexpr uint32_t WriteLanes(const WriteLogic& w, WritePath path, uint32_t cell, uint32_t latch,
                                                     uint8_t value, uint32_t bitMask, uint32_t mapMask) {
    uint32_t data;
    bool function = true;
    if (path == kMode2Replace) {
        data = kColourLanes[value & 0x0F];
        function = false;
    } else if (path == kMode0Replace) {
        data = (Spread(value) & w.cpuLanes) | w.fixedLanes;
        function = false;
    } else if (path != kWriteOther) {
        data = path == kMode2Function ? kColourLanes[value & 0x0F] : (Spread(value) & w.cpuLanes) | w.fixedLanes;
    } else if (w.mode == 0) {
        data = (Spread(RotateRight(value, w.rotate)) & w.cpuLanes) | w.fixedLanes;
    } else if (w.mode == 1) {
        data = latch;  // the latches straight back
        bitMask = ~0u;
        function = false;
    } else {  // write mode 3
        data = w.setReset;
        bitMask &= Spread(RotateRight(value, w.rotate));
    }
    if (function) data = ((data & (latch | w.andKeep)) | (latch & w.orLatch)) ^ (latch & w.xorLatch);
    const uint32_t out = latch ^ ((data ^ latch) & bitMask);
    return cell ^ ((cell ^ out) & mapMask);
}

}  // namespace dorven::platform::vga
