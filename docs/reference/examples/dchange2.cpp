// DCHANGE2: one colour changed in a rectangle, and a transparent old colour
// changing every pixel.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Picture(argc, argv, {0, 0, 80, 8}, [](Machine& m) {
        // [page]
        for (int16_t x = 0; x < 80; ++x)  // bars red, green, red, ...
            DLINE(m, x, 0, x, 59, x / 8 % 2 ? kGreen : kRed, kReplace, kVideoSegment);
        DCHANGE2(m, 0, 20, 79, 39, kYellow, kRed);           // red becomes yellow
        DCHANGE2(m, 0, 44, 39, 55, kBlue, kTransparent);     // every pixel
        DCHANGE2(m, 60, 44, 700, 55, kWhite, kTransparent);  // off the screen: ignored
        // [/page]
    });
}
