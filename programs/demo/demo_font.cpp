#include "programs/demo/demo_font.hpp"

namespace dorven::demo {

namespace {

// A row outside 0..13 would name another glyph: such a call is a bug, kept
// inside the font all the same.
uint16_t RowOffset(int code, int row) {
    row = ((row % kDemoFontHeight) + kDemoFontHeight) % kDemoFontHeight;
    return uint16_t(kDemoFontByte + kDemoFontHeight * (code & 0xFF) + row);
}

}  // namespace

void SelectDemoFont(Demo& d) {
    platform::Registers in, out;
    in.ax = 0x1121;
    in.bx = 0;                // BL 0: the rows come from DL
    in.cx = kDemoFontHeight;  // bytes a glyph
    in.dx = 25;               // character rows on the screen
    in.es = d.dataBufferSegment;
    in.bp = kDemoFontByte;
    d.host.CallInterrupt(0x10, in, out);
}

uint8_t DemoFontRow(Demo& d, int code, int row) { return d.m.memory.read8(d.dataBufferSegment, RowOffset(code, row)); }

void SetDemoFontRow(Demo& d, int code, int row, uint8_t value) {
    d.m.memory.write8(d.dataBufferSegment, RowOffset(code, row), value);
}

}  // namespace dorven::demo
