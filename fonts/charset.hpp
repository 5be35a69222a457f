// The character set a font's glyph codes are in, and the way from a typed
// character to the glyph that shows it.
#pragma once

#include <cstdint>
#include <string>

#include "fonts/font.hpp"

namespace dorven::fonts {

// The charset of an X font's CHARSET_REGISTRY and CHARSET_ENCODING
// ("ISO10646" "1", "ISO8859" "5", "KOI8" "R", "IBM" "CP437"...); any other is
// CharsetKind::ByCode.
Charset CharsetOfXlfd(const std::string& registry, const std::string& encoding);

// The Unicode character code `code` stands for in `charset`, or 0 when it
// stands for none (or the charset is ByCode: then the code is only a code).
char32_t UnicodeOfCode(const Charset& charset, int32_t code);
// The code of character `c` in `charset`, or -1 when it has none. ByCode
// takes the character's value as the code.
int32_t CodeOfUnicode(const Charset& charset, char32_t c);

// The glyph that shows character `c` (typed by the user), or -1:
//  - a font with a Unicode table (PSF with one, BDF/PCF in ISO10646): the
//    first glyph filed under `c` (Font::find);
//  - a font of codes (BDF, PCF): the glyph whose code is `c`'s code in the
//    font's charset (ISO 8859 parts, KOI8-R, CP437 by their tables; a
//    charset we do not know by `c`'s value);
//  - any other (PSF without a table, raw): glyph number `c`, its position
//    being its code.
// Unencoded glyphs (code -1) are never found.
long GlyphForCharacter(const Font& font, char32_t c);

}  // namespace dorven::fonts
