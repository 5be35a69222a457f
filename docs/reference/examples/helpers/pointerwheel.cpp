// PointerWheel: a level the wheel turns, drawn as a bar at every step; the
// key script turns it down three steps, up one, then types Esc.
#include "program_picture.hpp"

using namespace dorven::lib;
using namespace dorven::frontend;

int main(int argc, char** argv) {
    return dorven::reference::ProgramPicture(argc, argv, {0, 0, 160, 4}, "wheel:down*3 wheel:up esc", [](Machine& m) {
        // [page]
        UsePointer(m);
        int level = 5;
        int16_t y = 10;
        while (WaitForInput(m) != kKeyEscape) {
            level += PointerWheel(m);  // down: +1 a step, up: -1
            DLINE(m, 4, y, int16_t(4 + 12 * level), y, kLightCyan, kReplace, kVideoSegment);
            y += 8;
        }
        // [/page]
    });
}
