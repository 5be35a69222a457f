#include "frontend/files/snapshot_png.hpp"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <vector>

namespace dorven::frontend {

namespace {

// The libpng part, kept free of C++ objects that a longjmp would skip.
// physX/physY 0: no pHYs chunk.
bool WriteIndexedPng(std::FILE* file, png_bytep* rows, png_uint_32 width, png_uint_32 height,
                     const png_color* palette, png_uint_32 physX, png_uint_32 physY) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    volatile bool ok = false;   // survives libpng's longjmp
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, width, height, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, palette, 16);
        if (physX && physY) png_set_pHYs(png, info, physX, physY, PNG_RESOLUTION_UNKNOWN);
        png_write_info(png, info);
        png_set_packing(png);   // one index a byte in, two a byte in the file
        png_write_image(png, rows);
        png_write_end(png, nullptr);
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    return ok;
}

}  // namespace

bool WritePng(const Frame& frame, const std::string& path, bool aspectChunk, std::string& error) {
    if (frame.width <= 0 || frame.height <= 0 ||
        frame.pixels.size() != size_t(frame.width) * size_t(frame.height)) {
        error = "empty frame";
        return false;
    }
    std::vector<png_bytep> rows(size_t(frame.height));
    for (int y = 0; y < frame.height; ++y)
        rows[size_t(y)] = const_cast<png_bytep>(&frame.pixels[size_t(y) * size_t(frame.width)]);
    png_color palette[16];
    for (int i = 0; i < 16; ++i) {
        const uint32_t c = EgaPalette()[size_t(i)];
        palette[i] = {png_byte(c >> 16), png_byte(c >> 8), png_byte(c)};
    }
    // Pixels per unit across and down, in the ratio of a pixel's height to its width.
    png_uint_32 physX = 0, physY = 0;
    if (aspectChunk) {
        const png_uint_32 across = png_uint_32(3 * frame.width), down = png_uint_32(4 * frame.height);
        const png_uint_32 g = std::gcd(across, down);
        physX = across / g;
        physY = down / g;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    bool ok = WriteIndexedPng(file, rows.data(), png_uint_32(frame.width), png_uint_32(frame.height),
                              palette, physX, physY);
    if (std::fclose(file) != 0) ok = false;
    if (!ok) error = "cannot write " + path;
    return ok;
}

}  // namespace dorven::frontend
