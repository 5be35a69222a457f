// DTEXT: a length, a transparent background in XOR mode, and the flags.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Picture(argc, argv, {0, 0, 160, 4}, [](Machine& m) {
        // [page]
        DTEXT(m, "Hello, world", 5, 4, 4, kWhite, kBlue, kReplace, kNoFlags, kVideoSegment);  // "Hello"
        for (int16_t y = 28; y < 44; ++y) DLINE(m, 0, y, 159, y, kLightGreen, kReplace, kVideoSegment);
        DTEXT(m, "xor over a bar", 0, 4, 28, kWhite, kTransparent, kXor, kNoFlags, kVideoSegment);
        DTEXT(m, "   upper case   ", 0, 4, 52, kYellow, kRed, kReplace,
              kUpperCase | kDropLeadingBlanks | kDropTrailingBlanks, kVideoSegment);
        DTEXT(m, "lower CASE", 0, 4, 76, kLightCyan, kTransparent, kReplace, kLowerCase, kVideoSegment);
        // [/page]
    });
}
