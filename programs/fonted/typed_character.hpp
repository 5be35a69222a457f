// The glyph a typed key shows in a font: what the table jumps to and what the
// sample line draws.
#pragma once

#include "fonts/font.hpp"

namespace dorven::fonted {

// `key` is a code page 437 code as the keyboard gives it (32 to 255): the
// glyph found by the font's Unicode table or by its code in the font's
// charset; a font of neither (raw, PSF without a table) is taken to be in
// the code page's order, as the ROM fonts are. -1 for a key that is no
// character or a character the font has no glyph for.
long GlyphOfTypedKey(const fonts::Font& font, int key);

}  // namespace dorven::fonted
