// Reading the editor's sample line back from a frame: cell by cell against
// the glyphs it should show, and blank after them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fonts/font.hpp"
#include "programs/fonted/editor_layout.hpp"

namespace dorven::fonted::testing {

// "" when the line of the frame (`width` pixels across) shows `glyphs` (-1
// for a blank cell) from the left and nothing after them, up to the frame
// the line has while the selection is on it; else where it does not.
inline std::string SampleDifference(const std::vector<uint8_t>& pixels, int width, const EditorLayout& l,
                                    const fonts::Font& font, const std::vector<long>& glyphs) {
    auto lit = [&](int x, int y) { return pixels[size_t((l.sampleY + y) * width + x)] != 0; };
    const int right = std::min(637, l.sampleX + l.sampleGlyphs * font.width + 2);
    for (int x = l.sampleX; x <= right; ++x) {
        const size_t cell = size_t((x - l.sampleX) / font.width);
        const long glyph = cell < glyphs.size() ? glyphs[cell] : -1;
        for (int y = 0; y < font.height; ++y) {
            const bool want = glyph >= 0 && font.pixel(size_t(glyph), (x - l.sampleX) % font.width, y);
            if (lit(x, y) != want)
                return "cell " + std::to_string(cell) + " (glyph " + std::to_string(glyph) + ") at x " +
                       std::to_string(x) + ", row " + std::to_string(y) + (want ? ": not drawn" : ": drawn");
        }
    }
    return "";
}

// The glyphs of `text`'s characters in a font without codes or a Unicode
// table (a ROM font, raw, PSF without one): by position.
inline std::vector<long> ByPosition(const std::string& text, size_t cells) {
    std::vector<long> glyphs;
    for (char c : text.substr(0, cells)) glyphs.push_back(long(uint8_t(c)));
    return glyphs;
}

}  // namespace dorven::fonted::testing
