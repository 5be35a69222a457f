// The cell writer: the per-row step of every text routine.
#include "lib/text_cell.hpp"

#include "platform/bios.hpp"

namespace dorven::lib::detail {

using vga::Out;

Font CurrentFont(Machine& m) {
    using platform::Bios;
    Font f;
    f.offset = m.memory.read16(0, uint16_t(Bios::kInt43Vector));
    f.segment = m.memory.read16(0, uint16_t(Bios::kInt43Vector + 2));
    f.height = m.memory.read16(0x40, uint16_t(Bios::kFontHeightWord - 0x400));
    return f;
}

void SetUpTextRegisters(Machine& m, int16_t mode) {
    Out(m, vga::kMode, vga::ModeValue(1, 2));
    Out(m, vga::kDataRotate, vga::DataRotateValue(mode));
    Out(m, vga::kColourDontCare, 0x00);
}

void RestTextRegisters(Machine& m) {
    vga::Rest(m, {vga::kBitMask, vga::kMode, vga::kDataRotate, vga::kColourDontCare});
}

CellWriter::CellWriter(Machine& m, uint16_t segment, int16_t x, int16_t foreground, int16_t background,
                       bool transparent)
    : m_(m),
      segment_(segment),
      foreground_(uint8_t(foreground)),
      background_(uint8_t(background)),
      drawForeground_(!transparent || Opaque(foreground)),
      drawBackground_(!transparent || Opaque(background)) {
    setShift(x);
}

void CellWriter::setShift(int16_t x) {
    shift_ = uint8_t(x & 7);
    keep_ = uint8_t(0xFF << (8 - shift_));
}

void CellWriter::bitMask(uint8_t mask) { Out(m_, vga::kBitMask, mask); }

void CellWriter::andInto(uint16_t address, uint8_t colour) {
    const uint8_t latched = m_.memory.read8(segment_, address);
    m_.memory.write8(segment_, address, uint8_t(latched & colour));
}

void CellWriter::row(uint16_t a, uint8_t g) {
    if (shift_ == 0) {
        if (drawForeground_) {
            bitMask(g);
            andInto(a, foreground_);
        }
        if (drawBackground_) {
            bitMask(uint8_t(~g));
            andInto(a, background_);
        }
        return;
    }
    const uint8_t left = uint8_t(g >> shift_);
    const uint8_t right = uint8_t(g << (8 - shift_));
    const uint16_t b = uint16_t(a + 1);
    if (drawForeground_) {
        bitMask(left);
        andInto(a, foreground_);
    }
    if (drawBackground_) {
        // The bits of byte a left of the cell stay out of the mask.
        bitMask(uint8_t(left ^ uint8_t(~keep_)));
        andInto(a, background_);
    }
    // The right part's mask is loaded even with a transparent foreground:
    // the row's step order, and so its cost, does not depend on that test.
    bitMask(right);
    if (drawForeground_) andInto(b, foreground_);
    if (drawBackground_) {
        bitMask(uint8_t(right ^ keep_));
        andInto(b, background_);
    }
}

void CellWriter::wideRow(uint16_t a, uint8_t left, uint8_t right) {
    // Only DROTATE writes wide rows, always in both colours.
    const uint16_t b = uint16_t(a + 1);
    if (shift_ == 0) {
        bitMask(left);
        andInto(a, foreground_);
        bitMask(uint8_t(~left));
        andInto(a, background_);
        bitMask(right);
        andInto(b, foreground_);
        bitMask(uint8_t(~right));
        andInto(b, background_);
        return;
    }
    // The 16 cell pixels spread over three bytes: the low 8 - s bits of
    // byte a, all of byte a + 1 and the high s bits of byte a + 2.
    const uint32_t bits = ((uint32_t(left) << 8) | right) << (8 - shift_);
    const uint8_t first = uint8_t(bits >> 16);
    const uint8_t middle = uint8_t(bits >> 8);
    const uint8_t last = uint8_t(bits);
    const uint16_t c = uint16_t(a + 2);
    bitMask(first);
    andInto(a, foreground_);
    bitMask(uint8_t(first ^ uint8_t(~keep_)));
    andInto(a, background_);
    bitMask(middle);
    andInto(b, foreground_);
    bitMask(uint8_t(~middle));
    andInto(b, background_);
    bitMask(last);
    andInto(c, foreground_);
    bitMask(uint8_t(last ^ keep_));
    andInto(c, background_);
}

void CellWriter::glyph(uint16_t address, const Font& font, uint8_t code) {
    uint16_t source = font.glyphOffset(code);
    for (uint32_t r = 0; r < font.height; ++r) {
        row(address, m_.memory.read8(font.segment, source));
        source = uint16_t(source + 1);
        address = uint16_t(address + vga::kBytesPerRow);
    }
}

std::string_view Leading(std::string_view text, int16_t length) {
    if (length < 0) return {};
    if (length == 0 || size_t(length) >= text.size()) return text;
    return text.substr(0, size_t(length));
}

void PrintString(Machine& m, std::string_view text, int16_t x, int16_t y, int16_t foreground, int16_t background) {
    if (text.empty() || x < 0 || y < 0) return;
    CellWriter writer(m, platform::AddressSpace::kVideoSegment, x, foreground, background, false);
    uint16_t address = CellAddress(x, y);
    for (const char c : text) {
        writer.glyph(address, CurrentFont(m), uint8_t(c));
        address = uint16_t(address + 1);
    }
}

}  // namespace dorven::lib::detail
