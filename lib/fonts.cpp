// DFONT and DSIZEDTEXT: the ROM fonts by height, through the BIOS's font
// services, so the INT 43h vector and 0040:0085 say what the next text uses.
#include "lib/dorven.hpp"
#include "lib/text_cell.hpp"

namespace dorven::lib {

namespace {

// INT 10h AX = 1123h / 1122h / 1124h with BL = 0 and DL = 60 rows; any other
// height names no ROM font and selects nothing.
void SelectRomFont(Machine& m, int16_t height) {
    uint16_t service;
    switch (uint8_t(height)) {
    case 8: service = 0x1123; break;
    case 14: service = 0x1122; break;
    case 16: service = 0x1124; break;
    default: return;
    }
    platform::Registers in;
    in.ax = service;
    in.bx = 0x0000;
    in.cx = 0x0000;
    in.dx = 0x003C;
    platform::Registers out;
    m.bios.interrupt(0x10, in, out);
}

}  // namespace

void DFONT(Machine& m, int16_t height) { SelectRomFont(m, height); }

void DSIZEDTEXT(Machine& m, std::string_view text, int16_t x, int16_t y, int16_t foreground, int16_t background,
                int16_t height) {
    // Only the old height is kept: a font of the caller's own comes back as
    // the ROM font of its height.
    const uint16_t oldHeight = detail::CurrentFont(m).height;
    SelectRomFont(m, height);
    detail::SetUpTextRegisters(m, 0);
    detail::PrintString(m, text, x, y, foreground, background);
    SelectRomFont(m, int16_t(oldHeight & 0xFF));
    detail::RestTextRegisters(m);
    m.screenText.note(x, y, text);
}

}  // namespace dorven::lib
