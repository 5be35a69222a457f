#include "tools/ega_colours.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "tools/tool_error.hpp"

namespace dorven::tools {

namespace {

struct Lab {
    float l = 0, a = 0, b = 0;
};

float Linear(uint8_t srgb) {
    const float c = float(srgb) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

struct LinearRgb {
    float r = 0, g = 0, b = 0;
};

LinearRgb ToLinear(uint32_t rgb) {
    return {Linear(uint8_t(rgb >> 16)), Linear(uint8_t(rgb >> 8)), Linear(uint8_t(rgb))};
}

// Linear RGB to OKLab (Björn Ottosson's matrices), where a distance is close
// to how different two colours look.
Lab ToLab(LinearRgb c) {
    const float r = std::max(0.0f, c.r), g = std::max(0.0f, c.g), b = std::max(0.0f, c.b);
    const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
            1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
            0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

const std::array<Lab, 16>& EgaLab() {
    static const std::array<Lab, 16> lab = [] {
        std::array<Lab, 16> out;
        for (size_t i = 0; i < 16; ++i) out[i] = ToLab(ToLinear(kEgaColours[i]));
        return out;
    }();
    return lab;
}

uint8_t Nearest(const Lab& c) {
    uint8_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < 16; ++i) {
        const Lab& e = EgaLab()[i];
        const float d = (c.l - e.l) * (c.l - e.l) + (c.a - e.a) * (c.a - e.a) + (c.b - e.b) * (c.b - e.b);
        if (d < bestDistance) bestDistance = d, best = uint8_t(i);
    }
    return best;
}

std::string Where(const std::string& name, int x, int y) {
    return name + ": pixel " + std::to_string(x) + "," + std::to_string(y);
}

std::string ColourText(uint32_t rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "%06X", unsigned(rgb & 0xFFFFFF));
    return text;
}

}  // namespace

Picture ToEgaColours(const png::RgbaPicture& rgba, const std::string& name, const EgaColourChoice& choice) {
    Picture picture{rgba.width, rgba.height};
    const size_t width = size_t(rgba.width);
    // What dithering carries to this row and the next, per pixel: light, so
    // that the mixture a viewer sees has the picture's brightness.
    std::vector<LinearRgb> error(choice.dither ? width + 2 : 0), below(choice.dither ? width + 2 : 0);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const uint8_t* p = &rgba.rgba[(size_t(y) * width + size_t(x)) * 4];
            const uint32_t rgb = (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
            uint8_t& out = picture.pixels[size_t(y) * width + size_t(x)];
            if (p[3] != 255 && !choice.alphaColour)
                throw InputError(Where(name, x, y) + " is not opaque (alpha " + std::to_string(p[3]) +
                                 "): --alpha-colour N gives such pixels colour N");
            // Half opaque or more, its colour counts.
            if (choice.alphaColour && p[3] < 128) {
                out = *choice.alphaColour;
                continue;
            }
            int index = -1;
            for (int c = 0; c < 16; ++c)
                if (kEgaColours[size_t(c)] == rgb) index = c;
            if (!choice.quantize) {
                if (index < 0)
                    throw InputError(Where(name, x, y) + " has colour " + ColourText(rgb) +
                                     ", which is not one of the 16 EGA colours: --quantize takes each pixel to "
                                     "the nearest of them (--dither to spread the difference)");
                out = uint8_t(index);
                continue;
            }
            LinearRgb want = ToLinear(rgb);
            if (choice.dither) {
                const LinearRgb& e = error[size_t(x) + 1];
                want = {want.r + e.r, want.g + e.g, want.b + e.b};
            }
            out = Nearest(ToLab(want));
            if (!choice.dither) continue;
            const LinearRgb got = ToLinear(kEgaColours[out]);
            const LinearRgb lost{want.r - got.r, want.g - got.g, want.b - got.b};
            auto spread = [&](LinearRgb& to, float share) {
                to.r += lost.r * share;
                to.g += lost.g * share;
                to.b += lost.b * share;
            };
            spread(error[size_t(x) + 2], 7.0f / 16);
            spread(below[size_t(x)], 3.0f / 16);
            spread(below[size_t(x) + 1], 5.0f / 16);
            spread(below[size_t(x) + 2], 1.0f / 16);
        }
        if (choice.dither) {
            error.swap(below);
            std::fill(below.begin(), below.end(), LinearRgb{});
        }
    }
    return picture;
}

}  // namespace dorven::tools
