// The screen -> 32-bit pixels (0xAARRGGBB, SDL's ARGB8888) for the
// streaming texture. Graphics modes go straight from the adapter's planes
// into the texture's rows, two pixels a table lookup: the four planes' bits
// of two neighbouring pixels make the index. The monitor's way of showing
// each mode (16 colours; mode 10's video and intensity planes; mode 11's one
// plane) is in the tables, the same as Adapter::renderGraphics gives it.
// Text mode goes through RenderFrame's palette indices.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "frontend/core/frame.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

class FrameConverter {
public:
    FrameConverter();

    // The size of what convert() writes now: the graphics mode's pixels, or
    // the text screen (also the DOS screen before the first mode set).
    static void FrameSize(const platform::Machine& machine, int& w, int& h);

    // Writes the screen as the program has drawn it so far into `pixels`
    // (FrameSize rows of `pitch` bytes).
    void convert(platform::Machine& machine, void* pixels, int pitch);

    // One frame of indices into rows of 32-bit pixels.
    void convertIndices(const uint8_t* indices, int w, int h, void* pixels, int pitch) const;

private:
    using PairTable = std::array<uint64_t, 256>;
    void convertPlanes(const platform::Adapter& adapter, const PairTable& table, void* pixels,
                       int pitch) const;

    // Two neighbouring indices (first | second << 4) -> both pixels, the
    // first in the low word: one 64-bit store for two pixels.
    PairTable pairs_;
    // Two neighbouring pixels' plane bits -> both pixels. Bits 2p + 1 and 2p
    // are plane p of the left and the right pixel.
    PairTable colourPlanes_, mode10Planes_, mode11Planes_;
    Frame text_;   // text mode
};

}  // namespace dorven::frontend
