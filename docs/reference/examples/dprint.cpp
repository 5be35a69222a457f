// DPRINT: a string in the current font, both colours written.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Picture(argc, argv, {0, 0, 160, 4}, [](Machine& m) {
        // [page]
        DPRINT(m, "Hello!", 4, 4, kWhite, kBlue);
        DPRINT(m, "\x01 CP437 \x03\x04\x05\x06", 4, 24, kYellow, kRed);
        DPRINT(m, "at y = 45", 13, 45, kLightCyan, kBlack);
        // [/page]
    });
}
