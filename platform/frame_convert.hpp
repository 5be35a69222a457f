// The screen -> 32-bit pixels (0xAARRGGBB: SDL's ARGB8888, and a canvas's
// RGBA once its bytes are swapped), for any front end that shows frames.
// Graphics modes go straight from the adapter's planes into the rows, two
// pixels a table lookup: the four planes' bits of two neighbouring pixels
// make the index. The tables are built from ShownColour (display_modes.hpp),
// the rule Adapter::renderGraphics follows too. Text mode goes through
// RenderFrame's palette indices.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/display_render.hpp"
#include "platform/machine.hpp"

namespace dorven::platform {

class FrameConverter {
public:
    FrameConverter();

    // The size of what convert() writes now: the graphics mode's pixels, or
    // the text screen (also the DOS screen before the first mode set).
    static void frameSize(const Machine& machine, int& w, int& h);

    // Writes the screen as the program has drawn it so far into `pixels`
    // (frameSize rows of `pitch` bytes).
    void convert(const Machine& machine, void* pixels, int pitch);

    // A rectangle of the frame, in its pixels.
    struct Rect {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Rect&) const = default;
    };
    // As convert(), for a caller that keeps its frame: into the `pixels` of
    // the last call, writing only the eight-pixel groups whose planes
    // changed since then, and returning the rectangle they make (empty when
    // none did). All of the frame, and all of it as the rectangle, at the
    // first call, after a convert(), at a new mode, size, buffer or pitch,
    // and on a text screen (text is not compared).
    Rect convertChanged(const Machine& machine, void* pixels, int pitch);

    // One frame of indices into rows of 32-bit pixels.
    void convertIndices(const uint8_t* indices, int w, int h, void* pixels, int pitch) const;

private:
    using PairTable = std::array<uint64_t, 256>;
    void convertPlanes(const Adapter& adapter, const PairTable& table, void* pixels, int pitch) const;
    // Bytes x0 .. x1 - 1 of the mode's row y (eight pixels each) into `row`.
    static void convertRow(const uint32_t* cells, const PairTable& table, int x0, int x1, uint8_t* row);

    // Two neighbouring indices (first | second << 4) -> both pixels, the
    // first in the low word: one 64-bit store for two pixels.
    PairTable pairs_;
    // By graphics mode: two neighbouring pixels' plane bits -> both pixels
    // as the mode shows them. Bits 2p + 1 and 2p are plane p of the left and
    // the right pixel.
    static constexpr int kModeNumbers = 13;
    std::array<PairTable, kModeNumbers> planes_{};
    Frame text_;  // text mode

    // What convertChanged last wrote, to compare with: the planes of the
    // mode's rows, and where they went (no mode: nothing kept).
    std::vector<uint32_t> shownCells_;
    int shownMode_ = -1;
    const void* shownPixels_ = nullptr;
    int shownPitch_ = 0;
};

}  // namespace dorven::platform
