// Where pixels lie in video memory in the 16-colour modes: 80 bytes a row,
// rows one after another, the leftmost pixel of a byte in bit 7. The
// adapter, the host's drawing and the library address video bytes by these,
// and walk a row's span the same way. Header only.
#pragma once

#include <cstdint>

#include "platform/vga_registers.hpp"

namespace dorven::platform::vga {

// The first byte of row y, in 16 bits: it wraps inside the video segment.
constexpr uint16_t RowAddress(int y) { return uint16_t(y * kBytesPerRow); }

// The byte that holds pixel (x, y), wrapping the same way. The shift keeps
// the sign: a negative x gives a byte left of the row's first. A routine
// that takes x as an unsigned 16-bit word passes it as such.
constexpr uint16_t ByteAddress(int x, int y) { return uint16_t(y * kBytesPerRow + (x >> 3)); }

// Edge masks of a span: the pixels of column a's byte from a on, and of
// column b's byte up to b.
constexpr uint8_t LeftMask(int a) { return uint8_t(0xFF >> (a & 7)); }
constexpr uint8_t RightMask(int b) { return uint8_t(0xFF << (7 - (b & 7))); }

// Columns a..b (a <= b) of the row that starts at rowAddress, left to right:
// a span inside one byte is edge(address, LeftMask & RightMask); a longer one
// is edge(first, LeftMask), whole(address, count) for the bytes between when
// there are any, and edge(last, RightMask). Addresses wrap inside the segment.
template <class Edge, class Whole>
void ForEachSpanByte(uint16_t rowAddress, int a, int b, Edge&& edge, Whole&& whole) {
    const int first = a >> 3, last = b >> 3;
    if (first == last) {
        edge(uint16_t(rowAddress + first), uint8_t(LeftMask(a) & RightMask(b)));
        return;
    }
    edge(uint16_t(rowAddress + first), LeftMask(a));
    if (last - first > 1) whole(uint16_t(rowAddress + first + 1), last - first - 1);
    edge(uint16_t(rowAddress + last), RightMask(b));
}

}  // namespace dorven::platform::vga
