// DSTROKETEXT's directions: the pen moves each way from the red origin
// and ends at the light red one.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Table(argc, argv, {0, 0, 80, 4},
                                    [](Machine& m, int16_t direction) {
                                        // [page]
                                        LoadDataFile(m, kDataFileName);
                                        int16_t x = 36, y = 40;
                                        DLINE(m, x, y, x, y, kRed, kReplace, kVideoSegment);
                                        DSTROKETEXT(m, "Ab", x, y, kYellow, direction, 1.0f, 1.0f);
                                        DLINE(m, x, y, x, y, kLightRed, kReplace, kVideoSegment);  // the pen afterwards
                                        // [/page]
                                    },
                                    {{"right", kRight}, {"up", kUp}, {"left", kLeft}, {"down", kDown}});
}
