// The library's PNG files of the screen (the snapshots, F12), read back
// with libpng.
#include "lib/screen_png.hpp"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace dorven::lib {
namespace {

// What ReadPng found in the file. Palette entries are 0xRRGGBB, and physX and physY mean something
// just when phys is true. ReadPng appends to the palette, so every file needs a fresh object.
struct ReadBack {
    int width = 0, height = 0, bitDepth = 0, colourType = 0;
    std::vector<uint32_t> palette;
    std::vector<uint8_t> pixels;
    bool phys = false;
    png_uint_32 physX = 0, physY = 0;
};

// Reads an indexed PNG back with libpng, one palette index a byte.
bool ReadPng(const std::string& path, ReadBack& r) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, so a damaged file ends in this branch, which
    // frees the read structs and closes the file.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_read_info(png, info);
    r.width = int(png_get_image_width(png, info));
    r.height = int(png_get_image_height(png, info));
    r.bitDepth = png_get_bit_depth(png, info);
    r.colourType = png_get_color_type(png, info);
    png_colorp plte = nullptr;
    int n = 0;
    png_get_PLTE(png, info, &plte, &n);
    for (int i = 0; i < n; ++i) r.palette.push_back(uint32_t(plte[i].red) << 16 | plte[i].green << 8 | plte[i].blue);
    int unit = 0;
    r.phys = png_get_pHYs(png, info, &r.physX, &r.physY, &unit) != 0;
    // Spreads pixels of fewer than 8 bits to one byte each. It must come before
    // png_read_update_info, so that a row is exactly width bytes, as the buffer below expects.
    png_set_packing(png);
    png_read_update_info(png, info);
    r.pixels.resize(size_t(r.width) * size_t(r.height));
    std::vector<png_bytep> rows(size_t(r.height));
    // The row pointers lead into the one pixel vector, which must not be resized until the image
    // is read.
    for (int y = 0; y < r.height; ++y) rows[size_t(y)] = &r.pixels[size_t(y) * size_t(r.width)];
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    return true;
}

// Every colour in its own place, so swapped or skipped pixels show.
TEST(ScreenPng, PngRoundTripKeepsIndicesAndPalette) {
    platform::Frame f;
    f.width = 37;
    f.height = 5;
    // 7 is odd, so any 16 neighbours in a row show all 16 indices; i / 37 adds the row number. Row
    // 0 starts 0, 7, 14, 5 and row 1 starts with (259 + 1) & 15 = 4.
    for (int i = 0; i < f.width * f.height; ++i) f.pixels.push_back(uint8_t((i * 7 + i / 37) & 15));
    const std::string path =
        (std::filesystem::temp_directory_path() / ("dorven-frame-test-" + std::to_string(getpid()) + ".png")).string();
    std::string error;
    ASSERT_TRUE(lib::WritePng(f, path, error, true)) << error;
    ReadBack r;
    ASSERT_TRUE(ReadPng(path, r));
    EXPECT_EQ(r.width, 37);
    EXPECT_EQ(r.height, 5);
    EXPECT_EQ(r.colourType, PNG_COLOR_TYPE_PALETTE);
    EXPECT_EQ(r.pixels, f.pixels);
    EXPECT_EQ(r.palette, std::vector<uint32_t>(platform::kEgaColours.begin(), platform::kEgaColours.end()));
    ASSERT_TRUE(r.phys);
    EXPECT_NEAR(double(r.physX) / r.physY, platform::PixelAspect(37, 5), 1e-9);
    EXPECT_EQ(r.physX, 111u);  // 3 * 37 : 4 * 5, nothing to cancel
    EXPECT_EQ(r.physY, 20u);

    // Overwrites the same file with the last argument false: the pHYs chunk must now be gone.
    ASSERT_TRUE(lib::WritePng(f, path, error, false));
    ReadBack plain;
    ASSERT_TRUE(ReadPng(path, plain));
    EXPECT_FALSE(plain.phys);
    std::filesystem::remove(path);
}

TEST(ScreenPng, WritePngReportsFailures) {
    platform::Frame f;
    f.width = 4;
    f.height = 4;
    f.pixels.assign(16, 1);
    std::string error;
    EXPECT_FALSE(lib::WritePng(f, "/nonexistent-folder/x.png", error, false));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
    // A 4 x 4 frame needs 16 pixels; with 15 the writer must refuse.
    f.pixels.resize(15);
    EXPECT_FALSE(lib::WritePng(f, "/tmp/never.png", error, false));
}

}  // namespace
}  // namespace dorven::lib
