// One frame of a recording as the smallest GIF image that turns the frame on
// show into it: only the rectangle that changed; inside it, where that packs
// smaller, the unchanged pixels free to be a colour the viewer leaves alone
// (gif_lzw.hpp); and as few bits a code as the colours allow, with a small
// colour table of the frame's own where that pays for itself. Of the ways
// to write it, each colour mapping's plainest is encoded, and only the
// smallest mapping's other ways: the best of every way of every mapping
// would cost several encodes more a frame for a few bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dorven::frontend {

constexpr int kNoTransparency = -1;

struct GifPatch {
    int left = 0, top = 0, width = 0, height = 0;
    int transparent = kNoTransparency;  // the index that keeps the pixel on show
    int codeBits = 4;                   // the LZW minimum code size
    std::vector<uint8_t> code;          // the LZW sub-blocks (EncodeLzw)
    // The frame's own colour table (2^codeBits file indices), or empty for
    // the file's.
    std::vector<uint8_t> colours;
    size_t bytes() const { return code.size() + colours.size() * 3; }
};

// `shown` and `next` are `width` x `height` pictures of the file's 16 colour
// indices. The patch to draw over `shown` so that it becomes `next`. An
// unchanged picture gives a one-pixel patch. With `shown` empty, the whole
// of `next`.
GifPatch SmallestPatch(const std::vector<uint8_t>& shown, const std::vector<uint8_t>& next, int width, int height);

}  // namespace dorven::frontend
