// An indexed picture in the 16 EGA colours: one byte (0..15) per pixel, row
// by row. The tools read and write these as PNG and draw their previews on
// them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ega_palette.hpp"

namespace dorven::tools {

using platform::kEgaColours;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Picture() = default;
    Picture(int w, int h, uint8_t colour = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), colour) {}

    uint8_t at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Clipped drawing, for previews.
    void set(int x, int y, uint8_t colour) {
        if (inside(x, y)) pixels[size_t(y) * size_t(width) + size_t(x)] = colour;
    }
    void fill(int x1, int y1, int x2, int y2, uint8_t colour);
    void line(int x1, int y1, int x2, int y2, uint8_t colour);
    // Copies `from` with its top left corner at (x, y), every pixel `scale` x `scale`.
    void blit(const Picture& from, int x, int y, int scale = 1);
    bool operator==(const Picture&) const = default;
};

// Reads a PNG whose every pixel is one of the 16 EGA colours (any PNG colour
// type; an indexed PNG is read by its palette colours), or any PNG with a
// choice of how to take its colours (ega_colours.hpp). Throws InputError
// naming the first pixel it cannot take.
// Sample values are taken as stored (no gamma); 16-bit samples by their
// high byte, rounded. At most 4096 pixels each way.
struct EgaColourChoice {
    bool quantize = false;               // the nearest of the 16 as the eye sees it
    bool dither = false;                 // with quantize: what that loses spread on
    std::optional<uint8_t> alphaColour;  // for pixels of alpha below 128
};
Picture ReadEgaPng(const std::string& path, const EgaColourChoice& choice = {});
Picture DecodeEgaPng(const std::vector<uint8_t>& file, const std::string& name, const EgaColourChoice& choice = {});
// An indexed PNG with the EGA palette (palette index = colour); the colour
// `transparent` (if any) shown as transparent.
std::vector<uint8_t> EncodeEgaPng(const Picture& picture, int transparent = -1);
void WriteEgaPng(const std::string& path, const Picture& picture, int transparent = -1);

}  // namespace dorven::tools
