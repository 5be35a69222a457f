// The golden test's own tools: the first difference it names, the picture
// it draws, and the PNG round trip its reference pictures rely on.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "tests/golden/frame_difference.hpp"
#include "tests/golden/golden_table.hpp"

namespace dorven::golden {
namespace {

IndexedImage Filled(int width, int height, uint8_t value) {
    IndexedImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<size_t>(width * height), value);
    for (uint32_t i = 0; i < 16; ++i) image.palette.push_back(i * 0x111111);
    return image;
}

TEST(FrameDifference, NamesTheFirstPixelInRowOrderAndCountsThemAll) {
    const IndexedImage expected = Filled(5, 4, 3);
    IndexedImage actual = expected;
    actual.pixels[2 * 5 + 1] = 9;  // (1, 2)
    actual.pixels[3 * 5 + 0] = 9;  // (0, 3)
    const FirstDifference d = CompareFrames(expected, actual);
    ASSERT_TRUE(d.found);
    EXPECT_EQ(1, d.x);
    EXPECT_EQ(2, d.y);
    EXPECT_EQ(3, d.expected);
    EXPECT_EQ(9, d.actual);
    EXPECT_EQ(2, d.count);
    EXPECT_EQ(FrameCrc(expected), FrameCrc(Filled(5, 4, 3)));
    EXPECT_NE(FrameCrc(expected), FrameCrc(actual));
}

TEST(FrameDifference, ASizeChangeIsADifferenceEvenWithTheSamePixels) {
    // 4 x 2 and 2 x 4 of one colour: the same bytes, not the same frame.
    EXPECT_NE(FrameCrc(Filled(4, 2, 1)), FrameCrc(Filled(2, 4, 1)));
    const IndexedImage expected = Filled(4, 2, 1), actual = Filled(4, 3, 1);
    const FirstDifference d = CompareFrames(expected, actual);
    ASSERT_TRUE(d.found);
    EXPECT_EQ(0, d.x);
    EXPECT_EQ(2, d.y);
    EXPECT_EQ(-1, d.expected);
    EXPECT_EQ(1, d.actual);
    EXPECT_EQ(4, d.count);
    EXPECT_NE(std::string::npos, DescribeDifference(expected, actual, d).find("size 4 x 3, expected 4 x 2"));

    const IndexedImage picture = DifferencePicture(expected, actual);
    ASSERT_EQ(3, picture.height);
    ASSERT_EQ(3 * 4 + 2 * 8, picture.width);
    const auto at = [&](int x, int y) {
        return picture.palette[picture.pixels[static_cast<size_t>(y * picture.width + x)]];
    };
    const int third = 2 * (4 + 8);
    EXPECT_EQ(0x111111u, at(0, 0));          // expected's own colour
    EXPECT_EQ(0x404040u, at(0, 2));          // expected has no third row
    EXPECT_EQ(0x111111u, at(12, 2));         // actual has
    EXPECT_NE(0xFF00FFu, at(third, 0));      // the same pixel, not marked
    EXPECT_EQ(0xFF00FFu, at(third + 3, 2));  // the new row, marked
}

TEST(IndexedPng, KeepsEveryIndexAndThePalette) {
    IndexedImage image = Filled(7, 3, 0);
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i % 16);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("dorven-golden-" + std::to_string(getpid()) + ".png")).string();
    std::string error;
    ASSERT_TRUE(WriteIndexedPng(path, image, error)) << error;
    IndexedImage back;
    ASSERT_TRUE(ReadIndexedPng(path, back, error)) << error;
    std::filesystem::remove(path);
    EXPECT_EQ(image.width, back.width);
    EXPECT_EQ(image.height, back.height);
    EXPECT_EQ(image.pixels, back.pixels);
    EXPECT_EQ(image.palette, back.palette);
    EXPECT_FALSE(ReadIndexedPng(path, back, error));
}

}  // namespace
}  // namespace dorven::golden
