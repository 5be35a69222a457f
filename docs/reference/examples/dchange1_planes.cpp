// DCHANGE1's planes: the 16 colours as bars, the lower half's pixels with
// the plane's bit set turned white.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Table(argc, argv, {0, 0, 64, 5},
                                    [](Machine& m, int16_t plane) {
                                        // [page]
                                        for (int16_t x = 0; x < 64; ++x)  // colour x / 4
                                            DLINE(m, x, 0, x, 47, int16_t(x / 4), kReplace, kVideoSegment);
                                        DCHANGE1(m, 0, 24, 63, 47, kWhite, plane);
                                        // [/page]
                                    },
                                    {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 3}});
}
