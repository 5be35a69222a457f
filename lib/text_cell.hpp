// The cell writer shared by every text routine: one glyph row written into
// video memory through write mode 2 and read mode 1, one read-modify-write
// per video byte and colour, the Bit Mask picking the pixels. Internal to the
// library.
//
// With read mode 1 and Colour Don't Care 0 every read returns FFh and loads
// the latches, so ANDing the colour into the byte writes exactly that colour
// where the Bit Mask is set and leaves the latched pixels elsewhere; the
// Function Select combines it with the screen.
#pragma once

#include <cstdint>
#include <string_view>

#include "lib/vga_io.hpp"
#include "platform/machine.hpp"

namespace dorven::lib::detail {

using platform::Machine;

// The current graphics font as the BIOS names it: the INT 43h far pointer
// and the height word at 0040:0085. Read afresh for every character, since
// a program may repoint the vector at any time.
struct Font {
    uint16_t segment = 0;
    uint16_t offset = 0;
    uint16_t height = 0;  // the row count; its low byte is the glyph size
    uint16_t glyphOffset(uint8_t code) const { return uint16_t(offset + code * (height & 0xFF)); }
};
Font CurrentFont(Machine& m);

// Mode 0Ah (write mode 2, read mode 1), Function Select (mode AND 3) x 8,
// Colour Don't Care 0: three 16-bit OUTs.
void SetUpTextRegisters(Machine& m, int16_t mode);
// Bit Mask FFh, Mode 0, Function Select 0, Colour Don't Care 0Fh.
void RestTextRegisters(Machine& m);

// The video byte of (x, y), x taken as an unsigned word as the text routines
// take it (a negative x lies far to the right); wraps inside the segment.
constexpr uint16_t CellAddress(int16_t x, int16_t y) { return vga::ByteAddress(uint16_t(x), y); }

// True when the low byte names a colour (0..15); above 15 it is transparent.
constexpr bool Opaque(int16_t colour) { return uint8_t(colour) <= 15; }

// Writes glyph rows at one cell position. With `transparent` false both
// colours are always written (only their bits 0..3 reach the screen).
class CellWriter {
public:
    CellWriter(Machine& m, uint16_t segment, int16_t x, int16_t foreground, int16_t background, bool transparent);

    // Starts writing at another x (DROTATE's cells are not all 8 wide).
    void setShift(int16_t x);

    // One 8-pixel row at video byte `address`.
    void row(uint16_t address, uint8_t glyph);
    // One 16-pixel row: `left` the first 8 columns, `right` the next 8.
    void wideRow(uint16_t address, uint8_t left, uint8_t right);
    // All rows of glyph `code` of `font`, row r at address + 80 r.
    void glyph(uint16_t address, const Font& font, uint8_t code);

private:
    void bitMask(uint8_t mask);
    void andInto(uint16_t address, uint8_t colour);

    Machine& m_;
    uint16_t segment_;
    uint8_t shift_ = 0;
    uint8_t keep_ = 0;  // K: the high `shift_` bits
    uint8_t foreground_;
    uint8_t background_;
    bool drawForeground_;
    bool drawBackground_;
};

// The characters a length argument selects: 0 the whole string, a positive
// count at most the string's length, a negative count none.
std::string_view Leading(std::string_view text, int16_t length);

// The string cell writer of DPRINT and DSIZEDTEXT: replace mode, both colours
// written, cells 8 pixels apart in the A000h segment.
void PrintString(Machine& m, std::string_view text, int16_t x, int16_t y, int16_t foreground, int16_t background);

}  // namespace dorven::lib::detail
