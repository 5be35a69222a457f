// DROTATE: a word turned clockwise down the screen, one character a call.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Picture(argc, argv, {0, 0, 80, 8}, [](Machine& m) {
        // [page]
        DROTATE(m, "Across", 0, 4, 4, kYellow, kBlue, kTurnClockwise, kReplace, kVideoSegment);
        const char* down = "DOWN";
        for (int16_t i = 0; i < 4; ++i)  // turned cells are 8 rows tall
            DROTATE(m, down + i, 1, 4, int16_t(16 + 8 * i), kBlack, kLightGreen, kTurnClockwise, kReplace,
                    kVideoSegment);
        // [/page]
    });
}
