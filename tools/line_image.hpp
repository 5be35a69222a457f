// Horizontal-line images (formats/line_image_layout.hpp): the header and
// the run groups of the shared run encoder.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/picture.hpp"

namespace dorven::tools {

struct LineImageHeader {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::optional<uint8_t> transparent;  // the colour DIMAGE leaves undrawn
};

// Encodes the whole picture; x2 and y2 follow from x1, y1 and its size.
std::vector<uint8_t> EncodeLineImage(const Picture& picture, int x1 = 0, int y1 = 0,
                                     std::optional<uint8_t> transparent = std::nullopt);

struct DecodedLineImage {
    LineImageHeader header;
    Picture picture;
    size_t runs = 0;
    size_t bytes = 0;  // line_image::ImageBytes(runs): where the image ends
};

// Decodes an image that starts at byte 0 of `data` (bytes after its end are
// allowed: the image does not store its length). Throws InputError when the
// runs do not cover every row exactly or the data ends too soon.
DecodedLineImage DecodeLineImage(const std::vector<uint8_t>& data);

}  // namespace dorven::tools
