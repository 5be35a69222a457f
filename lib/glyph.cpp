// DCHAR: one character of the current font at any pixel position.
#include "lib/dorven.hpp"
#include "lib/text_cell.hpp"

namespace dorven::lib {

void DCHAR(Machine& m, int16_t code, int16_t x, int16_t y, int16_t foreground, int16_t background, int16_t mode,
           uint16_t videoSegment) {
    if (x >= 0 && y >= 0) {
        const detail::Font font = detail::CurrentFont(m);
        detail::SetUpTextRegisters(m, mode);
        detail::CellWriter writer(m, videoSegment, x, foreground, background, true);
        writer.glyph(detail::CellAddress(x, y), font, uint8_t(code));
    }
    detail::RestTextRegisters(m);
}

}  // namespace dorven::lib
