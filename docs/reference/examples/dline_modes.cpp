// DLINE's combination modes: a fan of yellow lines over a screen half
// green, half light magenta, drawn twice where they cross.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Table(
        argc, argv, {0, 0, 32, 10},
        [](Machine& m, int16_t mode) {
            // [page]
            for (int16_t x = 0; x < 32; ++x)  // the screen drawn over
                DLINE(m, x, 0, x, 23, x < 16 ? kGreen : kLightMagenta, kReplace, kVideoSegment);
            for (int16_t y = 0; y < 24; y += 6) DLINE(m, 0, 12, 31, y, kYellow, mode, kVideoSegment);
            DLINE(m, 2, 22, 29, 22, kYellow, mode, kVideoSegment);
            DLINE(m, 16, 16, 16, 23, kYellow, mode, kVideoSegment);  // crosses the last line
            // [/page]
        },
        {{"replace", kReplace}, {"and", kAnd}, {"or", kOr}, {"xor", kXor}});
}
