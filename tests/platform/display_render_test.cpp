// Frames as the monitor shows them: graphics modes from the planes by the
// display rules, the text screen from its cells and the ROM font.
#include "platform/display_render.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "platform/address_space.hpp"
#include "platform/bios.hpp"
#include "platform/display_modes.hpp"
#include "platform/machine.hpp"

namespace dorven::platform {
namespace {

// Pixel x of row 0 gets plane value x & 15: every value once per 16 pixels.
TEST(DisplayRender, EveryPlaneValueShowsAsTheModesRuleSays) {
    Machine m;
    for (int mode : {8, 9, 10, 11, 12}) {
        SCOPED_TRACE(mode);
        m.host.SetScreenMode(mode);
        for (int x = 0; x < 640; ++x) m.adapter.setPixel(x, 0, x & 15);
        Frame f;
        RenderFrame(m, f);
        for (int x = 0; x < 640; ++x) ASSERT_EQ(f.pixels[size_t(x)], ShownColour(mode, x & 15)) << x;
    }
    // The monochrome rules themselves: mode 10 video (plane 0) and intensity
    // (plane 2), mode 11 plane 0 alone.
    EXPECT_EQ(ShownColour(10, 0b0001), 7);
    EXPECT_EQ(ShownColour(10, 0b0100), 7);
    EXPECT_EQ(ShownColour(10, 0b0101), 15);
    EXPECT_EQ(ShownColour(10, 0b1010), 0);
    EXPECT_EQ(ShownColour(11, 0b1110), 0);
    EXPECT_EQ(ShownColour(11, 0b0001), 15);
    // A host colour lights planes that show it: bright in mode 10 is 15.
    EXPECT_EQ(ShownColour(10, PlanesOfColour(10, 3)), 15);
    EXPECT_EQ(ShownColour(11, PlanesOfColour(11, 1)), 15);
}

TEST(DisplayRender, GraphicsModesAtTheirOwnResolution) {
    Machine m;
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
TEST(DisplayRender, TextModeFromCellsAndTheRomFont) {
    Machine m;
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
    const uint32_t font = AddressSpace::linear(Bios::kRomSegment, Bios::kFont16Offset);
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
TEST(DisplayRender, BeforeAnyModeTheTextScreen) {
    Machine m;
    Frame f;
    RenderFrame(m, f);
    EXPECT_EQ(f.mode, 0);
    EXPECT_EQ(f.height, 400);
}

}  // namespace
}  // namespace dorven::platform
