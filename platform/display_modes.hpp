// The display modes and how each shows the planes: which palette colour
// (0..15, the EGA colours of ega_palette.hpp) a pixel's four plane bits
// come out as, and which planes the host's colour numbers light. The
// adapter's render, the frame converter and the host's drawing all take
// these rules from here. Header only.
//
//   mode  size       shows
//   0     640 x 400  80 x 25 text cells of the 8 x 16 ROM font
//   8     640 x 200  16 colours, the four plane bits as the colour
//   9     640 x 350  16 colours
//   10    640 x 350  monochrome: plane 0 video, plane 2 intensity; either
//                    alone normal (7), both bright (15)
//   11    640 x 480  monochrome: plane 0 alone, white (15) on black
//   12    640 x 480  16 colours
#pragma once

#include <array>
#include <cstdint>

namespace dorven::platform {

struct DisplayMode {
    int number = 0;
    int width = 640;
    int height = 350;
    bool text = false;
    bool monochrome = false;  // modes 10 and 11
};

// Returns false for a mode number the adapter cannot show.
constexpr bool LookUpDisplayMode(int number, DisplayMode& out) {
    switch (number) {
    case 0: out = {0, 640, 400, true, false}; return true;
    case 8: out = {8, 640, 200, false, false}; return true;
    case 9: out = {9, 640, 350, false, false}; return true;
    case 10: out = {10, 640, 350, false, true}; return true;
    case 11: out = {11, 640, 480, false, true}; return true;
    case 12: out = {12, 640, 480, false, false}; return true;
    default: return false;
    }
}

// The palette colour a graphics mode shows for a pixel's plane bits
// (bit p = plane p).
constexpr uint8_t ShownColour(int mode, int planes) {
    switch (mode) {
    case 10: {
        const bool video = planes & 1, intensity = planes & 4;
        return video && intensity ? 15 : video || intensity ? 7 : 0;
    }
    case 11: return (planes & 1) ? 15 : 0;
    default: return uint8_t(planes & 0x0F);
    }
}

// ShownColour for all sixteen plane values of a mode.
constexpr std::array<uint8_t, 16> ShownColours(int mode) {
    std::array<uint8_t, 16> t{};
    for (int p = 0; p < 16; ++p) t[size_t(p)] = ShownColour(mode, p);
    return t;
}

// The host's colour numbers in a mode: 0 to this. Mode 10 has the four
// colours of the monochrome EGA (0 black, 1 video, 2 blink, 3 bright),
// mode 11 two, the others sixteen.
constexpr int HighestColour(int mode) {
    switch (mode) {
    case 10: return 3;
    case 11: return 1;
    default: return 15;
    }
}

// The planes a host colour number (0..HighestColour) lights. In mode 10
// colour 3 (bright) is planes 0 and 2, the same pixels the library draws
// with colour 5.
constexpr uint8_t PlanesOfColour(int mode, int colour) {
    if (mode == 10) return uint8_t((colour & 1) | ((colour & 2) << 1));
    return uint8_t(colour & 0x0F);
}

}  // namespace dorven::platform
