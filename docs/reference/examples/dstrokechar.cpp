// DSTROKECHAR: stroke characters at any scale, and mirrored.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Picture(argc, argv, {0, 0, 160, 4}, [](Machine& m) {
        // [page]
        LoadDataFile(m, kDataFileName);  // the stroke font
        DSTROKECHAR(m, 4, 20, 'A', kWhite, 1.0f, 1.0f);
        DSTROKECHAR(m, 20, 60, 'A', kYellow, 3.0f, 3.0f);
        DSTROKECHAR(m, 60, 60, 'g', kLightGreen, 2.0f, 4.0f);
        DSTROKECHAR(m, 140, 60, 'R', kLightCyan, -3.0f, 3.0f);    // mirrored about x = 140
        DLINE(m, 0, 60, 159, 60, kDarkGrey, kOr, kVideoSegment);  // the origins' row
        // [/page]
    });
}
