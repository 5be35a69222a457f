// Changes to a font as a whole rather than to its glyphs' pixels: how many
// glyphs it has, the size of its cell, every glyph shifted, a glyph's
// Unicode values. Each keeps within what the font's format (Font::origin)
// holds and refuses, with the reason, what it cannot; each keeps a BDF
// font's own text coherent (its bounding box, ascent and descent, each
// glyph's box and advance, its Unicode comment), so that what is saved is
// read by other programs as what was meant. On a refusal the font is left
// as it was.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "fonts/font.hpp"

namespace dorven::fonts {

// The most Unicode values one glyph is given at once.
constexpr size_t kMaxGlyphValues = 64;

// Adds `count` blank glyphs at the end, with no Unicode values. A BDF
// font's new glyphs get codes: none (ENCODING -1) in a font of Unicode
// codes (ISO10646), where a code is a character the glyph does not show
// yet; the codes after the largest in any other.
bool AddGlyphs(Font& font, size_t count, std::string& error);
// Removes glyphs [first, first + count); the others keep their codes and
// Unicode values.
bool RemoveGlyphs(Font& font, size_t first, size_t count, std::string& error);
// False with the reason when the font's format cannot hold `count` glyphs
// (PSF1 256 or 512, raw 256, PSF2 and BDF 1 to kMaxGlyphs).
bool GlyphCountFits(const Font& font, size_t count, std::string& error);

// Where the glyphs stay when the cell grows or shrinks: at the top (rows
// come and go at the bottom), at the bottom, or on the baseline (rows come
// and go above and below it, in the proportion of the rows above it to
// those below; only for a font whose file has a baseline, see
// font_baseline.hpp). Columns always come and go at the right.
enum class CellAnchor { Top, Bottom, Baseline };
// The cell `width` x `height` (1 to 16, 1 to 32; PSF1 and raw fonts 8
// wide): every glyph padded with blank or cropped.
bool ResizeCell(Font& font, int width, int height, CellAnchor anchor, std::string& error);

enum class ShiftDirection { Up, Down, Left, Right };
// Every glyph moved one pixel: what moves out of the cell is lost, blank
// comes in at the other side.
void ShiftGlyphs(Font& font, ShiftDirection direction);

// The values typed: "U+00C4" (U+ and 1 to 6 hex digits) or characters as
// themselves (UTF-8), separated by blanks; "" is none. False with the reason
// on a malformed one, a surrogate, one beyond U+10FFFF or more than
// kMaxGlyphValues.
bool ParseUnicodeValues(std::string_view text, std::vector<char32_t>& values, std::string& error);
// Glyph `glyph`'s single Unicode values become `values` (its sequences are
// kept; empty `values` clears both). A PSF font without a table gains one
// (its other glyphs without values); a BDF font of Unicode codes takes the
// first value as the glyph's code (ENCODING, -1 for none) and the others in
// its Unicode comment; a BDF font of an 8-bit set takes one value, as the
// code the set has for it. Refused: raw fonts (no table), values beyond
// U+FFFD in PSF1, BDF fonts whose codes stand for no set.
bool SetUnicodeValues(Font& font, size_t glyph, const std::vector<char32_t>& values, std::string& error);

}  // namespace dorven::fonts
