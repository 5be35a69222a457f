// Frames as the monitor showed them, and the palette.
#include "frontend/core/frame.hpp"

#include <gtest/gtest.h>

#include "platform/address_space.hpp"
#include "platform/bios.hpp"

namespace dorven::frontend {
namespace {

TEST(Frame, EgaPalette) {
    const auto& p = EgaPalette();
    EXPECT_EQ(p[0], 0x000000u);
    EXPECT_EQ(p[1], 0x0000AAu);
    EXPECT_EQ(p[6], 0xAA5500u);   // brown, not dark yellow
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

TEST(Frame, GraphicsModesAtTheirOwnResolution) {
    platform::Machine m;
    for (int mode : {8, 9, 10, 11, 12}) {
        SCOPED_TRACE(mode);
        m.host.SetScreenMode(mode);
        m.adapter.setPixel(3, 1, 1);
        m.adapter.setPixel(639, 2, 5);
        Frame f;
        RenderFrame(m, f);
        EXPECT_EQ(f.mode, mode);
        EXPECT_EQ(f.width, 640);
        EXPECT_EQ(f.height, mode == 8 ? 200 : mode <= 10 ? 350 : 480);
        ASSERT_EQ(f.pixels.size(), size_t(f.width * f.height));
        std::vector<uint8_t> expected(f.pixels.size());
        m.adapter.renderGraphics(expected.data());
        EXPECT_EQ(f.pixels, expected);
        EXPECT_NE(f.pixels[640 + 3], 0);
    }
}

// The text screen is drawn from its cells with the 8 x 16 ROM font in memory.
TEST(Frame, TextModeFromCellsAndTheRomFont) {
    platform::Machine m;
    m.host.SetScreenMode(0);
    m.host.SetColors(14, 1);
    m.host.PrintText("A");
    Frame f;
    RenderFrame(m, f);
    EXPECT_EQ(f.mode, 0);
    EXPECT_EQ(f.width, 640);
    EXPECT_EQ(f.height, 400);
    ASSERT_EQ(f.pixels.size(), 640u * 400u);
    const uint8_t attribute = m.host.textAttribute(0, 0);
    ASSERT_EQ(m.host.textCharacter(0, 0), 'A');
    const uint32_t font = platform::AddressSpace::linear(platform::Bios::kRomSegment, platform::Bios::kFont16Offset);
    int on = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool bit = m.memory.peek(font + 'A' * 16 + uint32_t(y)) & (0x80 >> x);
            on += bit;
            EXPECT_EQ(f.pixels[size_t(y) * 640 + size_t(x)], bit ? (attribute & 15) : (attribute >> 4));
        }
    EXPECT_GT(on, 10);
    EXPECT_EQ(attribute & 15, 14);
}

// Before the program sets a mode the monitor shows the DOS text screen.
TEST(Frame, BeforeAnyModeTheTextScreen) {
    platform::Machine m;
    Frame f;
    RenderFrame(m, f);
    EXPECT_EQ(f.mode, 0);
    EXPECT_EQ(f.height, 400);
}

}  // namespace
}  // namespace dorven::frontend
