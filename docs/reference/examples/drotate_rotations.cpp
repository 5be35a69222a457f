// DROTATE's rotations: the same two characters turned each way.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Table(argc, argv, {0, 0, 40, 8},
                                    [](Machine& m, int16_t rotation) {
                                        // [page]
                                        DROTATE(m, "Fg", 0, 4, 4, kYellow, kBlue, rotation, kReplace, kVideoSegment);
                                        // [/page]
                                    },
                                    {{"upright", kUpright},
                                     {"counter-clockwise", kTurnCounterClockwise},
                                     {"upside-down", kUpsideDown},
                                     {"clockwise", kTurnClockwise}});
}
