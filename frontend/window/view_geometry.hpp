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

// With strict scaling: whole multiples only, sx across and sy down, centred.
ViewRect StrictRect(int outW, int outH, int frameW, int frameH, bool aspect);

// The whole multiples for strict scaling: of the pairs that fit in outW x
// outH, those whose picture comes within a tenth of the closest to the
// picture's shape (4:3, or square pixels), the largest. At least 1 x 1 (cut
// off when even that does not fit); never 1 x where 2 x fits as well.
void StrictFactors(int outW, int outH, int frameW, int frameH, bool aspect, int& sx, int& sy);

// The rectangle the picture is drawn into: StrictRect with strict scaling,
// else AspectRect. The pointer is mapped through the same one.
ViewRect PictureRect(int outW, int outH, int frameW, int frameH, bool aspect, bool strict);

// A point of the output on the picture, in the pointer's units: the picture
// spans limitW x limitH of them (the mode's pixels; 640 x 200 on a text
// screen), each window pixel taken at its centre. Outside the picture (the
// bars, or past the window's edge while a button is held) `inside` is false
// and the place is the nearest edge's.
struct PicturePoint {
    int x = 0, y = 0;
    bool inside = false;
    bool operator==(const PicturePoint&) const = default;
};
PicturePoint PointOnPicture(const ViewRect& picture, int limitW, int limitH, int px, int py);

// The window's size at the start: `scale` times the picture (640 x 480 with
// the aspect, else the frame), one scale step smaller at a time until it fits within fitW x
// fitH when those are known (> 0), never below scale 1. With `strict`, tall
// enough for the whole multiple down that comes nearest the pixel's height
// (1280 x 1050 for 640 x 350 at 2) where that fits.
void InitialWindowSize(int frameW, int frameH, int scale, bool aspect, int fitW, int fitH, int& w, int& h,
                       bool strict = false);

}  // namespace dorven::frontend
