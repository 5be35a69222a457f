// DropTypedKeys: "y" and "n" typed ahead are thrown away; the answer is the
// "c" of the key script, typed after the question. (A key script hands out
// a key only when the buffer is empty, so the keys typed ahead are put in
// the BIOS buffer here by hand, as a keyboard would.)
#include "program_picture.hpp"

using namespace dorven::lib;
using namespace dorven::frontend;

int main(int argc, char** argv) {
    return dorven::reference::ProgramPicture(argc, argv, {0, 0, 160, 4}, "c", [](Machine& m) {
        m.keyboard.push({'y', 0x15});
        m.keyboard.push({'n', 0x31});
        // [page]
        DPRINT(m, "Delete all?", 4, 4, kWhite, kBlue);
        DropTypedKeys(m);  // not the "y" typed before the question
        const int answer = WaitForKey(m);
        DCHAR(m, int16_t(answer), 100, 4, kYellow, kBlack, kReplace, kVideoSegment);
        // [/page]
    });
}
