// Indexed PNG files: the same bytes in memory as in a file, a pHYs chunk that
// libpng accepts, every index back as written, and pictures it must refuse.
#include "png/indexed_png.hpp"

#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace dorven::png {
namespace {

namespace fs = std::filesystem;

constexpr std::array<uint32_t, 16> kPalette = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                               0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                               0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

class IndexedPng : public ::testing::Test {
protected:
    void SetUp() override {
        // An odd width, so the last byte of a 4-bit row is half used.
        for (int i = 0; i < 13 * 7; ++i) pixels_.push_back(uint8_t((i * 5 + i / 13) & 15));
        picture_.width = 13;
        picture_.height = 7;
        picture_.pixels = pixels_;
        picture_.palette = kPalette;
        path_ = (fs::temp_directory_path() / ("dorven-png-" + std::to_string(getpid()) + ".png")).string();
    }
    void TearDown() override { fs::remove(path_); }
    std::vector<uint8_t> fileBytes() {
        std::ifstream in(path_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<uint8_t> pixels_;
    IndexedPicture picture_;
    std::string path_;
};

TEST_F(IndexedPng, MemoryAndFileHoldTheSameBytes) {
    picture_.pixelsAcross = 39;
    picture_.pixelsDown = 28;
    std::vector<uint8_t> memory;
    std::string error;
    ASSERT_TRUE(EncodeIndexedPng(picture_, memory, error)) << error;
    ASSERT_TRUE(WriteIndexedPng(path_, picture_, error)) << error;
    EXPECT_EQ(fileBytes(), memory);
    EXPECT_EQ(memory[24], 4);  // bit depth: two pixels a byte
    EXPECT_EQ(memory[25], 3);  // colour type: palette
}

// libpng reads the indices back, and the pHYs chunk with its CRC intact (a
// bad CRC would make libpng drop the chunk).
TEST_F(IndexedPng, IndicesAndAspectReadBackWithLibpng) {
    picture_.pixelsAcross = 39;
    picture_.pixelsDown = 28;
    std::vector<uint8_t> memory;
    std::string error;
    ASSERT_TRUE(EncodeIndexedPng(picture_, memory, error)) << error;

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, memory.data(), memory.size())) << image.message;
    image.format = PNG_FORMAT_RGB_COLORMAP;
    std::vector<uint8_t> back(PNG_IMAGE_SIZE(image));
    std::vector<uint8_t> colourMap(PNG_IMAGE_COLORMAP_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, back.data(), 0, colourMap.data())) << image.message;
    ASSERT_EQ(back.size(), pixels_.size());
    for (size_t i = 0; i < back.size(); ++i) {
        const uint8_t* c = &colourMap[size_t(back[i]) * 3];
        EXPECT_EQ(uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2], kPalette[pixels_[i]]) << i;
    }

    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    struct Reader {
        const std::vector<uint8_t>* bytes;
        size_t at = 0;
    } reader{&memory};
    png_set_read_fn(png, &reader, [](png_structp p, png_bytep out, png_size_t n) {
        auto* r = static_cast<Reader*>(png_get_io_ptr(p));
        std::memcpy(out, r->bytes->data() + r->at, n);
        r->at += n;
    });
    png_read_info(png, info);
    png_uint_32 x = 0, y = 0;
    int unit = -1;
    EXPECT_TRUE(png_get_pHYs(png, info, &x, &y, &unit));
    EXPECT_EQ(x, 39u);
    EXPECT_EQ(y, 28u);
    EXPECT_EQ(unit, PNG_RESOLUTION_UNKNOWN);
    png_destroy_read_struct(&png, &info, nullptr);
}

TEST_F(IndexedPng, RefusesWhatIsNoPicture) {
    std::vector<uint8_t> out;
    std::string error;
    IndexedPicture p = picture_;
    p.height = 8;  // more rows than pixels
    EXPECT_FALSE(EncodeIndexedPng(p, out, error));
    p = picture_;
    p.palette = std::span<const uint32_t>(kPalette).first(4);  // index 5 has no colour
    EXPECT_FALSE(EncodeIndexedPng(p, out, error));
    EXPECT_NE(error.find("not in the palette"), std::string::npos) << error;
    p = picture_;
    p.palette = {};
    EXPECT_FALSE(EncodeIndexedPng(p, out, error));
    EXPECT_FALSE(WriteIndexedPng("/nonexistent-folder/x.png", picture_, error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos) << error;
}

TEST_F(IndexedPng, ReadsAnyPngAsRgbaAndRefusesOthers) {
    std::string error;
    ASSERT_TRUE(WriteIndexedPng(path_, picture_, error)) << error;
    RgbaPicture rgba;
    ASSERT_TRUE(ReadPngAsRgba(path_, 4096, rgba, error)) << error;
    ASSERT_EQ(rgba.rgba.size(), pixels_.size() * 4);
    EXPECT_EQ(rgba.rgba[4 * 12 + 2], uint8_t(kPalette[pixels_[12]]));
    EXPECT_EQ(rgba.rgba[3], 255);
    EXPECT_FALSE(ReadPngAsRgba(path_, 12, rgba, error));  // wider than allowed
    EXPECT_NE(error.find("size"), std::string::npos) << error;
    std::ofstream(path_, std::ios::binary) << "not a png";
    EXPECT_FALSE(ReadPngAsRgba(path_, 4096, rgba, error));
}

}  // namespace
}  // namespace dorven::png
