// CreateImage: a drawing scanned into a horizontal-line image, drawn back
// by DIMAGE beside it.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Picture(argc, argv, {0, 0, 80, 8}, [](Machine& m) {
        // [page]
        for (int16_t y = 2; y < 30; ++y) DLINE(m, 2, y, 29, y, kBlue, kReplace, kVideoSegment);
        DLINE(m, 2, 2, 29, 29, kYellow, kReplace, kVideoSegment);
        DPRINT(m, "Ok", 8, 10, kWhite, kRed);
        const uint16_t buffer = m.host.AllocateArray(2000);
        const size_t bytes = CreateImage(m, 2, 2, 29, 29, buffer, 0, kLightGreen, 2000);
        DIMAGE(m, 40, 20, 0, buffer, 0, kReplace, kVideoSegment);
        DLINE(m, 2, 40, int16_t(2 + bytes / 8), 40, kLightRed, kReplace, kVideoSegment);  // its size
        // [/page]
    });
}
