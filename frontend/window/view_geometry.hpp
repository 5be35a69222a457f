// Where the picture goes in the window: the 4:3 shape of the monitor (or
// square pixels with --no-aspect), as large as fits, centred, with black bars
// where the window's shape differs. Pure arithmetic, no SDL.
#pragma once

namespace dorven::frontend {

struct ViewRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ViewRect&) const = default;
};

// The picture's shape: 4:3 with the aspect on, else the frame's own pixels.
void PictureShape(int frameW, int frameH, bool aspect, int& num, int& den);

// The largest rectangle of the picture's shape inside an output of outW x
// outH pixels, centred. Empty when the output or the frame is.
ViewRect AspectRect(int outW, int outH, int frameW, int frameH, bool aspect);

// The whole multiples of the frame that first cover the rectangle in each
// direction, so that a smooth scale from there only ever shrinks a little and
// the pixels stay sharp. At least 1; kept within maxW x maxH (0: no limit).
void UpscaleFactors(const ViewRect& rect, int frameW, int frameH, int maxW, int maxH, int& sx, int& sy);

// With strict scaling: whole multiples only, n across and the nearest whole
// multiple to n times the pixel's height down (1 with square pixels), the
// largest n that fits (at least 1), centred.
ViewRect StrictRect(int outW, int outH, int frameW, int frameH, bool aspect);

// The window's size at the start: `scale` times the picture (640 x 480 with
// the aspect, else the frame), one scale step smaller at a time until it fits within fitW x
// fitH when those are known (> 0), never below scale 1.
void InitialWindowSize(int frameW, int frameH, int scale, bool aspect, int fitW, int fitH, int& w, int& h);

}  // namespace dorven::frontend
