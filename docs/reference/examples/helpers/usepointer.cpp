// UsePointer: the program asks for the pointer, then waits for a click; the
// key script clicks at 60, 50.
#include "program_picture.hpp"

using namespace dorven::lib;
using namespace dorven::frontend;

int main(int argc, char** argv) {
    return dorven::reference::ProgramPicture(argc, argv, {0, 0, 160, 4}, "click:60,50", [](Machine& m) {
        // [page]
        const bool there = UsePointer(m);  // headless there is one: the key script's
        DPRINT(m, there ? "Click somewhere" : "No pointer", 4, 4, kWhite, kBlue);
        MouseClicks click;
        while ((click = PointerPresses(m)).count == 0) WaitForInput(m);
        const int16_t x = int16_t(click.x), y = int16_t(click.y);  // a cross where it was
        DLINE(m, int16_t(x - 6), y, int16_t(x + 6), y, kYellow, kReplace, kVideoSegment);
        DLINE(m, x, int16_t(y - 6), x, int16_t(y + 6), kYellow, kReplace, kVideoSegment);
        // [/page]
    });
}
