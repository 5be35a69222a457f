// The LZW code of one GIF image of 16-colour indices (4-bit symbols), where
// some pixels may take either of two indices: a pixel that did not change
// since the frame on show is drawn the same whether it is its own colour or
// the transparent one, and taking, pixel by pixel, the one that continues
// the string being matched can pack a frame smaller than either alone.
// giflib codes fixed pixels only, so this is done here.
#pragma once

#include <cstdint>
#include <vector>

namespace dorven::frontend {

constexpr uint8_t kNoAlternative = 0xFF;

// The fewest bits a pixel the LZW code needs for indices up to `highest`
// (GIF's minimum code size: 2 to 5, for 16 colours and a transparent index).
inline int GifCodeBits(int highest) { return highest < 4 ? 2 : highest < 8 ? 3 : highest < 16 ? 4 : 5; }

// Which index a free pixel takes where both would do.
enum class FreePixels {
    Alternative,  // the alternative (long transparent runs)
    LikeBefore,   // the kind the pixel before took (runs of either go on)
};

// `pixels` in order, each below 2^`bits` (GifCodeBits); `alternative`
// empty, or one entry a pixel: the other index it may take, or
// kNoAlternative. Returns the code as the file holds
// it after the minimum code size byte: sub-blocks, each a length byte and up
// to 255 bytes, without the empty block that ends them.
std::vector<uint8_t> EncodeLzw(const std::vector<uint8_t>& pixels, const std::vector<uint8_t>& alternative, int bits,
                               FreePixels free = FreePixels::Alternative);

// EncodeLzw's arguments, for several images encoded at once.
struct LzwJob {
    const std::vector<uint8_t>* pixels = nullptr;
    const std::vector<uint8_t>* alternative = nullptr;  // may be null or empty
    int bits = 4;
    FreePixels free = FreePixels::Alternative;
};

// The code of each job, in order, the same as EncodeLzw gives. Images of one
// size go through the pixels side by side, a few at a time: cheaper than
// one after another, as each waits on its own table lookups.
std::vector<std::vector<uint8_t>> EncodeLzwAtOnce(const std::vector<LzwJob>& jobs);

}  // namespace dorven::frontend
