// The picture on the page's canvas, at the canvas's own pixels: the frame is
// enlarged here (PartialPainter: sharply, and only where it changed) and put
// on the canvas as it is, so the browser neither scales it nor draws more of
// it again than changed. When the browser did the enlarging, it rescaled
// the whole visible canvas at every frame, the better part of the page's
// cost at large sizes.
//
// One for the page, not one per console: after the program has ended, the
// picture is still drawn again at each new size.
#pragma once

#include <cstdint>
#include <vector>

#include "frontend/core/partial_painter.hpp"

namespace dorven::frontend {

class PagePicture {
public:
    static PagePicture& Page();

    // The frame's pixels, w x h words of R, G, B, A bytes (the canvas's
    // order), for the console to write the rows that changed into; its
    // contents stay from one frame to the next while the size does.
    uint32_t* frame(int w, int h);
    // The frame onto the canvas at the size the page gave it: `changed`, the
    // rectangle of the frame that changed since the last show (all of it at
    // a new size).
    void show(const ViewRect& changed);
    // All of it again: the canvas was given a new size (and is blank).
    void repaint();

private:
    void paint(const ViewRect* changed);

    std::vector<uint32_t> frame_;
    int frameW_ = 0, frameH_ = 0;
    std::vector<uint32_t> picture_;
    PartialPainter painter_;
};

}  // namespace dorven::frontend
