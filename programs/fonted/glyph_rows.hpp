// A font's glyph as the editing model's rows and back, and drawing a glyph of
// any size with the library: each 8-pixel half goes through a one-glyph
// table that the INT 43h vector points at, so the blitter draws it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fonts/font.hpp"
#include "glyph_editing/character_rows.hpp"
#include "platform/machine.hpp"

namespace dorven::fonted {

glyph_editing::CharacterRows RowsOfGlyph(const fonts::Font& font, size_t glyph);
// The glyph's bytes with `rows` in its pixels; bits past the width keep
// what the font had there.
std::vector<uint8_t> GlyphBytesWithRows(const fonts::Font& font, size_t glyph,
                                        const glyph_editing::CharacterRows& rows);
// A copied glyph's `rows` as the whole of a glyph of `width` x `height`: at
// the left, on the baseline where both fonts have one (`fromBaseline` and
// `toBaseline`, the rows above it, else -1), at the top where not; what they
// do not cover is blank, what does not fit is cut off.
glyph_editing::CharacterRows PastedRows(const glyph_editing::CharacterRows& rows, int fromBaseline, int width,
                                        int height, int toBaseline);

class GlyphPainter {
public:
    explicit GlyphPainter(platform::Machine& m);
    ~GlyphPainter();
    GlyphPainter(const GlyphPainter&) = delete;
    GlyphPainter& operator=(const GlyphPainter&) = delete;

    // The glyph's cell (8 or 16 pixels wide) at (x, y) in replace mode; the
    // ROM 8 x 14 font is the current font again afterwards.
    void draw(const fonts::Font& font, size_t glyph, int x, int y, int fg, int bg);
    // A blank cell of the font's size.
    void drawBlank(const fonts::Font& font, int x, int y, int bg);

private:
    void selectHalf(int height, int half);
    // Draws the cell from the rows already in the buffer, one 8-pixel half at
    // a time, and makes the ROM 8 x 14 font current again.
    void drawCell(const fonts::Font& font, int x, int y, int fg, int bg);
    platform::Machine& m_;
    uint16_t segment_ = 0;
};

}  // namespace dorven::fonted
