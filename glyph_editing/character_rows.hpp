// The font editing model: one character's pixel rows and the changes the
// editor makes to them, on plain data, for any glyph of 1 to 16 columns and
// 1 to 32 rows.
// It knows nothing of screens or keys; the editors that show it do.
#pragma once

#include <array>
#include <cstdint>

namespace dorven::glyph_editing {

constexpr int kMaxRows = 32;
constexpr int kMaxColumns = 16;
constexpr int kColumns = 8;  // the demo font's width: a row is one byte, bit 7 the leftmost pixel

// A row holds `width` pixels in its low bits, the leftmost pixel in bit
// width - 1: an 8-pixel row is the font's byte as it is.
struct CharacterRows {
    int height = 14;                       // rows in use, 1..kMaxRows
    int width = kColumns;                  // columns in use, 1..kMaxColumns
    std::array<uint16_t, kMaxRows> row{};  // rows from `height` on stay 0

    bool operator==(const CharacterRows&) const = default;
};

// The bit of pixel column m (0 = left) in a row of `width` pixels.
constexpr uint16_t ColumnBit(int column, int width = kColumns) { return uint16_t(1u << (width - 1 - column)); }
// The bits of a row that hold pixels.
constexpr uint16_t RowMask(int width) { return uint16_t((1u << width) - 1u); }

bool PixelOn(const CharacterRows& c, int row, int column);

// Block keys on the pixel at (row, column).
enum class BlockChange { On = 1, Off = 2, Swap = 3 };
void ChangeBlock(CharacterRows& c, BlockChange change, int row, int column);

// Rolls of the whole character: what leaves one edge comes back at the other.
enum class Roll { Up = 1, Down = 2, Left = 3, Right = 4 };
void RollCharacter(CharacterRows& c, Roll roll);

// Whole-character changes. Bold: each pixel on also turns on the one to
// its right, inside the cell (the last column has none).
enum class Transform { Clear = 1, Set = 2, Flip = 3, Invert = 4, Mirror = 5, Bold = 6 };
void TransformCharacter(CharacterRows& c, Transform transform);

}  // namespace dorven::glyph_editing
