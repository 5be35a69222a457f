// DCHANGE1 and DCHANGE2: recolour the pixels of a rectangle that are on in
// one plane, or that have one colour. The adapter's read logic yields the
// pixels to change (read mode 0 on one plane, or read mode 1 comparing a
// colour) and Set/Reset writes the new colour, one byte at a time.
#include "lib/dorven.hpp"
#include "lib/vga_io.hpp"

namespace dorven::lib {

namespace {

using vga::Out;
using vga::Update;

constexpr uint16_t kSegment = kVideoSegment;

// The limits of the largest 640-wide mode, whatever mode is in use.
bool Accepted(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
    return x1 >= 0 && y1 >= 0 && x2 <= 639 && y2 <= 479 && x1 <= x2 && y1 <= y2;
}

// With the read logic set to select the pixels to change, each byte's read
// becomes its Bit Mask. The two edge bytes are read before anything in the
// row changes.
void ChangeRows(Machine& m, int x1, int y1, int x2, int y2) {
    const int first = x1 >> 3, last = x2 >> 3;
    const uint8_t left = vga::LeftMask(x1), right = vga::RightMask(x2);
    for (int y = y1; y <= y2; ++y) {
        const uint16_t row = vga::RowAddress(y);
        const uint16_t f = uint16_t(row + first), l = uint16_t(row + last);
        const uint8_t selFirst = uint8_t(left & m.memory.read8(kSegment, f));
        const uint8_t selLast = uint8_t(right & m.memory.read8(kSegment, l));
        if (first == last) {
            Out(m, vga::kBitMask, uint8_t(selFirst & selLast));
            Update(m, kSegment, f);
            continue;
        }
        Out(m, vga::kBitMask, selFirst);
        Update(m, kSegment, f);
        // The bytes between: each read becomes its Bit Mask, then the update.
        m.memory.changeRun(kSegment, uint16_t(f + 1), uint32_t(last - first - 1));
        Out(m, vga::kBitMask, selLast);
        Update(m, kSegment, l);
    }
}

}  // namespace

void DCHANGE1(Machine& m, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour, int16_t plane) {
    if (!Accepted(x1, y1, x2, y2)) return;
    Out(m, vga::kSetReset, uint8_t(colour));
    Out(m, vga::kEnableSetReset, vga::kAllPlanes);
    Out(m, vga::kDataRotate, vga::DataRotateValue(vga::kReplace));
    Out(m, vga::kReadMapSelect, uint8_t(plane));
    ChangeRows(m, x1, y1, x2, y2);
    vga::Rest(m, {vga::kSetReset, vga::kEnableSetReset, vga::kDataRotate, vga::kBitMask});
}

void DCHANGE2(Machine& m, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t newColour, int16_t oldColour) {
    if (!Accepted(x1, y1, x2, y2)) return;
    const uint8_t old = uint8_t(oldColour);
    Out(m, vga::kSetReset, uint8_t(newColour));
    Out(m, vga::kEnableSetReset, vga::kAllPlanes);
    Out(m, vga::kDataRotate, vga::DataRotateValue(vga::kReplace));
    Out(m, vga::kMode, vga::ModeValue(1, 0));
    if (old > 15)
        Out(m, vga::kColourDontCare, 0x00);  // every pixel matches
    else
        Out(m, vga::kColourCompare, old);
    ChangeRows(m, x1, y1, x2, y2);
    vga::Rest(
        m, {vga::kSetReset, vga::kEnableSetReset, vga::kDataRotate, vga::kMode, vga::kColourDontCare, vga::kBitMask});
}

}  // namespace dorven::lib
