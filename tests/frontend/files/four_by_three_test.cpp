// The 4:3 picture beside a screenshot: rows repeated to square pixels.
#include "frontend/files/four_by_three.hpp"

#include <gtest/gtest.h>

namespace dorven::frontend {
namespace {

// Each row of the frame filled with its own number, so the rows the
// resampler picks show in the result.
platform::Frame NumberedRows(int width, int height) {
    platform::Frame f;
    f.mode = 16;
    f.width = width;
    f.height = height;
    f.pixels.resize(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) f.pixels[size_t(y) * size_t(width) + size_t(x)] = uint8_t(y);
    return f;
}

uint8_t Row(const platform::Frame& f, int y) { return f.pixels[size_t(y) * size_t(f.width)]; }

TEST(FourByThree, RepeatsRowsToSquarePixels) {
    const platform::Frame square = FourByThree(NumberedRows(640, 350));
    EXPECT_EQ(square.mode, 16);
    EXPECT_EQ(square.width, 640);
    ASSERT_EQ(square.height, 480);
    ASSERT_EQ(square.pixels.size(), 640u * 480u);
    // Nearest row above: y * 350 / 480.
    EXPECT_EQ(Row(square, 0), 0);
    EXPECT_EQ(Row(square, 1), 0);
    EXPECT_EQ(Row(square, 2), 1);
    EXPECT_EQ(Row(square, 479), 349 % 256);
    for (int y = 0; y < 480; ++y) {
        ASSERT_EQ(Row(square, y), uint8_t(y * 350 / 480)) << y;
        ASSERT_EQ(square.pixels[size_t(y) * 640 + 639], Row(square, y)) << y;  // the whole row
    }
}

TEST(FourByThree, A480LineFrameStaysAsItIs) {
    const platform::Frame frame = NumberedRows(640, 480);
    EXPECT_EQ(FourByThree(frame).pixels, frame.pixels);
    const platform::Frame low = FourByThree(NumberedRows(320, 200));
    EXPECT_EQ(low.height, 240);
    EXPECT_EQ(Row(low, 239), 199);
}

}  // namespace
}  // namespace dorven::frontend
