// Draws a few strings with the text routines in mode 9 and writes the screen
// to a PNG: draw_text OUTPUT.png. It uses only the installed package
// (dorven::dorven_lib) and libpng.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "lib/dorven.hpp"
#include "platform/ega_palette.hpp"
#include "platform/machine.hpp"

namespace {

// The screen as the monitor shows it, one palette index a pixel, into an
// indexed PNG of the 16 colours (libpng's simplified API).
bool WriteScreen(const dorven::platform::Machine& m, const char* path) {
    const dorven::platform::DisplayMode& mode = m.adapter.mode();
    std::vector<uint8_t> pixels(size_t(mode.width) * size_t(mode.height));
    m.adapter.renderGraphics(pixels.data());
    uint8_t colourMap[16 * 3];
    for (int c = 0; c < 16; ++c) {
        const uint32_t rgb = dorven::platform::kEgaColours[size_t(c)];
        colourMap[c * 3] = uint8_t(rgb >> 16);
        colourMap[c * 3 + 1] = uint8_t(rgb >> 8);
        colourMap[c * 3 + 2] = uint8_t(rgb);
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(mode.width);
    image.height = png_uint_32(mode.height);
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = 16;
    if (!png_image_write_to_file(&image, path, 0, pixels.data(), 0, colourMap)) {
        std::fprintf(stderr, "%s: %s\n", path, image.message);
        return false;
    }
    return true;
}

}  // namespace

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

    return WriteScreen(m, argv[1]) ? 0 : 1;
}
