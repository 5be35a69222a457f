// What the monitor shows, as palette indices: one frame at the mode's own
// resolution, the way every front end and the snapshots see the screen.
// Graphics modes come from the planes (Adapter::renderGraphics); the text
// screen is drawn here, beside it. The 32-bit pixels of a window or a
// canvas are frame_convert.hpp.
#pragma once

#include <cstdint>
#include <vector>

namespace dorven::platform {

class Machine;

struct Frame {
    int mode = 0;
    int width = 640;
    int height = 350;
    std::vector<uint8_t> pixels;  // width * height palette indices
};

// Graphics modes from the planes; text mode 0 (and the DOS screen before the
// first mode set) as 80 x 25 cells of the 8 x 16 ROM font (640 x 400),
// attribute colours, no blinking.
void RenderFrame(const Machine& machine, Frame& frame);

// The text screen alone into `frame`.
void RenderTextScreen(const Machine& machine, Frame& frame);

}  // namespace dorven::platform
