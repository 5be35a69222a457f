// ReadPointer: a line follows the pointer while the left button is down; the
// key script drags from 20, 40 to 140, 90, then moves without the button.
#include "program_picture.hpp"

using namespace dorven::lib;
using namespace dorven::frontend;

int main(int argc, char** argv) {
    return dorven::reference::ProgramPicture(argc, argv, {0, 0, 160, 4}, "drag:20,40-140,90 move:40,100 esc",
                                             [](Machine& m) {
                                                 // [page]
                                                 DPRINT(m, "Drag to draw", 4, 4, kWhite, kBlue);
                                                 UsePointer(m);
                                                 // Read once before the loop so the first pass has an
                                                 // earlier state to compare with; from then on it
                                                 // holds the reading of the pass before.
                                                 MouseState last = ReadPointer(m);
                                                 while (WaitForInput(m) != kKeyEscape) {
                                                     const MouseState p = ReadPointer(m);
                                                     // Both readings must show the button down. With the
                                                     // current one alone, a press would draw a line from
                                                     // wherever the pointer was before it.
                                                     if (p.held(MouseButton::Left) && last.held(MouseButton::Left))
                                                         DLINE(m, int16_t(last.x), int16_t(last.y), int16_t(p.x),
                                                               int16_t(p.y), kYellow, kReplace, kVideoSegment);
                                                     // Kept up to date with the button up as well, so the
                                                     // next stroke does not start from an old position.
                                                     last = p;
                                                 }
                                                 // [/page]
                                             });
}
