// SecondsBetween: the time between two readings of the clock, also across
// midnight.
#include "program_picture.hpp"

using namespace dorven::lib;
using namespace dorven::frontend;

int main(int argc, char** argv) {
    return dorven::reference::ProgramPicture(argc, argv, {0, 0, 160, 4}, "", [](Machine& m) {
        // [page]
        const double start = ClockSeconds(m);
        Pause(m, 1.0);
        const double took = SecondsBetween(start, ClockSeconds(m));  // 1.0
        DLINE(m, 4, 10, int16_t(4 + 100 * took), 10, kYellow, kReplace, kVideoSegment);
        const double overnight = SecondsBetween(86399.5, 0.75);  // 23:59:59.5 to 00:00:00.75: 1.25
        DLINE(m, 4, 20, int16_t(4 + 100 * overnight), 20, kLightCyan, kReplace, kVideoSegment);
        // [/page]
    });
}
