// WaitForInput: a dot wherever the pointer went, until a key; the key script
// moves the pointer twice, then types "a".
#include "program_picture.hpp"

using namespace dorven::lib;
using namespace dorven::frontend;

int main(int argc, char** argv) {
    return dorven::reference::ProgramPicture(argc, argv, {0, 0, 160, 4}, "move:40,50 move:110,80 a", [](Machine& m) {
        // [page]
        UsePointer(m);
        int key;
        while ((key = WaitForInput(m)) == kKeyNone) {  // the pointer did something
            const MouseState p = ReadPointer(m);
            for (int16_t r = 0; r < 4; ++r)
                DLINE(m, int16_t(p.x), int16_t(p.y + r), int16_t(p.x + 3), int16_t(p.y + r), kYellow, kReplace,
                      kVideoSegment);
        }
        DCHAR(m, int16_t(key), 4, 4, kWhite, kBlue, kReplace, kVideoSegment);  // then the key: a
        // [/page]
    });
}
