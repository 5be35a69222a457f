#include "tools/line_image.hpp"

#include <string>

#include "formats/line_image_layout.hpp"
#include "formats/run_encoder.hpp"
#include "tools/file_bytes.hpp"
#include "tools/tool_error.hpp"

namespace dorven::tools {

namespace layout = formats::line_image;

std::vector<uint8_t> EncodeLineImage(const Picture& picture, int x1, int y1, std::optional<uint8_t> transparent) {
    if (picture.width < 1 || picture.height < 1) throw InputError("empty picture");
    int x2 = x1 + picture.width - 1, y2 = y1 + picture.height - 1;
    if (x1 < 0 || y1 < 0 || x2 > 32767 || y2 > 32767) throw InputError("corners out of range");
    std::vector<uint8_t> out;
    PutWord(out, x1);  // the header's fields in their order
    PutWord(out, y1);
    PutWord(out, x2);
    PutWord(out, y2);
    out.push_back(transparent ? 1 : 0);
    out.push_back(transparent ? *transparent : 0);
    out.insert(out.end(), layout::kReservedBytes, 0);
    formats::RunEncoder encoder;
    for (int y = 0; y < picture.height; ++y) {
        encoder.beginRow();
        for (int x = 0; x < picture.width; ++x) encoder.add(picture.at(x, y));
    }
    std::vector<uint8_t> groups = encoder.finish();
    out.insert(out.end(), groups.begin(), groups.end());
    return out;
}

DecodedLineImage DecodeLineImage(const std::vector<uint8_t>& data) {
    if (data.size() < layout::kHeaderBytes)
        throw InputError("too short for a horizontal-line image header (" + std::to_string(layout::kHeaderBytes) +
                         " bytes)");
    DecodedLineImage image;
    LineImageHeader& h = image.header;
    h.x1 = GetWord(data, layout::kX1);
    h.y1 = GetWord(data, layout::kY1);
    h.x2 = GetWord(data, layout::kX2);
    h.y2 = GetWord(data, layout::kY2);
    if (data[layout::kTransparentFlag] != 0) h.transparent = data[layout::kTransparentColour];
    int width = h.x2 - h.x1 + 1, height = h.y2 - h.y1 + 1;
    if (width < 1 || height < 1 || width > 4096 || height > 4096)
        throw InputError("corners (" + std::to_string(h.x1) + "," + std::to_string(h.y1) + ")-(" +
                         std::to_string(h.x2) + "," + std::to_string(h.y2) + ") give no usable size");
    image.picture = Picture(width, height);

    size_t at = layout::kHeaderBytes;
    int x = 0, y = 0;
    bool second = false;
    while (y < height) {
        if (at + layout::kGroupBytes > data.size())
            throw InputError("runs end at row " + std::to_string(y) + ", column " + std::to_string(x) +
                             " before the image is complete");
        int length = second ? data[at + 2] : data[at];
        uint8_t colour = second ? (data[at + 1] & 0x0F) : uint8_t(data[at + 1] >> 4);
        if (length == 0)
            throw InputError("run " + std::to_string(image.runs) + " (row " + std::to_string(y) + ") has length 0");
        if (x + length > width)
            throw InputError("run " + std::to_string(image.runs) + " crosses the end of row " + std::to_string(y) +
                             " (" + std::to_string(x) + " + " + std::to_string(length) + " > width " +
                             std::to_string(width) + ")");
        for (int k = 0; k < length; ++k) image.picture.pixels[size_t(y) * width + x + k] = colour;
        x += length;
        ++image.runs;
        if (x == width) {
            x = 0;
            ++y;
        }
        if (second) at += layout::kGroupBytes;
        second = !second;
    }
    image.bytes = layout::ImageBytes(image.runs);
    return image;
}

}  // namespace dorven::tools
