/*
 * Turns a typed code into a glyph index: the code itself where the font has no character data,
 * else the first of the code's Unicode characters with a glyph.
 */
#include "programs/fonted/typed_character.hpp"

#include <cstdint>

#include "codepage/cp437.hpp"
#include "fonts/charset.hpp"

namespace dorven::fonted {

long GlyphOfTypedKey(const fonts::Font& font, int key) {
    if (key < 32 || key > 255) return -1;
    long glyph = -1;
    if (!font.hasUnicodeTable && font.codes.empty()) {
        glyph = long(key);
    } else {
        for (char32_t u : codepage::Cp437Unicode(uint8_t(key)))
            if ((glyph = fonts::GlyphForCharacter(font, u)) >= 0) break;
    }
    // A code used directly as index can lie past a short font's end.
    return glyph >= 0 && size_t(glyph) < font.glyphCount() ? glyph : -1;
}

}  // namespace dorven::fonted
