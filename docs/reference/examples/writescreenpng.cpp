// WriteScreenPng and WritePng: the screen as a PNG file (here screen.png in
// the working folder), and any picture, such as a corner of it.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Picture(argc, argv, {0, 0, 160, 4}, [](Machine& m) {
        // [page]
        DPRINT(m, "Saved", 4, 4, kYellow, kBlue);
        std::string error;
        if (!WriteScreenPng(m, "screen.png", error))  // 640 x 480, with its 4:3 pixel shape
            DPRINT(m, error, 4, 40, kWhite, kRed);
        Frame corner{12, 2, 2, {kRed, kGreen, kBlue, kWhite}};  // mode, width, height, pixels
        if (WritePng(corner, "corner.png", error)) DPRINT(m, "and a 2 x 2 corner", 4, 24, kLightGreen, kBlack);
        // [/page]
    });
}
