/*
 * Converts between a font's packed rows, whose first pixel is the top bit of the first byte, and
 * editing rows, whose last pixel is bit 0, and draws glyphs through BIOS and library calls. Both
 * conversions and the painter share one 16-bit left-aligned form of a row and one width mask. The
 * painter writes a glyph's two halves into its buffer, points the BIOS font at each half it needs,
 * has character 0 drawn from there, and then selects the 14-line font again.
 */
#include "programs/fonted/glyph_rows.hpp"

#include <algorithm>

#include "lib/dorven.hpp"
#include "platform/address_space.hpp"
#include "platform/bios.hpp"

namespace dorven::fonted {

namespace {

constexpr uint16_t kHalfBytes = 32;  // one glyph half of up to 32 lines

// The row's pixels, left-aligned in 16 bits as the font's bytes have them.
uint16_t PixelsOfRow(std::span<const uint8_t> glyph, int rowBytes, int r) {
    const size_t at = size_t(r) * size_t(rowBytes);
    return uint16_t(glyph[at] << 8 | (rowBytes > 1 ? glyph[at + 1] : 0));
}

// The cast keeps the low 16 bits, into which the ones from above are shifted: width 9 gives
// 0x7FFF80, cut to 0xFF80.
uint16_t LeftMask(int width) { return uint16_t(0xFFFF0000u >> width); }

}  // namespace

glyph_editing::CharacterRows RowsOfGlyph(const fonts::Font& font, size_t glyph) {
    glyph_editing::CharacterRows rows;
    rows.width = font.width;
    rows.height = font.height;
    const auto bytes = font.glyph(glyph);
    for (int r = 0; r < font.height; ++r)
        rows.row[size_t(r)] =
            uint16_t((PixelsOfRow(bytes, font.rowBytes(), r) & LeftMask(font.width)) >> (16 - font.width));
    return rows;
}

std::vector<uint8_t> GlyphBytesWithRows(const fonts::Font& font, size_t glyph,
                                        const glyph_editing::CharacterRows& rows) {
    const auto old = font.glyph(glyph);
    std::vector<uint8_t> bytes(old.begin(), old.end());
    const int rb = font.rowBytes();
    const uint16_t mask = LeftMask(font.width);
    for (int r = 0; r < font.height; ++r) {
        // Editing rows are right-aligned: at width 9 the shift is 7, so bit 8, the leftmost pixel,
        // lands on bit 15.
        const uint16_t pixels = uint16_t(rows.row[size_t(r)] << (16 - font.width)) & mask;
        const uint16_t v = uint16_t((PixelsOfRow(old, rb, r) & ~mask) | pixels);
        bytes[size_t(r * rb)] = uint8_t(v >> 8);
        if (rb > 1) bytes[size_t(r * rb + 1)] = uint8_t(v);
    }
    return bytes;
}

glyph_editing::CharacterRows PastedRows(const glyph_editing::CharacterRows& rows, int fromBaseline, int width,
                                        int height, int toBaseline) {
    glyph_editing::CharacterRows out;
    out.width = width;
    out.height = height;
    // Baselines 11 and 14 give a shift of 3: row 0 lands on row 3, and in a 16-line target the
    // rows from 13 on are dropped.
    const int shift = fromBaseline >= 0 && toBaseline >= 0 ? toBaseline - fromBaseline : 0;
    for (int r = 0; r < rows.height; ++r) {
        const int to = r + shift;
        if (to < 0 || to >= height) continue;
        for (int m = 0; m < std::min(rows.width, width); ++m)
            if (glyph_editing::PixelOn(rows, r, m))
                glyph_editing::ChangeBlock(out, glyph_editing::BlockChange::On, to, m);
    }
    return out;
}

GlyphPainter::GlyphPainter(platform::Machine& m) : m_(m), segment_(m.host.AllocateArray(2 * kHalfBytes)) {}

GlyphPainter::~GlyphPainter() { m_.host.FreeArray(segment_); }

void GlyphPainter::selectHalf(int height, int half) {
    platform::Registers in, out;
    in.ax = 0x1121;
    in.bx = 0;                 // BL 0: the rows come from DL
    in.cx = uint16_t(height);  // bytes a glyph
    in.dx = 25;
    in.es = segment_;
    // Half 1 starts 32 bytes in, so character 0 of the table is then the glyph's right half.
    in.bp = uint16_t(half * kHalfBytes);
    m_.host.CallInterrupt(0x10, in, out);
}

void GlyphPainter::drawCell(const fonts::Font& font, int x, int y, int fg, int bg) {
    const int halves = font.width > 8 ? 2 : 1;
    for (int half = 0; half < halves; ++half) {
        selectHalf(font.height, half);
        lib::DCHAR(m_, 0, int16_t(x + 8 * half), int16_t(y), int16_t(fg), int16_t(bg), lib::kReplace,
                   lib::kVideoSegment);
    }
    // Until this call the BIOS font still points into the painter's buffer, which the destructor
    // frees.
    lib::DFONT(m_, 14);
}

void GlyphPainter::draw(const fonts::Font& font, size_t glyph, int x, int y, int fg, int bg) {
    const auto bytes = font.glyph(glyph);
    const uint16_t mask = LeftMask(font.width);
    for (int r = 0; r < font.height; ++r) {
        // Without the mask, bits the font holds past its width would show as pixels at the cell's
        // right edge.
        const uint16_t v = PixelsOfRow(bytes, font.rowBytes(), r) & mask;
        m_.memory.write8(segment_, uint16_t(r), uint8_t(v >> 8));
        m_.memory.write8(segment_, uint16_t(kHalfBytes + r), uint8_t(v));
    }
    drawCell(font, x, y, fg, bg);
}

void GlyphPainter::drawBlank(const fonts::Font& font, int x, int y, int bg) {
    for (int r = 0; r < font.height; ++r) {
        m_.memory.write8(segment_, uint16_t(r), 0);
        m_.memory.write8(segment_, uint16_t(kHalfBytes + r), 0);
    }
    drawCell(font, x, y, bg, bg);
}

}  // namespace dorven::fonted
