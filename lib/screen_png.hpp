/// @file screen_png.hpp
/// @brief The screen as an indexed-colour PNG file, through the package's one
/// PNG encoder: link dorven::dorven_png beside dorven::dorven_lib.
#pragma once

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
inline bool WritePng(const platform::Frame& picture, const std::string& path, std::string& error,
                     bool aspectChunk = true) {
    png::IndexedPicture out;
    out.width = picture.width;
    out.height = picture.height;
    out.pixels = picture.pixels;
    out.palette = platform::kEgaColours;
    if (aspectChunk) {
        const platform::PixelsPerUnit shape = platform::PixelShape(picture.width, picture.height);
        out.pixelsAcross = shape.across;
        out.pixelsDown = shape.down;
    }
    return png::WriteIndexedPng(path, out, error);
}

/// Renders the screen (platform::RenderFrame) and writes it as a PNG with
/// the aspect chunk.
/// @param m the machine
/// @param path the file written
/// @param error the reason when it fails
/// @return false when the file cannot be written
inline bool WriteScreenPng(const Machine& m, const std::string& path, std::string& error) {
    platform::Frame picture;
    platform::RenderFrame(m, picture);
    return WritePng(picture, path, error);
}

}  // namespace dorven::lib
