// PrepareDataBuffer: the data buffer without a data file, zero-filled, here
// the buffer of a captured picture.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Picture(argc, argv, {0, 0, 80, 8}, [](Machine& m) {
        // [page]
        const uint16_t data = PrepareDataBuffer(m);  // kDataBufferBytes of zeros
        DPRINT(m, "Zz", 4, 4, kBlack, kLightCyan);
        DGET(m, 4, 4, 19, 19, data, 0, 0, kVideoSegment);
        for (int16_t x = 4; x < 80; x += 20) DPUT(m, x, 30, data, 0, kReplace, 0, kVideoSegment);
        DGET(m, 0, 0, 15, 15, data, 200, 0, kVideoSegment);  // elsewhere in the buffer
        // [/page]
    });
}
