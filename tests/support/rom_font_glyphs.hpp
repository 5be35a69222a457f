// A ROM font's glyphs one at a time, for the tests of the built-in fonts and
// of the fonts loaded in their place.
#pragma once

#include <cstdint>
#include <vector>

#include "codepage/rom_font.hpp"

namespace dorven::test_support {

// The rows of the glyph for `code`.
inline std::vector<uint8_t> Glyph(const codepage::RomFont& f, int code) {
    return {f.glyphs.begin() + code * f.height, f.glyphs.begin() + (code + 1) * f.height};
}

// No pixel set in any row.
inline bool Blank(const std::vector<uint8_t>& g) {
    for (uint8_t b : g)
        if (b) return false;
    return true;
}

}  // namespace dorven::test_support
