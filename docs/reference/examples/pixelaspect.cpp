// PixelAspect: the rows a 40-pixel square takes on a 4:3 monitor in the
// 200-, 350- and 480-row modes.
#include "reference_picture.hpp"

using namespace dorven::lib;

int main(int argc, char** argv) {
    return dorven::reference::Picture(argc, argv, {0, 0, 160, 4}, [](Machine& m) {
        // [page]
        const int rows[3] = {200, 350, 480};
        for (int i = 0; i < 3; ++i) {
            const int16_t x = int16_t(8 + 50 * i);
            const int16_t height = int16_t(40 / PixelAspect(640, rows[i]) + 0.5);  // 17, 29, 40
            for (int16_t y = 0; y < height; ++y)
                DLINE(m, x, int16_t(8 + y), int16_t(x + 39), int16_t(8 + y), kCyan, kReplace, kVideoSegment);
            DPRINT(m, std::to_string(rows[i]), x, 60, kWhite, kBlack);
        }
        // [/page]
    });
}
