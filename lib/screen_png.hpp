/// @file screen_png.hpp
/// @brief The screen as an indexed-colour PNG file, through the package's one
/// PNG encoder: link dorven::dorven_png beside dorven::dorven_lib.
#pragma once

#include <numeric>
#include <string>

#include "lib/dorven.hpp"
#include "png/indexed_png.hpp"

namespace dorven::lib {

/// Writes a picture as an indexed-colour PNG (palette index = colour).
/// @param picture the picture
/// @param path the file written
/// @param error the reason when it fails
/// @param aspectChunk true to add a pHYs chunk with the pixel's shape on a
///        4:3 monitor (viewers that honour it show the picture as the monitor did)
/// @return false when the picture is empty or the file cannot be written
inline bool WritePng(const ScreenPicture& picture, const std::string& path, std::string& error,
                     bool aspectChunk = true) {
    png::IndexedPicture out;
    out.width = picture.width;
    out.height = picture.height;
    out.pixels = picture.pixels;
    out.palette = std::span<const uint32_t>(EgaColours(), 16);
    if (aspectChunk && picture.width > 0 && picture.height > 0) {
        const uint32_t across = uint32_t(3 * picture.width), down = uint32_t(4 * picture.height);
        const uint32_t g = std::gcd(across, down);
        out.pixelsAcross = across / g;
        out.pixelsDown = down / g;
    }
    return png::WriteIndexedPng(path, out, error);
}

/// Renders the screen (RenderScreen) and writes it as a PNG with the aspect
/// chunk.
/// @param m the machine
/// @param path the file written
/// @param error the reason when it fails
/// @return false when the file cannot be written
inline bool WriteScreenPng(const Machine& m, const std::string& path, std::string& error) {
    ScreenPicture picture;
    RenderScreen(m, picture);
    return WritePng(picture, path, error);
}

}  // namespace dorven::lib
