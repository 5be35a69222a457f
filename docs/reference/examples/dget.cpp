// DGET: a rectangle captured from the screen, drawn back twice by DPUT: all
// four planes, and plane 2 (red) alone.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Picture(argc, argv, {0, 0, 80, 8}, [](Machine& m) {
        // [page]
        DPRINT(m, "Hi", 2, 2, kYellow, kBlue);  // 16 x 16 pixels at (2, 2)
        DLINE(m, 2, 17, 17, 2, kLightRed, kReplace, kVideoSegment);
        const uint16_t all = m.host.AllocateArray(4 + 16 * 4 * 2);  // 16 rows, 4 planes, 2 bytes
        DGET(m, 2, 2, 17, 17, all, 0, 0, kVideoSegment);
        DPUT(m, 30, 2, all, 0, kReplace, 0, kVideoSegment);
        const uint16_t red = m.host.AllocateArray(4 + 16 * 1 * 2);  // plane 2 only
        DGET(m, 2, 2, 17, 17, red, 0, 0b0100, kVideoSegment);
        DPUT(m, 2, 30, red, 0, kReplace, 0b0100, kVideoSegment);
        // [/page]
    });
}
