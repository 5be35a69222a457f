// Ordinary pictures in the 16 EGA colours: refused with the options that
// would take them, the nearest colour as the eye sees it, dithering, and a
// colour for transparent pixels.
#include "tools/ega_colours.hpp"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tests/tools/tool_fixture.hpp"
#include "tools/tool_error.hpp"

namespace dorven::tools::test {
namespace {

png::RgbaPicture Rgba(int width, int height, uint32_t rgb, uint8_t alpha = 255) {
    png::RgbaPicture p;
    p.width = width;
    p.height = height;
    for (int i = 0; i < width * height; ++i)
        p.rgba.insert(p.rgba.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), alpha});
    return p;
}

std::string Refusal(const png::RgbaPicture& p, const EgaColourChoice& choice = {}) {
    try {
        ToEgaColours(p, "in.png", choice);
    } catch (const InputError& e) {
        return e.what();
    }
    return "";
}

TEST(EgaColours, WithoutAChoiceOnlyTheSixteenOpaqueAreTaken) {
    EXPECT_EQ(ToEgaColours(Rgba(2, 1, 0xAA5500), "in.png", {}).pixels, (std::vector<uint8_t>{6, 6}));
    const std::string colour = Refusal(Rgba(1, 1, 0x123456));
    EXPECT_NE(colour.find("in.png: pixel 0,0 has colour 123456"), std::string::npos) << colour;
    EXPECT_NE(colour.find("--quantize"), std::string::npos) << colour;
    EXPECT_NE(colour.find("--dither"), std::string::npos) << colour;
    const std::string alpha = Refusal(Rgba(1, 1, 0x0000AA, 0));
    EXPECT_NE(alpha.find("is not opaque (alpha 0)"), std::string::npos) << alpha;
    EXPECT_NE(alpha.find("--alpha-colour"), std::string::npos) << alpha;
    // Quantized, a transparent pixel still needs its colour named.
    EXPECT_NE(Refusal(Rgba(1, 1, 0x0000AA, 0), {true, false, {}}).find("--alpha-colour"), std::string::npos);
}

TEST(EgaColours, QuantizeTakesTheNearestAsTheEyeSeesIt) {
    struct Case {
        uint32_t rgb;
        uint8_t colour;
    };
    const Case cases[] = {
        {0x101010, 0},
        {0x0000B8, 1},
        {0x00A000, 2},
        {0x5A5A5A, 8},
        {0xA0A0A0, 7},
        {0xF4F4F4, 15},
        {0xFFFF40, 14},
        {0xAA5500, 6},
        {0x9A4A10, 6},
        {0xFF60FF, 13},
        // Equally far from black and dark grey in RGB, far nearer dark grey to the eye.
        {0x2E2E2E, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rgb);
        EXPECT_EQ(ToEgaColours(Rgba(1, 1, c.rgb), "in.png", {true, false, {}}).pixels[0], c.colour);
    }
}

