// DSTROKETEXT: a string scaled, underlined to where the pen stopped.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Picture(argc, argv, {0, 0, 160, 4}, [](Machine& m) {
        // [page]
        LoadDataFile(m, kDataFileName);
        int16_t x = 4, y = 40;
        DSTROKETEXT(m, "Stroke", x, y, kLightGreen, kRight, 2.0f, 2.0f);
        DLINE(m, 4, 44, x, 44, kLightRed, kReplace, kVideoSegment);  // x is past the text now
        x = 4, y = 100;
        DSTROKETEXT(m, "wide, low", x, y, kYellow, kRight, 1.5f, 0.75f);
        // [/page]
    });
}
