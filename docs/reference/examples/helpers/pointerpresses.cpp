// PointerPresses and PointerReleases: a box where the left button went
// down, a cross where the right one came up; the key script clicks left at
// 30, 50, right at 80, 50, left at 130, 50, then types Esc.
#include "program_picture.hpp"

using namespace dorven::lib;
using namespace dorven::frontend;

int main(int argc, char** argv) {
    return dorven::reference::ProgramPicture(
        argc, argv, {0, 0, 160, 4}, "click:30,50 click:80,50:right click:130,50 esc", [](Machine& m) {
            // [page]
            DPRINT(m, "Left box, right X", 4, 4, kWhite, kBlue);
            UsePointer(m);
            while (WaitForInput(m) != kKeyEscape) {
                if (const MouseClicks c = PointerPresses(m); c.count > 0) {  // the left button
                    const int16_t x = int16_t(c.x), y = int16_t(c.y);
                    for (int16_t r = y - 5; r <= y + 5; ++r)
                        DLINE(m, int16_t(x - 5), r, int16_t(x + 5), r, kLightGreen, kReplace, kVideoSegment);
                }
                if (const MouseClicks c = PointerReleases(m, MouseButton::Right); c.count > 0) {
                    const int16_t x = int16_t(c.x), y = int16_t(c.y);
                    DLINE(m, int16_t(x - 5), int16_t(y - 5), int16_t(x + 5), int16_t(y + 5), kLightRed, kReplace,
                          kVideoSegment);
                    DLINE(m, int16_t(x - 5), int16_t(y + 5), int16_t(x + 5), int16_t(y - 5), kLightRed, kReplace,
                          kVideoSegment);
                }
            }
            // [/page]
        });
}
