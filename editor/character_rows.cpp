// The editor's pixel operations on one character.
#include "editor/character_rows.hpp"

#include <algorithm>

namespace dorven::editor {

namespace {

uint8_t RollLeft(uint8_t v) { return uint8_t((v << 1) | (v >> 7)); }
uint8_t RollRight(uint8_t v) { return uint8_t((v >> 1) | (v << 7)); }

uint8_t MirrorRow(uint8_t v) {
    uint8_t out = 0;
    for (int m = 0; m < kColumns; ++m)
        if (v & ColumnBit(m)) out |= ColumnBit(kColumns - 1 - m);
    return out;
}

// The rows in use; a height outside 1..kMaxRows is brought into it, so no
// operation reaches past the array.
int RowsOf(const CharacterRows& c) { return std::clamp(c.height, 1, kMaxRows); }

}  // namespace

bool PixelOn(const CharacterRows& c, int row, int column) {
    if (row < 0 || row >= RowsOf(c) || column < 0 || column >= kColumns) return false;
    return (c.row[size_t(row)] & ColumnBit(column)) != 0;
}

void ChangeBlock(CharacterRows& c, BlockChange change, int row, int column) {
    if (row < 0 || row >= RowsOf(c) || column < 0 || column >= kColumns) return;
    uint8_t& v = c.row[size_t(row)];
    const uint8_t mask = ColumnBit(column);
    switch (change) {
    case BlockChange::On: v = uint8_t(v | mask); break;
    case BlockChange::Off: v = uint8_t(v & ~mask); break;
    case BlockChange::Swap: v = uint8_t(v ^ mask); break;
    }
}

void RollCharacter(CharacterRows& c, Roll roll) {
    const int n = RowsOf(c);
    auto first = c.row.begin(), last = c.row.begin() + n;
    switch (roll) {
    case Roll::Up: std::rotate(first, first + 1, last); break;
    case Roll::Down: std::rotate(first, last - 1, last); break;
    case Roll::Left: std::transform(first, last, first, RollLeft); break;
    case Roll::Right: std::transform(first, last, first, RollRight); break;
    }
}

void TransformCharacter(CharacterRows& c, Transform transform) {
    const int n = RowsOf(c);
    auto first = c.row.begin(), last = c.row.begin() + n;
    switch (transform) {
    case Transform::Clear: std::fill(first, last, uint8_t(0)); break;
    case Transform::Set: std::fill(first, last, uint8_t(0xFF)); break;
    case Transform::Flip: std::reverse(first, last); break;
    case Transform::Invert: std::transform(first, last, first, [](uint8_t v) { return uint8_t(v ^ 0xFF); }); break;
    case Transform::Mirror: std::transform(first, last, first, MirrorRow); break;
    }
}

}  // namespace dorven::editor
