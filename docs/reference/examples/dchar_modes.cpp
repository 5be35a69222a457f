// DCHAR's combination modes: the same yellow-on-blue character over a
// screen half green, half light magenta.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Table(argc, argv, {0, 0, 32, 10},
                                    [](Machine& m, int16_t mode) {
                                        // [page]
                                        for (int16_t x = 0; x < 32; ++x)  // the screen drawn over
                                            DLINE(m, x, 0, x, 23, x < 16 ? kGreen : kLightMagenta, kReplace,
                                                  kVideoSegment);
                                        DCHAR(m, 'A', 12, 4, kYellow, kBlue, mode, kVideoSegment);
                                        // [/page]
                                    },
                                    {{"replace", kReplace}, {"and", kAnd}, {"or", kOr}, {"xor", kXor}});
}
