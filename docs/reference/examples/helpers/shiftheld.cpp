// ShiftHeld: S for each key or press with Shift, a dash without; the key
// script types Right and Shift+Right, clicks with Shift and without, then
// types Esc.
#include "program_picture.hpp"

using namespace dorven::lib;
using namespace dorven::frontend;

int main(int argc, char** argv) {
    return dorven::reference::ProgramPicture(
        argc, argv, {0, 0, 160, 4}, "right shift+right shift+click:100,60 click:130,60 esc", [](Machine& m) {
            // [page]
            UsePointer(m);
            int16_t x = 4;
            for (int key = WaitForInput(m); key != kKeyEscape; key = WaitForInput(m)) {
                if (key == kKeyNone && PointerPresses(m).count == 0) continue;  // a move, a release
                DPRINT(m, ShiftHeld(m) ? "S" : "-", x, 4, kYellow, kBlue);
                x += 12;
            }
            // [/page]
        });
}
