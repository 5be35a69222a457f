// The frame into a window surface of 32-bit pixels, enlarged by nearest
// sampling into the picture rectangle, painting only the rows that changed
// since the last paint. Where the processor draws the window, this is what
// keeps an animation cheap: the rows a frame did not touch are neither
// scaled nor sent to the display. Pure arithmetic on pixel buffers, no SDL.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/window/view_geometry.hpp"

namespace dorven::frontend {

struct PaintTarget {
    uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    int w = 0, h = 0;
};

class PartialPainter {
public:
    // Paints `frame` (frameW x frameH, rows of frameW pixels) into `rect` of
    // the target, cut at its edges. With `full`, or when the frame's size,
    // the rectangle or the target's size changed, the whole target (black
    // around the picture); else the rows of the frame that differ from the
    // last one painted. Returns the target's rectangles that changed, in
    // order from the top; none when nothing did.
    std::vector<ViewRect> paint(const uint32_t* frame, int frameW, int frameH, const ViewRect& rect,
                                const PaintTarget& target, bool full);

    // At most this many bands a paint: more are sent as one.
    static constexpr int kMostBands = 8;

private:
    void paintRows(const uint32_t* frame, int fy0, int fy1, const PaintTarget& t, ViewRect& band) const;

    std::vector<uint32_t> last_;
    int lastW_ = 0, lastH_ = 0, targetW_ = 0, targetH_ = 0;
    ViewRect rect_;
    std::vector<int> xMap_;  // for each target column of the picture: the frame's column
};

}  // namespace dorven::frontend
