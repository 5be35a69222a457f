// The front ends' palette and pixel aspect.
#include "frontend/core/frame.hpp"

#include <gtest/gtest.h>

namespace dorven::frontend {
namespace {

TEST(Frame, EgaPalette) {
    const auto& p = EgaPalette();
    EXPECT_EQ(p[0], 0x000000u);
    EXPECT_EQ(p[1], 0x0000AAu);
    EXPECT_EQ(p[6], 0xAA5500u);  // brown, not dark yellow
    EXPECT_EQ(p[7], 0xAAAAAAu);
    EXPECT_EQ(p[8], 0x555555u);
    EXPECT_EQ(p[14], 0xFFFF55u);
    EXPECT_EQ(p[15], 0xFFFFFFu);
}

TEST(Frame, PixelAspectOfA43Monitor) {
    EXPECT_NEAR(PixelAspect(640, 350), 1.3714, 1e-4);
    EXPECT_DOUBLE_EQ(PixelAspect(640, 200), 2.4);
    EXPECT_DOUBLE_EQ(PixelAspect(640, 480), 1.0);
    EXPECT_DOUBLE_EQ(PixelAspect(640, 400), 1.2);
}

}  // namespace
}  // namespace dorven::frontend
