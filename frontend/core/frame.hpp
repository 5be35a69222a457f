// One displayed frame: the mode's own pixels as palette indices (colour
// 0..15), the way both front ends and the snapshots see the screen.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/machine.hpp"

namespace dorven::frontend {

struct Frame {
    int mode = 0;
    int width = 640;
    int height = 350;
    std::vector<uint8_t> pixels;   // width * height palette indices
};

// Graphics modes from the planes; text mode 0 as 80 x 25 cells of the 8 x 16
// ROM font (640 x 400), attribute colours, no blinking.
void RenderFrame(platform::Machine& machine, Frame& frame);

// The 16 EGA colours as 0xRRGGBB.
const std::array<uint32_t, 16>& EgaPalette();

// Height of one pixel relative to its width on a 4:3 monitor (1.37 for 350
// lines, 2.4 for 200, 1.0 for 480, 1.2 for text's 400).
double PixelAspect(int width, int height);

}  // namespace dorven::frontend
