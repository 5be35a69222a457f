#include "tools/memory_image.hpp"

#include "tools/file_bytes.hpp"
#include "tools/line_image.hpp"
#include "tools/stroke_font.hpp"
#include "tools/tool_error.hpp"

namespace dorven::tools {

namespace {

Placement At(const RegionPlace& place, std::vector<uint8_t> bytes) {
    Placement p;
    p.name = place.name;
    p.offset = place.offset;
    p.limit = place.limit;
    p.bytes = std::move(bytes);
    return p;
}

std::string Bytes(size_t first, size_t end) {
    return "bytes " + std::to_string(first) + ".." + std::to_string(end - 1);
}

std::string Describe(const Placement& p, const UsedBytes& u) {
    size_t first = p.offset + u.first, end = p.offset + u.end;
    std::string text = "the " + p.name;
    if (!u.what.empty()) text += " (" + u.what + ")";
    text += " at " + Bytes(first, end);
    if (first % 2 == 0) text += ", elements " + std::to_string(first / 2) + ".." + std::to_string((end - 1) / 2);
    return text;
}

Placement CheckedLineImage(const RegionPlace& place, std::vector<uint8_t> bytes, bool twoPlanes) {
    DecodedLineImage image;
    try {
        image = DecodeLineImage(bytes);
    } catch (const InputError& e) {
        throw InputError(std::string("the ") + place.name + " is not a valid horizontal-line image: " + e.what());
    }
    if (twoPlanes) {
        for (int y = 0; y < image.picture.height; ++y)
            for (int x = 0; x < image.picture.width; ++x)
                if (image.picture.at(x, y) > 3)
                    throw InputError(std::string("the ") + place.name + " uses colour " +
                                     std::to_string(image.picture.at(x, y)) + " at " + std::to_string(x) + "," +
                                     std::to_string(y) + "; only colours 0..3 (the blue and green planes) may be used");
    }
    Placement p = At(place, std::move(bytes));
    p.used.push_back({0, p.bytes.size(), ""});
    return p;
}

}  // namespace

Placement TestImagePlacement(std::vector<uint8_t> bytes) {
    return CheckedLineImage(kTestImagePlace, std::move(bytes), true);
}

Placement LogoPlacement(std::vector<uint8_t> bytes) { return CheckedLineImage(kLogoPlace, std::move(bytes), false); }

Placement StrokeFontPlacement(std::vector<uint8_t> bytes) {
    DecodedStrokeFont font;
    try {
        font = DecodeStrokeFont(bytes);
    } catch (const InputError& e) {
        throw InputError(std::string("the stroke font is damaged: ") + e.what());
    }
    Placement p = At(kStrokeFontPlace, std::move(bytes));
    p.used.push_back({0, 512, "offset table"});
    for (const StrokeRecordPlace& r : font.records) {
        int code = 0;
        while (font.font.glyphOf[size_t(code)] != r.glyph) ++code;
        p.used.push_back(
            {size_t(r.first) * 2, size_t(r.first + r.words) * 2, "record of code " + std::to_string(code)});
    }
    return p;
}

Placement FigurePlacement(std::vector<uint8_t> bytes) {
    if (bytes.size() != kFigureBytes)
        throw InputError("the figure is a start point and ten moves (44 bytes), not " + std::to_string(bytes.size()) +
                         " bytes");
    return At(kFigurePlace, std::move(bytes));
}

Placement DemoFontPlacement(std::vector<uint8_t> bytes) {
    if (bytes.size() > kDemoFontPlace.limit - kDemoFontPlace.offset) return At(kDemoFontPlace, std::move(bytes));
    if (bytes.size() != data_buffer::kDemoFontBytes)
        throw InputError("the demo font is 256 glyphs of 14 bytes (" + std::to_string(data_buffer::kDemoFontBytes) +
                         " bytes), not " + std::to_string(bytes.size()) + " bytes");
    return At(kDemoFontPlace, std::move(bytes));
}

std::vector<uint8_t> BuildMemoryImage(const std::vector<Placement>& placements, uint16_t segment, uint16_t offset) {
    struct Owner {
        int placement = -1;
        size_t used = 0;
    };
    size_t end = 0;
    for (const Placement& p : placements) {
        size_t last = p.offset + p.bytes.size();
        if (last > p.limit)
            throw InputError("the " + p.name + " is " + std::to_string(p.bytes.size()) +
                             " bytes and does not fit its place, " + Bytes(p.offset, p.limit) + " (" +
                             std::to_string(p.limit - p.offset) + " bytes)");
        end = std::max(end, last);
    }
    if (end > kDataBufferBytes)
        throw InputError("the data would be " + std::to_string(end) + " bytes, more than the " +
                         std::to_string(kDataBufferBytes) + " bytes of the data buffer");

    std::vector<uint8_t> data(end, 0);
    std::vector<Owner> owner(end);
    for (size_t i = 0; i < placements.size(); ++i) {
        const Placement& p = placements[i];
        std::vector<UsedBytes> used = p.used;
        if (used.empty()) used.push_back({0, p.bytes.size(), ""});
        for (size_t u = 0; u < used.size(); ++u) {
            for (size_t b = used[u].first; b < used[u].end && b < p.bytes.size(); ++b) {
                Owner& o = owner[p.offset + b];
                if (o.placement >= 0) {
                    const Placement& other = placements[size_t(o.placement)];
                    const UsedBytes& otherUsed =
                        other.used.empty() ? UsedBytes{0, other.bytes.size(), ""} : other.used[o.used];
                    throw InputError(Describe(p, used[u]) + " overlaps " + Describe(other, otherUsed));
                }
                o = {int(i), u};
                data[p.offset + b] = p.bytes[b];
            }
        }
    }
    std::vector<uint8_t> file;
    file.push_back(kMemoryImageMarker);
    PutWord(file, segment);
    PutWord(file, offset);
    PutWord(file, int(data.size()));
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

MemoryImage ReadMemoryImage(const std::vector<uint8_t>& file) {
    if (file.size() < kMemoryImageHeader || file[0] != kMemoryImageMarker)
        throw InputError("not a memory-image file (no FDh marker and 7-byte header)");
    MemoryImage image;
    image.segment = uint16_t(GetUWord(file, 1));
    image.offset = uint16_t(GetUWord(file, 3));
    size_t length = size_t(GetUWord(file, 5));
    if (file.size() - kMemoryImageHeader < length)
        throw InputError("the header promises " + std::to_string(length) + " data bytes; the file holds " +
                         std::to_string(file.size() - kMemoryImageHeader));
    image.data.assign(file.begin() + kMemoryImageHeader, file.begin() + long(kMemoryImageHeader + length));
    return image;
}

}  // namespace dorven::tools
