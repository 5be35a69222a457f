#include "frontend/files/snapshot_png.hpp"

#include <numeric>

#include "png/indexed_png.hpp"

namespace dorven::frontend {

bool WritePng(const Frame& frame, const std::string& path, bool aspectChunk, std::string& error) {
    png::IndexedPicture picture;
    picture.width = frame.width;
    picture.height = frame.height;
    picture.pixels = frame.pixels;
    picture.palette = EgaPalette();
    if (aspectChunk && frame.width > 0 && frame.height > 0) {
        // Pixels per unit across and down, in the ratio of a pixel's height
        // to its width on the 4:3 monitor.
        const uint32_t across = uint32_t(3 * frame.width), down = uint32_t(4 * frame.height);
        const uint32_t g = std::gcd(across, down);
        picture.pixelsAcross = across / g;
        picture.pixelsDown = down / g;
    }
    return png::WriteIndexedPng(path, picture, error);
}

}  // namespace dorven::frontend
