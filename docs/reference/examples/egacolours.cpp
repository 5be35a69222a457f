// kEgaColours: the 16 colours as bars, each with its red, green and blue
// levels drawn below it.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Picture(argc, argv, {0, 0, 160, 4}, [](Machine& m) {
        // [page]
        const auto& rgb = kEgaColours;  // 0xRRGGBB
        for (int16_t c = 0; c < 16; ++c) {
            const int16_t x = int16_t(10 * c);
            for (int16_t i = 0; i < 8; ++i) DLINE(m, int16_t(x + i), 0, int16_t(x + i), 40, c, kReplace, kVideoSegment);
            const int16_t levels[3] = {int16_t(rgb[c] >> 16 & 255), int16_t(rgb[c] >> 8 & 255), int16_t(rgb[c] & 255)};
            const int16_t shows[3] = {kLightRed, kLightGreen, kLightBlue};
            for (int16_t k = 0; k < 3; ++k)  // a bar 0..64 pixels high for 0..255
                DLINE(m, int16_t(x + 1 + 2 * k), 110, int16_t(x + 1 + 2 * k), int16_t(110 - levels[k] / 4), shows[k],
                      kReplace, kVideoSegment);
        }
        // [/page]
    });
}
