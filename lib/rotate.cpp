// DROTATE: strings with every character turned by a multiple of 90 degrees,
// turned on the fly into a scratch glyph, so no rotated font is needed.
#include <array>

#include "lib/dorven.hpp"
#include "lib/text_cell.hpp"

namespace dorven::lib {

namespace {

// The scratch glyph holds 16 columns: the 8-, 14- and 16-row fonts.
constexpr int kScratchColumns = 16;

constexpr uint8_t Mirror(uint8_t b) {
    b = uint8_t((b & 0xF0) >> 4 | (b & 0x0F) << 4);
    b = uint8_t((b & 0xCC) >> 2 | (b & 0x33) << 2);
    b = uint8_t((b & 0xAA) >> 1 | (b & 0x55) << 1);
    return b;
}

// 0 upright, 1 counter-clockwise, 2 upside down, 3 clockwise; only the low
// byte counts, and a non-zero multiple of 4 turns clockwise.
constexpr int Turn(int16_t rotation) {
    const uint8_t low = uint8_t(rotation);
    if (low == 0) return 0;
    return (low & 3) == 0 ? 3 : low & 3;
}

// A quarter turn: 8 rows of H columns, first 8 columns in `left`, the rest
// from bit 7 down in `right`; columns beyond the font's height stay blank.
struct TurnedGlyph {
    std::array<uint8_t, 8> left{};
    std::array<uint8_t, 8> right{};
};

TurnedGlyph QuarterTurn(Machine& m, const detail::Font& font, uint8_t code, int turn) {
    // Turning counter-clockwise, source row r becomes column r and source
    // column c row 7 - c; clockwise, row r becomes column H - 1 - r and
    // column c row c.
    const int height = font.height;
    const int columns = height < kScratchColumns ? height : kScratchColumns;
    const uint16_t first = font.glyphOffset(code);
    TurnedGlyph out;
    for (int col = 0; col < columns; ++col) {
        const int r = turn == 1 ? col : height - 1 - col;
        const uint8_t source = m.memory.read8(font.segment, uint16_t(first + r));
        auto& half = col < 8 ? out.left : out.right;
        const uint8_t bit = uint8_t(0x80 >> (col & 7));
        for (int j = 0; j < 8; ++j) {
            const bool on = turn == 1 ? (source >> j) & 1 : (source >> (7 - j)) & 1;
            if (on) half[j] = uint8_t(half[j] | bit);
        }
    }
    return out;
}

}  // namespace

void DROTATE(Machine& m, std::string_view text, int16_t length, int16_t x, int16_t y, int16_t foreground,
             int16_t background, int16_t rotation, int16_t mode, uint16_t videoSegment) {
    detail::SetUpTextRegisters(m, mode);
    const std::string_view drawn = detail::Leading(text, length);
    if (!drawn.empty() && x >= 0 && y >= 0) {
        const int turn = Turn(rotation);
        detail::CellWriter writer(m, videoSegment, x, foreground, background, false);
        uint16_t cellX = uint16_t(x);
        for (const char c : drawn) {
            const uint8_t code = uint8_t(c);
            writer.setShift(int16_t(cellX));
            const uint16_t address = detail::CellAddress(int16_t(cellX), y);
            const detail::Font font = detail::CurrentFont(m);
            uint16_t width = 8;
            if (turn == 0) {
                writer.glyph(address, font, code);
            } else if (turn == 2) {
                // Rows in reverse order, each mirrored.
                const uint16_t first = font.glyphOffset(code);
                uint16_t a = address;
                for (uint32_t j = 0; j < font.height; ++j) {
                    const uint16_t r = uint16_t(font.height - 1 - j);
                    writer.row(a, Mirror(m.memory.read8(font.segment, uint16_t(first + r))));
                    a = uint16_t(a + vga::kBytesPerRow);
                }
            } else {
                const TurnedGlyph g = QuarterTurn(m, font, code, turn);
                const bool wide = font.height > 8;
                uint16_t a = address;
                for (int j = 0; j < 8; ++j) {
                    if (wide)
                        writer.wideRow(a, g.left[j], g.right[j]);
                    else
                        writer.row(a, g.left[j]);
                    a = uint16_t(a + vga::kBytesPerRow);
                }
                width = font.height;
            }
            cellX = uint16_t(cellX + width);
        }
    }
    detail::RestTextRegisters(m);
}

}  // namespace dorven::lib
