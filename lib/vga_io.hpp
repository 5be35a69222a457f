// Register and video-byte steps shared by every routine of the library:
// register loads through 16-bit OUTs, the tail that puts the registers back
// at rest, and the Set/Reset byte update that recolours the Bit Mask's
// pixels of a byte. The registers themselves are platform/vga_registers.hpp,
// the video byte addresses and edge masks platform/video_layout.hpp.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/machine.hpp"
#include "platform/vga_registers.hpp"
#include "platform/video_layout.hpp"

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
// and the others come back from the latches. Always inlined: the library
// calls it for every edge byte, and a call costs more than its two accesses.
[[gnu::always_inline]] inline void Update(Machine& m, uint16_t segment, uint16_t offset) {
    const uint8_t latched = m.memory.read8(segment, offset);
    m.memory.write8(segment, offset, latched);
}

// Columns a..b (a <= b) of the row starting at rowAddress, Set/Reset already
// set up: the edge bytes under their masks, the bytes between under FFh, one
// read-and-write each. Addresses wrap inside the segment.
inline void Span(Machine& m, uint16_t segment, uint16_t rowAddress, int a, int b) {
    ForEachSpanByte(
        rowAddress, a, b,
        [&](uint16_t address, uint8_t mask) {
            Out(m, kBitMask, mask);
            Update(m, segment, address);
        },
        [&](uint16_t address, int count) {
            Out(m, kBitMask, 0xFF);
            m.memory.updateRun(segment, address, uint32_t(count));
        });
}

}  // namespace dorven::lib::vga
