// WaitForKey: the program waits; the key script types "a", then Up.
#include "program_picture.hpp"

using namespace dorven::lib;
using namespace dorven::frontend;

int main(int argc, char** argv) {
    return dorven::reference::ProgramPicture(argc, argv, {0, 0, 160, 4}, "a up", [](Machine& m) {
        // [page]
        DPRINT(m, "Press a key", 4, 4, kWhite, kBlue);
        const int key = WaitForKey(m);  // 'a'
        DCHAR(m, int16_t(key), 100, 4, kYellow, kBlack, kReplace, kVideoSegment);
        if (WaitForKey(m) == kKeyUp) DPRINT(m, "then Up", 4, 24, kLightGreen, kBlack);
        // [/page]
    });
}
