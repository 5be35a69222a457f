// Register and video-byte steps shared by every routine of the library:
// register loads through 16-bit OUTs, the tail that puts the registers back
// at rest, and the Set/Reset byte update that recolours the Bit Mask's
// pixels of a byte. The registers themselves are platform/vga_registers.hpp.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/machine.hpp"
#include "platform/vga_registers.hpp"

namespace dorven::lib::vga {

using namespace platform::vga;
using platform::Machine;

// One 16-bit OUT: the index in the low byte, the value in the high byte.
inline void Out(Machine& m, const Register& r, uint8_t value) {
    m.adapter.out16(r.port, uint16_t(r.index | (value << 8)));
}

// Every routine ends with this: the registers it changed, in the order
// given, back at their resting values, one OUT each.
inline void Rest(Machine& m, std::initializer_list<Register> changed) {
    for (const Register& r : changed) Out(m, r, r.rest);
}

// The read loads the latches; with Set/Reset enabled on every plane the
// byte written is ignored, so the bits under the Bit Mask take the colour
// and the others come back from the latches.
inline void Update(Machine& m, uint16_t segment, uint16_t offset) {
    const uint8_t latched = m.memory.read8(segment, offset);
    m.memory.write8(segment, offset, latched);
}

// Left and right edge masks of a span: pixels from column a on, up to column b.
constexpr uint8_t LeftMask(int a) { return uint8_t(0xFF >> (a & 7)); }
constexpr uint8_t RightMask(int b) { return uint8_t(0xFF << (7 - (b & 7))); }

// Columns a..b (a <= b) of the row starting at rowAddress, Set/Reset already
// set up: the edge bytes under their masks, the bytes between under FFh, one
// read-and-write each. Addresses wrap inside the segment.
inline void Span(Machine& m, uint16_t segment, uint16_t rowAddress, int a, int b) {
    const int first = a >> 3, last = b >> 3;
    const uint16_t start = uint16_t(rowAddress + first);
    if (first == last) {
        Out(m, kBitMask, uint8_t(LeftMask(a) & RightMask(b)));
        Update(m, segment, start);
        return;
    }
    Out(m, kBitMask, LeftMask(a));
    Update(m, segment, start);
    if (last - first > 1) {
        Out(m, kBitMask, 0xFF);
        m.memory.updateRun(segment, uint16_t(rowAddress + first + 1), uint32_t(last - first - 1));
    }
    Out(m, kBitMask, RightMask(b));
    Update(m, segment, uint16_t(rowAddress + last));
}

}  // namespace dorven::lib::vga
