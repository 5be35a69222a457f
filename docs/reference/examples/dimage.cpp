// DIMAGE: the logo of the data file, whole and its first 40 rows.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Picture(argc, argv, {0, 0, 320, 2}, [](Machine& m) {
        // [page]
        const uint16_t data = LoadDataFile(m, kDataFileName);
        DIMAGE(m, 0, 0, 0, data, kLogoOffset, kReplace, kVideoSegment);
        DIMAGE(m, 0, 150, 40, data, kLogoOffset, kXor, kVideoSegment);  // rows 0..39, XOR
        // [/page]
    });
}
