// DCHAR: characters at any pixel, one with both colours, one on a
// transparent background over a bar.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Picture(argc, argv, {0, 0, 80, 8}, [](Machine& m) {
        // [page]
        DCHAR(m, 'A', 8, 8, kYellow, kBlue, kReplace, kVideoSegment);
        DLINE(m, 0, 36, 79, 36, kLightRed, kReplace, kVideoSegment);
        DCHAR(m, 'g', 21, 26, kWhite, kTransparent, kReplace, kVideoSegment);
        DCHAR(m, 0x03, 50, 8, kLightGreen, kBlack, kReplace, kVideoSegment);  // CP437 heart
        // [/page]
    });
}
