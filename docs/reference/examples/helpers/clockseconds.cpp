// ClockSeconds: the time of day of the machine's clock; a headless run
// starts at 09:00:00 unless told otherwise.
#include <cstdio>

#include "program_picture.hpp"

using namespace dorven::lib;
using namespace dorven::frontend;

int main(int argc, char** argv) {
    return dorven::reference::ProgramPicture(argc, argv, {0, 0, 160, 4}, "", [](Machine& m) {
        // [page]
        const int s = int(ClockSeconds(m));
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
        DPRINT(m, text, 4, 4, kYellow, kBlue);
        for (int16_t h = 0; h < s / 3600; ++h)  // a bar an hour
            DLINE(m, int16_t(4 + 6 * h), 30, int16_t(4 + 6 * h), 50, kLightGreen, kReplace, kVideoSegment);
        // [/page]
    });
}
