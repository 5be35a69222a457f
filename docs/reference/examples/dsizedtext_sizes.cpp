// DSIZEDTEXT's sizes: the same word in each ROM font.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Table(argc, argv, {0, 0, 40, 8},
                                    [](Machine& m, int16_t height) {
                                        // [page]
                                        DSIZEDTEXT(m, "Size", 4, 4, kYellow, kBlue, height);
                                        // [/page]
                                    },
                                    {{"8", 8}, {"14", 14}, {"16", 16}});
}
