/// @file pixel_aspect.hpp
/// @brief The shape of a pixel on the 4:3 monitor the modes were made for.
///
/// Every mode filled the same 4:3 screen, so a pixel of a `width` x `height`
/// picture is 3 * width : 4 * height as high as it is wide. Written once here
/// for the window, the snapshots, the library's PNG files and the recordings.
#pragma once

#include <cstdint>
#include <numeric>

namespace dorven::platform {

/// Height of one pixel relative to its width on a 4:3 monitor: 1.37 for
/// 640 x 350, 2.4 for 640 x 200, 1.0 for 640 x 480, 1.2 for text's 400 lines.
/// @param width,height the picture's size in pixels
/// @return the ratio, 1.0 for an empty picture
inline double PixelAspect(int width, int height) {
    if (width <= 0 || height <= 0) return 1.0;
    return (3.0 * width) / (4.0 * height);
}

/// The same shape in whole numbers, as a PNG's pHYs chunk gives it: pixels
/// per unit across and down, in lowest terms (48:35 for 640 x 350).
struct PixelsPerUnit {
    uint32_t across = 0;  ///< pixels per unit across; 0 with `down` 0: no shape
    uint32_t down = 0;    ///< pixels per unit down
};

/// The pixel's shape on the 4:3 monitor as pixels per unit.
/// @param width,height the picture's size in pixels
/// @return across : down = PixelAspect(width, height); 0 : 0 for an empty picture
inline PixelsPerUnit PixelShape(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const uint32_t across = 3 * uint32_t(width), down = 4 * uint32_t(height);
    const uint32_t g = std::gcd(across, down);
    return {across / g, down / g};
}

}  // namespace dorven::platform
