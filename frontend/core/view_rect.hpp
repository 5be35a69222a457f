// A rectangle of output pixels: where the picture goes in a window or on the
// page's canvas, and what of it a paint changed.
#pragma once

namespace dorven::frontend {

struct ViewRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const ViewRect&) const = default;
};

}  // namespace dorven::frontend
