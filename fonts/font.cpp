/*
 * Reads and writes single pixels in the packed glyph bits, resizes a font and searches its Unicode
 * entries. The pixel methods check no bounds, so index, x and y must lie inside the font.
 * setGlyphCount keeps the per-glyph arrays the same length.
 */
#include "fonts/font.hpp"

#include <algorithm>

namespace dorven::fonts {

bool Font::pixel(size_t index, int x, int y) const {
    const uint8_t b = bits[index * glyphBytes() + size_t(y) * size_t(rowBytes()) + size_t(x / 8)];
    return (b >> (7 - x % 8)) & 1;
}

void Font::setPixel(size_t index, int x, int y, bool on) {
    uint8_t& b = bits[index * glyphBytes() + size_t(y) * size_t(rowBytes()) + size_t(x / 8)];
    // For x = 10 the byte is the row's second and the mask is 80h >> 2 = 20h.
    const uint8_t mask = uint8_t(0x80 >> (x % 8));
    b = on ? uint8_t(b | mask) : uint8_t(b & ~mask);
}

void Font::setGlyphCount(size_t count) {
    bits.resize(count * glyphBytes(), 0);
    unicode.resize(count);
    if (!codes.empty() && codes.size() < count) {
        // Codes {65, -1, 70} grown to five glyphs gain 71 and 72; if all are -1, the new ones
        // start at 0.
        int32_t next = *std::max_element(codes.begin(), codes.end());
        while (codes.size() < count) codes.push_back(++next < 0 ? next = 0 : next);
    }
    if (!codes.empty()) codes.resize(count);
    if (!bdf.glyphNames.empty()) bdf.glyphNames.resize(count);
    if (!bdf.glyphText.empty()) bdf.glyphText.resize(count);
    if (!bdf.glyphBefore.empty()) bdf.glyphBefore.resize(count);
}

long Font::find(char32_t c) const {
    for (size_t g = 0; g < unicode.size(); ++g)
        if (std::find(unicode[g].values.begin(), unicode[g].values.end(), c) != unicode[g].values.end()) return long(g);
    return -1;
}

Font MakeBlankFont(int width, int height, size_t count, FontFormat origin) {
    Font f;
    f.width = width;
    f.height = height;
    f.origin = origin;
    // Width and height must be set by now, as the size of bits comes from them.
    f.setGlyphCount(count);
    return f;
}

}  // namespace dorven::fonts
