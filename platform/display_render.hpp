/// @file display_render.hpp
/// @brief What the monitor shows, as palette indices: one frame at the mode's
/// own resolution, the way every front end, the snapshots and the library's
/// pictures see the screen.
///
/// Graphics modes come from the planes (Adapter::renderGraphics); the text
/// screen is drawn here, beside it. The 32-bit pixels of a window or a
/// canvas are frame_convert.hpp.
#pragma once

#include <cstdint>
#include <vector>

namespace dorven::platform {

class Machine;

/// The screen as the monitor shows it: one palette index (colour 0..15) a
/// pixel, rows from the top.
struct Frame {
    int mode = 0;                 ///< the screen mode shown, 0 for text
    int width = 640;              ///< in pixels
    int height = 350;             ///< in pixels
    std::vector<uint8_t> pixels;  ///< width * height palette indices
};

/// Renders what the monitor shows now: a graphics mode from the planes at
/// its own resolution (mode 10 from planes 0 and 2, mode 11 from plane 0),
/// text mode 0 and the DOS screen before the first mode set as 80 x 25
/// cells of the 8 x 16 ROM font (640 x 400), attribute colours, no blinking.
/// @param machine the machine
/// @param frame filled with the mode, size and pixels
void RenderFrame(const Machine& machine, Frame& frame);

/// The text screen alone, whatever the mode.
/// @param machine the machine
/// @param frame filled with 640 x 400 pixels
void RenderTextScreen(const Machine& machine, Frame& frame);

}  // namespace dorven::platform
