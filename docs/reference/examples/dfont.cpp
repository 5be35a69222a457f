// DFONT: the three ROM fonts, chosen before drawing.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Picture(argc, argv, {0, 0, 160, 4}, [](Machine& m) {
        // [page]
        DFONT(m, 8);
        DPRINT(m, "8 x 8", 4, 4, kWhite, kBlue);
        DFONT(m, 14);
        DPRINT(m, "8 x 14", 4, 20, kWhite, kBlue);
        DFONT(m, 16);
        DPRINT(m, "8 x 16", 4, 42, kWhite, kBlue);
        DFONT(m, 12);  // no such ROM font: the 8 x 16 stays
        DPRINT(m, "still 8 x 16", 4, 66, kYellow, kBlue);
        // [/page]
    });
}
