/*
 * Draws on pictures of indexed pixels and converts them to and from PNG. The drawing methods write
 * through set, which drops pixels outside the picture, so callers may pass coordinates beyond its
 * edges. Both readers have the PNG expanded to RGBA and hand it to FromRgba, which turns each
 * pixel into a palette index or throws InputError. Writing goes the other way, from indices and
 * the EGA palette to PNG bytes and then to the file.
 */
#include "tools/picture.hpp"

#include <cstdio>
#include <cstdlib>

#include "png/indexed_png.hpp"
#include "tools/file_bytes.hpp"
#include "tools/tool_error.hpp"

namespace dorven::tools {

// Both corners are included; if x2 < x1 or y2 < y1, nothing is drawn.
void Picture::fill(int x1, int y1, int x2, int y2, uint8_t colour) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) set(x, y, colour);
}

void Picture::line(int x1, int y1, int x2, int y2, uint8_t colour) {
    // A line wholly beside the picture lights nothing: not stepped.
    if ((x1 < 0 && x2 < 0) || (y1 < 0 && y2 < 0) || (x1 >= width && x2 >= width) || (y1 >= height && y2 >= height))
        return;
    // Bresenham in integers: dy is kept negative, so one error sum serves every direction. From
    // (0,0) to (3,1), dx = 3, dy = -1 and err starts at 2; the pixels lit are (0,0), (1,0), (2,1),
    // (3,1).
    int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x1, y1, colour);
        if (x1 == x2 && y1 == y2) break;
        // Taken before err changes, so both tests judge the same error; when both hold, the step
        // is diagonal.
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

// k numbers the pixels of one enlarged block: at scale 3, k = 5 is column 2, row 1. Colour 0 is
// copied like the others, not skipped.
void Picture::blit(const Picture& from, int x, int y, int scale) {
    for (int fy = 0; fy < from.height; ++fy)
        for (int fx = 0; fx < from.width; ++fx)
            for (int k = 0; k < scale * scale; ++k)
                set(x + fx * scale + k % scale, y + fy * scale + k / scale, from.at(fx, fy));
}

static std::string ColourText(uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "%06X", unsigned(rgb & 0xFFFFFF));
    return text;
}

namespace {

Picture FromRgba(const png::RgbaPicture& rgba, const std::string& path) {
    Picture picture{rgba.width, rgba.height};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* p = &rgba.rgba[(size_t(y) * picture.width + x) * 4];
            uint32_t rgb = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
            int index = -1;
            for (int c = 0; c < 16; ++c)
                if (kEgaColours[c] == rgb) index = c;
            // Tested before the colour, so a pixel that fails both tests is reported for its
            // alpha.
            if (p[3] != 255)
                throw InputError(path + ": pixel " + std::to_string(x) + "," + std::to_string(y) +
                                 " is not opaque (alpha " + std::to_string(p[3]) + ")");
            if (index < 0)
                throw InputError(path + ": pixel " + std::to_string(x) + "," + std::to_string(y) + " has colour " +
                                 ColourText(rgb) + ", which is not one of the 16 EGA colours");
            picture.pixels[size_t(y) * picture.width + x] = uint8_t(index);
        }
    }
    return picture;
}

}  // namespace

Picture ReadEgaPng(const std::string& path) {
    png::RgbaPicture rgba;
    std::string error;
    if (!png::ReadPngAsRgba(path, 4096, rgba, error)) throw InputError(path + ": " + error);
    return FromRgba(rgba, path);
}

Picture DecodeEgaPng(const std::vector<uint8_t>& file, const std::string& name) {
    png::RgbaPicture rgba;
    std::string error;
    if (!png::DecodePngAsRgba(file, 4096, rgba, error)) throw InputError(name + ": " + error);
    return FromRgba(rgba, name);
}

std::vector<uint8_t> EncodeEgaPng(const Picture& picture) {
    std::vector<uint8_t> indices(picture.pixels);
    // set stores the colour byte unchecked, so the copy is cut to the palette's 16 entries here:
    // 0x1F becomes 15.
    for (uint8_t& v : indices) v &= 0x0F;
    png::IndexedPicture out;
    out.width = picture.width;
    out.height = picture.height;
    out.pixels = indices;
    out.palette = kEgaColours;
    std::vector<uint8_t> bytes;
    std::string error;
    if (!png::EncodeIndexedPng(out, bytes, error)) throw InputError("cannot encode a PNG: " + error);
    return bytes;
}

void WriteEgaPng(const std::string& path, const Picture& picture) { WriteFileBytes(path, EncodeEgaPng(picture)); }

}  // namespace dorven::tools
