// DPUT's combination modes: one captured picture drawn over a screen half
// green, half light magenta.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Table(
        argc, argv, {0, 0, 32, 10},
        [](Machine& m, int16_t mode) {
            // [page]
            DCHAR(m, 'A', 0, 40, kYellow, kBlue, kReplace, kVideoSegment);  // the picture, off the crop
            const uint16_t buffer = m.host.AllocateArray(4 + 16 * 4 * 1);
            DGET(m, 0, 40, 7, 55, buffer, 0, 0, kVideoSegment);
            for (int16_t x = 0; x < 32; ++x)  // the screen drawn over
                DLINE(m, x, 0, x, 23, x < 16 ? kGreen : kLightMagenta, kReplace, kVideoSegment);
            DPUT(m, 12, 4, buffer, 0, mode, 0, kVideoSegment);
            // [/page]
        },
        {{"replace", kReplace}, {"and", kAnd}, {"or", kOr}, {"xor", kXor}});
}
