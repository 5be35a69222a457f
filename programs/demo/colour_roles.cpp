// The colour each role is drawn in. The monochrome modes have only black,
// "video" (1) and, in mode 10, "intensity" (5): every role must stay visible.
#include "programs/demo/demo.hpp"

namespace dorven::demo {

void SetColorRoles(Demo& d, int mode) {
    if (mode == 11) {
        d.ColorBlack = 0;
        d.ColorBlue = d.ColorGreen = d.ColorCyan = d.ColorRed = d.ColorMagenta = d.ColorBrown = d.ColorWhite = 1;
        d.ColorGray = 0;
        d.ColorLightBlue = d.ColorLightRed = d.ColorYellow = d.ColorBrightWhite = 1;
    } else if (mode == 10) {
        d.ColorBlack = 0;
        d.ColorBlue = d.ColorGreen = d.ColorCyan = d.ColorRed = d.ColorMagenta = d.ColorBrown = d.ColorWhite = 1;
        d.ColorGray = 0;
        d.ColorLightBlue = d.ColorLightRed = 1;
        d.ColorYellow = d.ColorBrightWhite = 5;
    } else {
        d.ColorBlack = 0;
        d.ColorBlue = 1;
        d.ColorGreen = 2;
        d.ColorCyan = 3;
        d.ColorRed = 4;
        d.ColorMagenta = 5;
        d.ColorBrown = 6;
        d.ColorWhite = 7;
        d.ColorGray = 8;
        d.ColorLightBlue = 9;
        d.ColorLightRed = 12;
        d.ColorYellow = 14;
        d.ColorBrightWhite = 15;
    }
}

}  // namespace dorven::demo
