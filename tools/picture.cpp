#include "tools/picture.hpp"

#include <cstdlib>

#include "png/indexed_png.hpp"
#include "tools/ega_colours.hpp"
#include "tools/file_bytes.hpp"
#include "tools/tool_error.hpp"

namespace dorven::tools {

void Picture::fill(int x1, int y1, int x2, int y2, uint8_t colour) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) set(x, y, colour);
}

void Picture::line(int x1, int y1, int x2, int y2, uint8_t colour) {
    // A line wholly beside the picture lights nothing: not stepped.
    if ((x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0) || (x1 >= width && x2 >= width) || (y1 >= height && y2 >= height))
        return;
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x1, y1, colour);
        if (x1 == x2 && y1 == y2) break;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

void Picture::blit(const Picture& from, int x, int y, int scale) {
    for (int fy = 0; fy < from.height; ++fy)
        for (int fx = 0; fx < from.width; ++fx)
            for (int k = 0; k < scale * scale; ++k)
                set(x + fx * scale + k % scale, y + fy * scale + k / scale, from.at(fx, fy));
}

// Read as every input of the tools is: a regular file only, and one the
// run's outputs may not replace.
Picture ReadEgaPng(const std::string& path, const EgaColourChoice& choice) {
    return DecodeEgaPng(ReadFileBytes(path, png::kMaxPngFileBytes), path, choice);
}

Picture DecodeEgaPng(const std::vector<uint8_t>& file, const std::string& name, const EgaColourChoice& choice) {
    png::RgbaPicture rgba;
    std::string error;
    if (!png::DecodePngAsRgba(file, 4096, rgba, error)) throw InputError(name + ": " + error);
    return ToEgaColours(rgba, name, choice);
}

std::vector<uint8_t> EncodeEgaPng(const Picture& picture, int transparent) {
    std::vector<uint8_t> indices(picture.pixels);
    for (uint8_t& v : indices) v &= 0x0F;
    png::IndexedPicture out;
    out.width = picture.width;
    out.height = picture.height;
    out.pixels = indices;
    out.palette = kEgaColours;
    out.transparent = transparent;
    std::vector<uint8_t> bytes;
    std::string error;
    if (!png::EncodeIndexedPng(out, bytes, error)) throw InputError("cannot encode a PNG: " + error);
    return bytes;
}

void WriteEgaPng(const std::string& path, const Picture& picture, int transparent) {
    WriteFileBytes(path, EncodeEgaPng(picture, transparent));
}

}  // namespace dorven::tools
