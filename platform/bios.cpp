// The video BIOS's font services. Everything the library looks at lives in
// the address space: the INT 43h vector (0000:010Ch), the font height word
// (0040:0085), the text rows byte (0040:0084) and the fonts (C000:xxxx).
#include "platform/bios.hpp"

#include "platform/adapter.hpp"
#include "platform/address_space.hpp"

namespace dorven::platform {

namespace {

constexpr uint32_t kRomBase = uint32_t(Bios::kRomSegment) << 4;

int FontIndex(int height) {
    switch (height) {
    case 8: return 0;
    case 14: return 1;
    case 16: return 2;
    default: return -1;
    }
}

constexpr uint16_t kFontOffsets[3] = {Bios::kFont8Offset, Bios::kFont14Offset, Bios::kFont16Offset};

// Rows for AX = 11xxh: BL = 0 takes DL, 1 14 rows, 2 25, 3 43; others leave
// the count alone. The byte holds rows - 1.
void SetRows(AddressSpace& memory, uint8_t bl, uint8_t dl) {
    int rows;
    switch (bl) {
    case 0: rows = dl; break;
    case 1: rows = 14; break;
    case 2: rows = 25; break;
    case 3: rows = 43; break;
    default: return;
    }
    memory.poke(Bios::kTextRowsByte, uint8_t(rows - 1));
}

}  // namespace

Bios::Bios(AddressSpace& memory) : memory_(memory) {
    for (int i = 0; i < 3; ++i) fonts_[i] = BuiltInRomFont(i == 0 ? 8 : i == 1 ? 14 : 16);
    install();
}

void Bios::install() {
    for (int i = 0; i < 3; ++i) {
        const codepage::RomFont& f = fonts_[i];
        for (size_t b = 0; b < f.glyphs.size(); ++b)
            memory_.poke(kRomBase + kFontOffsets[i] + uint32_t(b), f.glyphs[b]);
    }
    selectRomFont(14);
}

void Bios::replaceRomFont(const codepage::RomFont& font) {
    const int i = FontIndex(font.height);
    // Anything but a whole font of a ROM height would spill into the next one.
    if (i < 0 || font.glyphs.size() != 256 * size_t(font.height)) return;
    fonts_[i] = font;
    for (size_t b = 0; b < font.glyphs.size(); ++b)
        memory_.poke(kRomBase + kFontOffsets[i] + uint32_t(b), font.glyphs[b]);
}

void Bios::selectRomFont(int height) {
    const int i = FontIndex(height);
    if (i < 0) return;
    memory_.poke16(kInt43Vector, kFontOffsets[i]);
    memory_.poke16(kInt43Vector + 2, kRomSegment);
    memory_.poke16(kFontHeightWord, uint16_t(height));
}

void Bios::selectFontForMode(int mode) {
    int height;
    switch (mode) {
    case 8: height = 8; break;
    case 9:
    case 10: height = 14; break;
    case 0:  // text: the 8 x 16 font draws its cells
    case 11:
    case 12: height = 16; break;
    default: return;
    }
    selectRomFont(height);
    DisplayMode m;
    if (LookUpDisplayMode(mode, m)) memory_.poke(kTextRowsByte, uint8_t(m.text ? 25 - 1 : m.height / height - 1));
}

void Bios::interrupt(uint8_t number, const Registers& in, Registers& out) {
    out = in;
    if (number != 0x10) return;
    const uint8_t ah = uint8_t(in.ax >> 8);
    const uint8_t al = uint8_t(in.ax);
    const uint8_t bl = uint8_t(in.bx);
    const uint8_t dl = uint8_t(in.dx);
    if (ah == 0x00) {
        // Set mode, by the BIOS's own numbers; bit 7 asks to keep the memory,
        // which the mode set here always clears.
        int mode;
        switch (al & 0x7F) {
        case 0x03: mode = 0; break;
        case 0x0E: mode = 8; break;
        case 0x10: mode = 9; break;
        case 0x0F: mode = 10; break;
        case 0x11: mode = 11; break;
        case 0x12: mode = 12; break;
        default: return;
        }
        if (modeSetter_)
            modeSetter_(mode);
        else if (memory_.adapter().setMode(mode))
            selectFontForMode(mode);
        return;
    }
    if (ah != 0x11) return;
    switch (al) {
    case 0x21:
        // The caller's table: ES:BP, CX bytes a glyph.
        memory_.poke16(kInt43Vector, in.bp);
        memory_.poke16(kInt43Vector + 2, in.es);
        memory_.poke16(kFontHeightWord, in.cx);
        SetRows(memory_, bl, dl);
        break;
    case 0x22:
        selectRomFont(14);
        SetRows(memory_, bl, dl);
        break;
    case 0x23:
        selectRomFont(8);
        SetRows(memory_, bl, dl);
        break;
    case 0x24:
        selectRomFont(16);
        SetRows(memory_, bl, dl);
        break;
    default: break;
    }
}

const codepage::RomFont& Bios::romFont(int height) const {
    static const codepage::RomFont none;
    const int i = FontIndex(height);
    return i < 0 ? none : fonts_[i];
}

uint16_t Bios::fontHeight() const { return memory_.peek16(kFontHeightWord); }
uint16_t Bios::fontSegment() const { return memory_.peek16(kInt43Vector + 2); }
uint16_t Bios::fontOffset() const { return memory_.peek16(kInt43Vector); }

}  // namespace dorven::platform
