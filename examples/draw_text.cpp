// Draws a few strings with the text routines in mode 9 and writes the screen
// to a PNG: draw_text OUTPUT.png
#include <cstdio>
#include <string>

#include "frontend/files/snapshot_png.hpp"
#include "lib/dorven.hpp"
#include "platform/machine.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    using namespace dorven::lib;
    dorven::platform::Machine m;
    m.host.SetScreenMode(9);

    // Any ROM font size, any pixel position, both colours written.
    DSIZEDTEXT(m, "Text at any pixel, in any size", 20, 10, 14, 1, 16);
    DFONT(m, 14);
    DPRINT(m, "8 x 14 on blue", 21, 40, 15, 1);
    DFONT(m, 8);
    DPRINT(m, "8 x 8 on black", 163, 46, 10, 0);

    // Transparent background, XOR over a band of colours.
    for (int c = 0; c < 16; ++c) {
        m.host.SetFirstPoint(20 + 36 * c, 80);
        m.host.SetSecondPoint(55 + 36 * c, 110);
        m.host.DrawLine(c, dorven::platform::Host::kFilledBox);
    }
    DFONT(m, 16);
    DTEXT(m, "XOR over every colour: the bars show through", 0, 30, 87, 15, 16, 3, 0,
          kVideoSegment);

    // Turned characters, one at a time: a column read upwards, one read
    // downwards, and a reversed string turned upside down.
    DFONT(m, 8);
    const std::string up = "UPWARDS", down = "DOWNWARDS";
    for (size_t i = 0; i < up.size(); ++i)
        DROTATE(m, up.substr(i), 1, 40, int16_t(200 - 8 * i), 11, 0, 1, 0, kVideoSegment);
    for (size_t i = 0; i < down.size(); ++i)
        DROTATE(m, down.substr(i), 1, 60, int16_t(144 + 8 * i), 13, 0, 3, 0, kVideoSegment);
    DROTATE(m, "NWOD EDISPU", 0, 90, 200, 12, 0, 2, 0, kVideoSegment);

    // Single characters placed one pixel apart make bold text.
    const std::string bold = "Bold by drawing twice";
    for (size_t i = 0; i < bold.size(); ++i) {
        DCHAR(m, int16_t(uint8_t(bold[i])), int16_t(240 + 9 * i), 170, 15, 16, 0, kVideoSegment);
        DCHAR(m, int16_t(uint8_t(bold[i])), int16_t(241 + 9 * i), 170, 15, 16, 0, kVideoSegment);
    }

    dorven::frontend::Frame frame;
    dorven::frontend::RenderFrame(m, frame);
    std::string error;
    if (!dorven::frontend::WritePng(frame, argv[1], true, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 1;
    }
    return 0;
}
