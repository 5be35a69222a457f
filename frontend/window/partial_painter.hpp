// The frame into a window surface of 32-bit pixels, enlarged sharply into
// the picture rectangle (by the largest whole multiple, then smoothly the
// rest, so every pixel of the frame is as wide as the next: only where two
// of them meet does a target pixel blend them), painting only what changed since the last paint: the rows, and of
// them the columns. Where the processor draws the picture, this is what
// keeps an animation cheap: what a frame did not touch is neither scaled nor
// sent to the display. Pure arithmetic on pixel buffers, no SDL.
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
    // last one painted, across the columns that differ. Returns the
    // target's rectangles that changed, in order from the top; none when
    // nothing did.
    std::vector<ViewRect> paint(const uint32_t* frame, int frameW, int frameH, const ViewRect& rect,
                                const PaintTarget& target, bool full);

    // At most this many bands a paint: more are sent as one.
    static constexpr int kMostBands = 8;

    // One axis of the enlargement: target pixel t shows source pixel
    // `from`, blended with `to` by weight / 256.
    struct Sample {
        int from = 0, to = 0, weight = 0;
    };
    static std::vector<Sample> SharpSamples(int source, int size);

private:
    // Frame rows fy0 .. fy1 - 1 and columns fx0 .. fx1 - 1, where the target shows them.
    struct Span {
        int fy0, fy1, fx0, fx1;
    };
    void paintSpan(const uint32_t* frame, const Span& span, const PaintTarget& t, ViewRect& band);
    // Whether the layout differs from the last paint's (then taken).
    bool relayout(int frameW, int frameH, const ViewRect& rect, const PaintTarget& t);
    // All of the target, black around the picture.
    std::vector<ViewRect> paintAll(const uint32_t* frame, const PaintTarget& t);
    void scaleRow(const uint32_t* in, int x0, int x1, std::vector<uint32_t>& out) const;

    std::vector<uint32_t> last_;
    int lastW_ = 0, lastH_ = 0, targetW_ = 0, targetH_ = 0;
    ViewRect rect_;
    std::vector<Sample> xMap_, yMap_;  // for each target column and row of the picture
    std::vector<uint32_t> rowA_, rowB_;
};

}  // namespace dorven::frontend
