// Pause: an animation's step; each bar is drawn a tenth of a second after
// the one before, its height the time gone by.
#include "program_picture.hpp"

using namespace dorven::lib;
using namespace dorven::frontend;

int main(int argc, char** argv) {
    return dorven::reference::ProgramPicture(argc, argv, {0, 0, 160, 4}, "", [](Machine& m) {
        // [page]
        const double start = ClockSeconds(m);
        for (int16_t i = 0; i < 10; ++i) {
            const int16_t height = int16_t(100 * SecondsBetween(start, ClockSeconds(m)) + 0.5);  // 0, 10, 20...
            DLINE(m, int16_t(4 + 12 * i), 110, int16_t(4 + 12 * i), int16_t(110 - height), kLightGreen, kReplace,
                  kVideoSegment);
            Pause(m, 0.1);
        }
        // [/page]
    });
}
