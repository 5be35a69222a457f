// DLINE: a straight line in one colour through Set/Reset. Vertical and
// horizontal lines take their own paths; the rest is Bresenham, with the
// pixels of a shallow line gathered per byte so each byte is written once
// (an XOR line drawn twice then leaves the screen as it was).
#include <cstdlib>
#include <utility>

#include "lib/dorven.hpp"
#include "lib/vga_io.hpp"

namespace dorven::lib {

namespace {

using vga::Out;
using vga::kBytesPerRow;
using vga::Update;

void Vertical(Machine& m, uint16_t segment, int x, int y1, int y2) {
    if (y1 > y2) std::swap(y1, y2);
    // The mask is loaded once because x never changes: x = 10 gives 0x80 >> 2 = 0x20 for the byte
    // of each row. Both end rows are drawn, so y1 == y2 gives one pixel.
    Out(m, vga::kBitMask, uint8_t(0x80 >> (x & 7)));
    uint16_t address = vga::ByteAddress(x, y1);
    for (int y = y1; y <= y2; ++y, address = uint16_t(address + kBytesPerRow)) Update(m, segment, address);
}

void Bresenham(Machine& m, uint16_t segment, int x1, int y1, int x2, int y2) {
    // Needs x1 < x2, which DLINE arranges by swapping the ends; only y can run either way, through
    // the sign of rowStep.
    const int dx = x2 - x1, dy = std::abs(y2 - y1);
    const int rowStep = y2 > y1 ? kBytesPerRow : -kBytesPerRow;
    const bool xMajor = dy <= dx;
    const int major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    // The sign of e picks the next step: below 0 stays on the minor coordinate, otherwise it moves
    // too. From (0,0) to (4,2), e starts at 0 with incA 4 and incB -4, so the rows get pixels 0,
    // then 1-2, then 3-4.
    int e = 2 * minor - major;
    const int incA = 2 * minor, incB = 2 * minor - 2 * major;
    uint8_t bit = uint8_t(0x80 >> (x1 & 7));
    uint16_t address = vga::ByteAddress(x1, y1);

    if (xMajor) {
        uint8_t pending = 0;
        for (int i = 0; i <= major; ++i) {
            pending |= bit;
            bit = uint8_t(bit >> 1);
            bool stepRow = false;
            if (e < 0) {
                e += incA;
            } else {
                e += incB;
                stepRow = true;
            }
            // The gathered bits belong to the current address, so they go out before a row step or
            // byte step moves it, and after the last pixel.
            if (stepRow || bit == 0 || i == major) {
                Out(m, vga::kBitMask, pending);
                Update(m, segment, address);
                pending = 0;
            }
            if (bit == 0) {
                bit = 0x80;
                address = uint16_t(address + 1);
            }
            // Not an alternative to the byte step above: a diagonal step from bit 0 needs both.
            if (stepRow) address = uint16_t(address + rowStep);
        }
        return;
    }

    // A steep line has one pixel per row, so there is nothing to gather.
    for (int i = 0; i <= major; ++i) {
        Out(m, vga::kBitMask, bit);
        Update(m, segment, address);
        address = uint16_t(address + rowStep);
        if (e < 0) {
            e += incA;
        } else {
            e += incB;
            bit = uint8_t(bit >> 1);
            if (bit == 0) {
                bit = 0x80;
                address = uint16_t(address + 1);
            }
        }
    }
}

}  // namespace

void DLINE(Machine& m, int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour, int16_t mode,
           uint16_t videoSegment) {
    Out(m, vga::kSetReset, uint8_t(colour));
    Out(m, vga::kEnableSetReset, vga::kAllPlanes);
    Out(m, vga::kDataRotate, vga::DataRotateValue(mode));

    // One negative coordinate drops the whole line, without clipping; the registers are still set
    // and put to rest.
    if (x1 >= 0 && y1 >= 0 && x2 >= 0 && y2 >= 0) {
        int ax = x1, ay = y1, bx = x2, by = y2;
        if (ax == bx) {
            Vertical(m, videoSegment, ax, ay, by);
        } else {
            // The ends swap as pairs, which keeps the slope while x runs left to right.
            if (bx < ax) {
                std::swap(ax, bx);
                std::swap(ay, by);
            }
            if (ay == by)
                vga::Span(m, videoSegment, vga::RowAddress(ay), ax, bx);
            else
                Bresenham(m, videoSegment, ax, ay, bx, by);
        }
    }

    vga::Rest(m, {vga::kSetReset, vga::kEnableSetReset, vga::kDataRotate, vga::kBitMask});
}

}  // namespace dorven::lib