double Linear(uint8_t v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// A flat colour between two of the 16: one colour undithered; dithered,
// mostly those two, mixed so that the light is the flat colour's.
TEST(EgaColours, DitherSpreadsWhatQuantizingLoses) {
    const png::RgbaPicture flat = Rgba(64, 64, 0x7F7F7F);  // between dark grey (8) and light grey (7)
    const Picture plain = ToEgaColours(flat, "in.png", {true, false, {}});
    EXPECT_EQ(std::count(plain.pixels.begin(), plain.pixels.end(), plain.pixels[0]), 64 * 64);
    const Picture dithered = ToEgaColours(flat, "in.png", {true, true, {}});
    const auto light = std::count(dithered.pixels.begin(), dithered.pixels.end(), 7);
    const auto dark = std::count(dithered.pixels.begin(), dithered.pixels.end(), 8);
    EXPECT_GT(light + dark, 64 * 64 * 8 / 10);
    EXPECT_GT(light, 64 * 64 / 5);
    EXPECT_GT(dark, 64 * 64 / 5);
    double green = 0;  // the eye's brightness follows green most
    for (uint8_t p : dithered.pixels) green += Linear(uint8_t(kEgaColours[p] >> 8));
    EXPECT_NEAR(green / (64 * 64), Linear(0x7F), 0.02);
    // A picture in the 16 stays as it is.
    EXPECT_EQ(ToEgaColours(Rgba(8, 8, 0x55FF55), "in.png", {true, true, {}}).pixels, std::vector<uint8_t>(64, 10));
}

TEST(EgaColours, AlphaColourForPixelsLessThanHalfOpaque) {
    png::RgbaPicture p = Rgba(3, 1, 0x0000AA);
    p.rgba[3] = 0;     // transparent
    p.rgba[7] = 127;   // less than half
    p.rgba[11] = 128;  // half opaque: its own colour
    EXPECT_EQ(ToEgaColours(p, "in.png", {false, false, uint8_t(5)}).pixels, (std::vector<uint8_t>{5, 5, 1}));
}

class ImageToolColours : public ScratchDir {};

TEST_F(ImageToolColours, EncodeTakesAnOrdinaryPictureWhenTold) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = 4;
    image.height = 2;
    image.format = PNG_FORMAT_RGBA;
    const std::vector<uint8_t> pixels = {
        0x12, 0x34, 0x56, 255, 0xF0, 0xF0, 0xF0, 255, 0, 0, 0, 0, 0x20, 0x90, 0x20, 255,
        0x12, 0x34, 0x56, 255, 0xF0, 0xF0, 0xF0, 255, 0, 0, 0, 0, 0x20, 0x90, 0x20, 255,
    };
    ASSERT_TRUE(png_image_write_to_file(&image, path("photo.png").c_str(), 0, pixels.data(), 0, nullptr));
    const std::string tool = std::string(DORVEN_IMAGE_TOOL) + " encode " + path("photo.png") + " -o " + path("x.dli");
    std::string errors;
    EXPECT_EQ(run(tool, &errors), 1);
    EXPECT_NE(errors.find("--quantize"), std::string::npos) << errors;
    EXPECT_EQ(run(tool + " --quantize", &errors), 1);
    EXPECT_NE(errors.find("--alpha-colour"), std::string::npos) << errors;
    EXPECT_EQ(run(tool + " --quantize --alpha-colour 0 --transparent 0", &errors), 0) << errors;
    EXPECT_EQ(run(tool + " --quantize --dither --alpha-colour 0", &errors), 0) << errors;
    EXPECT_EQ(run(tool + " --dither --alpha-colour 0", &errors), 64);  // dithering is of quantizing
    EXPECT_EQ(run(tool + " --quantize --alpha-colour 16", &errors), 64);
}

// The icons a desktop asks for: the logo centred in the square, nothing
// around it (transparent), at every size.
TEST_F(ImageToolColours, IconsAreTheLogoCentredAndTransparentAround) {
    for (int size : {16, 22, 48, 256}) {
        SCOPED_TRACE(size);
        const std::string icon = path("icon.png");
        ASSERT_EQ(run(std::string(DORVEN_IMAGE_TOOL) + " icon " + DORVEN_SOURCE_DIR "/data/logo.png -o " + icon +
                      " --size " + std::to_string(size)),
                  0);
        png::RgbaPicture rgba;
        std::string error;
        ASSERT_TRUE(png::ReadPngAsRgba(icon, 1024, rgba, error)) << error;
        ASSERT_EQ(rgba.width, size);
        ASSERT_EQ(rgba.height, size);
        int left = size, right = -1, top = size, bottom = -1;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const uint8_t alpha = rgba.rgba[(size_t(y) * size_t(size) + size_t(x)) * 4 + 3];
                ASSERT_TRUE(alpha == 0 || alpha == 255);
                if (!alpha) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        EXPECT_EQ(left, 0);  // the logo is wider than tall: it fills the width
        EXPECT_EQ(right, size - 1);
        EXPECT_GT(top, 0);  // and is transparent above and below, as much each way
        EXPECT_LE(std::abs(top - (size - 1 - bottom)), 1) << top << " " << bottom;
    }
}

}  // namespace
}  // namespace dorven::tools::test
