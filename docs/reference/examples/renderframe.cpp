// RenderFrame: the screen as a picture of colours; here a word is read
// back from it and drawn again, upside down, pixel by pixel.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Picture(argc, argv, {0, 0, 80, 8}, [](Machine& m) {
        // [page]
        DPRINT(m, "Mirror", 4, 4, kYellow, kBlue);
        Frame picture;
        RenderFrame(m, picture);  // picture.width 640, height 480
        for (int16_t y = 0; y < 16; ++y)
            for (int16_t x = 0; x < 48; ++x) {
                const int16_t colour = picture.pixels[size_t(4 + y) * size_t(picture.width) + size_t(4 + x)];
                DLINE(m, int16_t(4 + x), int16_t(40 - y), int16_t(4 + x), int16_t(40 - y), colour, kReplace,
                      kVideoSegment);
            }
        // [/page]
    });
}
