// PollKey: an animation that runs until a key comes; the key script types
// Space after a third of a second.
#include "program_picture.hpp"

using namespace dorven::lib;
using namespace dorven::frontend;

int main(int argc, char** argv) {
    return dorven::reference::ProgramPicture(argc, argv, {0, 0, 160, 4}, "wait:300ms space", [](Machine& m) {
        // [page]
        int16_t x = 4;
        while (PollKey(m) == kKeyNone && x < 150) {  // a bar a frame until the key
            DLINE(m, x, 10, x, 40, kYellow, kReplace, kVideoSegment);
            x += 4;
            Pause(m, 0.05);
        }
        DPRINT(m, "Space!", 4, 50, kWhite, kBlue);
        // [/page]
    });
}
