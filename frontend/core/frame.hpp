// One displayed frame: the mode's own pixels as palette indices (colour
// 0..15), the way both front ends and the snapshots see the screen. It is
// the library's own picture, so front ends and library users see the same.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "lib/dorven.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

using Frame = lib::ScreenPicture;

// Graphics modes from the planes; text mode 0 as 80 x 25 cells of the 8 x 16
// ROM font (640 x 400), attribute colours, no blinking.
inline void RenderFrame(const platform::Machine& machine, Frame& frame) { lib::RenderScreen(machine, frame); }

// The 16 EGA colours as 0xRRGGBB.
const std::array<uint32_t, 16>& EgaPalette();

// Height of one pixel relative to its width on a 4:3 monitor (1.37 for 350
// lines, 2.4 for 200, 1.0 for 480, 1.2 for text's 400).
inline double PixelAspect(int width, int height) { return lib::PixelAspect(width, height); }

}  // namespace dorven::frontend
