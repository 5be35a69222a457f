#include "frontend/files/four_by_three.hpp"

#include <algorithm>

namespace dorven::frontend {

platform::Frame FourByThree(const platform::Frame& frame) {
    platform::Frame square;
    square.mode = frame.mode;
    square.width = frame.width;
    square.height = frame.width * 3 / 4;
    square.pixels.resize(size_t(square.width) * size_t(square.height));
    if (frame.height <= 0) return square;
    for (int y = 0; y < square.height; ++y) {
        const int from = std::min(frame.height - 1, y * frame.height / square.height);
        std::copy_n(&frame.pixels[size_t(from) * size_t(frame.width)], frame.width,
                    &square.pixels[size_t(y) * size_t(square.width)]);
    }
    return square;
}

}  // namespace dorven::frontend
