// Frames for the front ends: the palette and the pixel aspect. The frame
// itself and its rendering are the machine's (platform/display_render.hpp).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "lib/dorven.hpp"
#include "platform/display_render.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

using platform::Frame;
using platform::RenderFrame;

// The 16 EGA colours as 0xRRGGBB.
const std::array<uint32_t, 16>& EgaPalette();

// Height of one pixel relative to its width on a 4:3 monitor (1.37 for 350
// lines, 2.4 for 200, 1.0 for 480, 1.2 for text's 400).
inline double PixelAspect(int width, int height) { return lib::PixelAspect(width, height); }

}  // namespace dorven::frontend
