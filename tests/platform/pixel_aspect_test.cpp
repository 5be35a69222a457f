// The pixel's shape on the 4:3 monitor, as a ratio and in the pHYs chunk's
// whole numbers, and the colours the pictures are shown in.
#include "platform/pixel_aspect.hpp"

#include <gtest/gtest.h>

#include "platform/ega_palette.hpp"

namespace dorven::platform {
namespace {

TEST(PixelAspect, OfEachModeOnA43Monitor) {
    struct Case {
        int width, height;
        double aspect;
        uint32_t across, down;
    };
    const Case cases[] = {
        {640, 350, 48.0 / 35.0, 48, 35},  // modes 9 and 10
        {640, 200, 2.4, 12, 5},           // mode 8
        {640, 480, 1.0, 1, 1},            // modes 11 and 12
        {640, 400, 1.2, 6, 5},            // text
        {37, 5, 111.0 / 20.0, 111, 20},   // nothing to cancel
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(PixelAspect(c.width, c.height), c.aspect) << c.width << "x" << c.height;
        const PixelsPerUnit shape = PixelShape(c.width, c.height);
        EXPECT_EQ(shape.across, c.across) << c.width << "x" << c.height;
        EXPECT_EQ(shape.down, c.down) << c.width << "x" << c.height;
    }
}

TEST(PixelAspect, AnEmptyPictureHasNoShape) {
    for (const auto& [w, h] : {std::pair{0, 350}, std::pair{640, 0}, std::pair{-1, 5}}) {
        EXPECT_EQ(PixelAspect(w, h), 1.0);
        EXPECT_EQ(PixelShape(w, h).across, 0u);
        EXPECT_EQ(PixelShape(w, h).down, 0u);
    }
}

TEST(EgaPalette, TheSixteenColours) {
    EXPECT_EQ(kEgaColours[0], 0x000000u);
    EXPECT_EQ(kEgaColours[1], 0x0000AAu);
    EXPECT_EQ(kEgaColours[6], 0xAA5500u);  // brown, not dark yellow
    EXPECT_EQ(kEgaColours[7], 0xAAAAAAu);
    EXPECT_EQ(kEgaColours[8], 0x555555u);
    EXPECT_EQ(kEgaColours[14], 0xFFFF55u);
    EXPECT_EQ(kEgaColours[15], 0xFFFFFFu);
}

}  // namespace
}  // namespace dorven::platform
