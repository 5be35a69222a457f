// A complete program on the installed package (dorven::dorven_lib and
// dorven::dorven_png): loads BINARY.BIN, draws text,
// a stroke-font string and the logo, and writes the screen as a PNG.
//   draw_text OUTPUT.png [BINARY.BIN]
// Exit codes: 0 done, 1 the data file or the picture could not be had,
// 64 wrong arguments.
#include <cstdio>
#include <string>

#include "lib/dorven.hpp"
#include "lib/screen_png.hpp"
#include "platform/host_error.hpp"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s OUTPUT.png [BINARY.BIN]\n", argv[0]);
        return 64;
    }
    using namespace dorven::lib;
    dorven::platform::Machine m;
    m.host.SetScreenMode(9);  // 640 x 350, 16 colours

    uint16_t data = 0;
    try {
        data = LoadDataFile(m, argc == 3 ? argv[2] : kDataFileName);
    } catch (const dorven::platform::HostError& e) {
        std::fprintf(stderr, "%s: %s\n", argc == 3 ? argv[2] : kDataFileName,
                     dorven::platform::HostErrorMessage(e.code()));
        return 1;
    }

    // The logo, a horizontal-line image from the data file.
    DIMAGE(m, 100, 20, 0, data, kLogoOffset, kReplace, kVideoSegment);

    // Bitmap text at any pixel, in the ROM fonts.
    DSIZEDTEXT(m, "Text at any pixel, in any size", 20, 180, kYellow, kBlue, 16);
    for (int16_t c = 0; c < 16; ++c)  // a band of the 16 colours
        for (int16_t i = 0; i < 36; ++i)
            DLINE(m, int16_t(20 + 36 * c + i), 212, int16_t(20 + 36 * c + i), 240, c, kReplace, kVideoSegment);
    DFONT(m, 14);
    DTEXT(m, "   XOR over every colour, on a transparent background   ", 0, 88, 219, kWhite, kTransparent, kXor,
          kDropLeadingBlanks | kDropTrailingBlanks, kVideoSegment);
    DROTATE(m, "TURNED", 0, 400, 260, kLightCyan, kBlack, kTurnClockwise, kReplace, kVideoSegment);

    // A stroke-font string, twice the size, drawn through the host's lines.
    int16_t x = 20, y = 320;
    DSTROKETEXT(m, "Stroke fonts scale", x, y, kLightGreen, kRight, 2.0f, 2.0f);
    DLINE(m, 20, 330, x, 330, kLightRed, kReplace, kVideoSegment);  // x is now past the text

    std::string error;
    if (!WriteScreenPng(m, argv[1], error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
