// The GIF89a file around the frames: the header with the 16 EGA colours and
// the loop block, each frame's control block and image, the trailer. Written
// here rather than by giflib since its writer takes the LZW code size from
// the colour table, and a frame of few colours packs smaller with fewer bits
// a code (the code is gif_lzw.hpp's).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "frontend/files/gif_patch.hpp"

namespace dorven::frontend {

// "GIF89a", the screen of `width` x `height` with `palette` (0xRRGGBB) as its
// colour table, and the loop block: played `plays` times, 0 forever (no
// block for once).
void AppendGifHeader(std::vector<uint8_t>& out, int width, int height, const std::array<uint32_t, 16>& palette,
                     int plays);
// One frame drawn over the one before (which it leaves in place), shown for
// `delayCs` hundredths of a second; `palette` is the file's colour table.
void AppendGifFrame(std::vector<uint8_t>& out, const GifPatch& patch, int delayCs,
                    const std::array<uint32_t, 16>& palette);
void AppendGifTrailer(std::vector<uint8_t>& out);

}  // namespace dorven::frontend
