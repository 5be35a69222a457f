// The editor's pixel operations on one character.
#include "glyph_editing/character_rows.hpp"

#include <algorithm>

namespace dorven::glyph_editing {

namespace {

// The rows and columns in use; a size outside the limits is brought into
// them, so no operation reaches past the array or the row's bits.
int RowsOf(const CharacterRows& c) { return std::clamp(c.height, 1, kMaxRows); }
// The lower limit of 1 also keeps the rolls' shift by w - 1 from going negative.
int ColumnsOf(const CharacterRows& c) { return std::clamp(c.width, 1, kMaxColumns); }

// The bit pushed out at one end comes back at the other: at width 8, 0x81 rolls left to 0x03 and
// right to 0xC0. Both expect v to hold no bits beyond the width, since the right shifts would
// bring them in.
uint16_t RollLeft(uint16_t v, int w) { return uint16_t(((v << 1) | (v >> (w - 1))) & RowMask(w)); }
uint16_t RollRight(uint16_t v, int w) { return uint16_t(((v >> 1) | (v << (w - 1))) & RowMask(w)); }

// Builds the result apart from v, so no column is read after being overwritten: at width 8, 0xB0
// becomes 0x0D.
uint16_t MirrorRow(uint16_t v, int w) {
    uint16_t out = 0;
    for (int m = 0; m < w; ++m)
        if (v & ColumnBit(m, w)) out = uint16_t(out | ColumnBit(w - 1 - m, w));
    return out;
}

}  // namespace

// Positions outside the character read as off, so callers may ask about neighbours past an edge.
bool PixelOn(const CharacterRows& c, int row, int column) {
    const int w = ColumnsOf(c);
    if (row < 0 || row >= RowsOf(c) || column < 0 || column >= w) return false;
    return (c.row[size_t(row)] & ColumnBit(column, w)) != 0;
}

// Positions outside the character change nothing. Swap done twice restores the pixel.
void ChangeBlock(CharacterRows& c, BlockChange change, int row, int column) {
    const int w = ColumnsOf(c);
    if (row < 0 || row >= RowsOf(c) || column < 0 || column >= w) return;
    uint16_t& v = c.row[size_t(row)];
    const uint16_t mask = ColumnBit(column, w);
    switch (change) {
    case BlockChange::On: v = uint16_t(v | mask); break;
    case BlockChange::Off: v = uint16_t(v & ~mask); break;
    case BlockChange::Swap: v = uint16_t(v ^ mask); break;
    }
}

// Rows roll by rotating the used part of the array: A B C becomes B C A going up and C A B going
// down. With one row both leave it as it is. Rows past the height are untouched.
void RollCharacter(CharacterRows& c, Roll roll) {
    const int n = RowsOf(c), w = ColumnsOf(c);
    auto first = c.row.begin(), last = c.row.begin() + n;
    switch (roll) {
    case Roll::Up: std::rotate(first, first + 1, last); break;
    case Roll::Down: std::rotate(first, last - 1, last); break;
    case Roll::Left: std::transform(first, last, first, [w](uint16_t v) { return RollLeft(v, w); }); break;
    case Roll::Right: std::transform(first, last, first, [w](uint16_t v) { return RollRight(v, w); }); break;
    }
}

// Works in place on the used rows only. The row mask limits Set, Invert and Bold to the
// character's width: at width 8, Invert turns 0x0F into 0xF0.
void TransformCharacter(CharacterRows& c, Transform transform) {
    const int n = RowsOf(c), w = ColumnsOf(c);
    const uint16_t all = RowMask(w);
    auto first = c.row.begin(), last = c.row.begin() + n;
    switch (transform) {
    case Transform::Clear: std::fill(first, last, uint16_t(0)); break;
    case Transform::Set: std::fill(first, last, all); break;
    case Transform::Flip: std::reverse(first, last); break;
    case Transform::Invert:
        std::transform(first, last, first, [all](uint16_t v) { return uint16_t((v ^ all) & all); });
        break;
    case Transform::Mirror: std::transform(first, last, first, [w](uint16_t v) { return MirrorRow(v, w); }); break;
    // The right neighbour is the next lower bit; the last column's falls off.
    case Transform::Bold:
        // Both terms use the row's old value, so a run grows by just one column: 0x90 gives 0xD8.
        std::transform(first, last, first, [all](uint16_t v) { return uint16_t((v | (v >> 1)) & all); });
        break;
    }
}

}  // namespace dorven::glyph_editing
