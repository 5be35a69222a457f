#include "frontend/files/gif_bytes.hpp"

namespace dorven::frontend {

namespace {

void Word(std::vector<uint8_t>& out, int value) {
    out.push_back(uint8_t(value & 0xFF));
    out.push_back(uint8_t((value >> 8) & 0xFF));
}

void Colour(std::vector<uint8_t>& out, uint32_t rgb) {
    out.push_back(uint8_t(rgb >> 16));
    out.push_back(uint8_t(rgb >> 8));
    out.push_back(uint8_t(rgb));
}

}  // namespace

void AppendGifHeader(std::vector<uint8_t>& out, int width, int height, const std::array<uint32_t, 16>& palette,
                     int plays) {
    for (char c : {'G', 'I', 'F', '8', '9', 'a'}) out.push_back(uint8_t(c));
    Word(out, width);
    Word(out, height);
    out.push_back(0x80 | (3 << 4) | 3);  // a colour table of 16, 4 bits a primary
    out.push_back(0);                    // background colour
    out.push_back(0);                    // square pixels (no aspect given)
    for (uint32_t c : palette) Colour(out, c);
    if (plays == 1) return;
    // The loop block counts the plays after the first.
    const int repeats = plays == 0 ? 0 : plays - 1;
    out.insert(out.end(), {0x21, 0xFF, 11});
    for (char c : {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'}) out.push_back(uint8_t(c));
    out.insert(out.end(), {3, 1});
    Word(out, repeats);
    out.push_back(0);
}

void AppendGifFrame(std::vector<uint8_t>& out, const GifPatch& patch, int delayCs,
                    const std::array<uint32_t, 16>& palette) {
    const bool transparent = patch.transparent != kNoTransparency;
    out.insert(out.end(), {0x21, 0xF9, 4});
    out.push_back(uint8_t((1 << 2) | (transparent ? 1 : 0)));  // left in place
    Word(out, delayCs);
    out.push_back(uint8_t(transparent ? patch.transparent : 0));
    out.push_back(0);
    out.push_back(0x2C);
    Word(out, patch.left);
    Word(out, patch.top);
    Word(out, patch.width);
    Word(out, patch.height);
    if (patch.colours.empty()) {
        out.push_back(0);  // the file's colour table, not interlaced
    } else {
        out.push_back(uint8_t(0x80 | (patch.codeBits - 1)));
        for (uint8_t index : patch.colours) Colour(out, palette[index & 15]);
    }
    out.push_back(uint8_t(patch.codeBits));
    out.insert(out.end(), patch.code.begin(), patch.code.end());
    out.push_back(0);
}

void AppendGifTrailer(std::vector<uint8_t>& out) { out.push_back(0x3B); }

}  // namespace dorven::frontend
