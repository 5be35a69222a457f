// dorven-image: PNG pictures to horizontal-line images and back.
#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>

#include "tools/picture.hpp"

#include "platform/pixel_aspect.hpp"
#include "tools/cli.hpp"
#include "tools/file_bytes.hpp"
#include "tools/line_image.hpp"
#include "tools/tool_error.hpp"

using namespace dorven::tools;

namespace {

// A colour the picture does not have, to stand for "transparent" around it.
int UnusedColour(const Picture& picture) {
    std::array<bool, 16> used{};
    for (uint8_t p : picture.pixels) used[p & 15] = true;
    for (int c = 0; c < 16; ++c)
        if (!used[size_t(c)]) return c;
    return -1;
}

// The picture as a 640 x 350 screen shows it (each pixel 1.37 times as tall
// as wide), scaled to fit and centred; around it `background`.
Picture MakeIcon(const Picture& from, int size, uint8_t background) {
    Picture icon(size, size, background);
    const double pixelHeight = dorven::platform::PixelAspect(640, 350);
    const double scale = std::min(double(size) / from.width, double(size) / (from.height * pixelHeight));
    const int w = std::clamp(int(std::lround(from.width * scale)), 1, size);
    const int h = std::clamp(int(std::lround(from.height * pixelHeight * scale)), 1, size);
    const int left = (size - w) / 2, top = (size - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            icon.set(left + x, top + y,
                     from.at(std::min(from.width - 1, int(x / scale)),
                             std::min(from.height - 1, int(y / (scale * pixelHeight)))));
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Converts PNG pictures in the 16 EGA colours to horizontal-line images (the DIMAGE format) and back.",
                 "dorven-image"};
    app.require_subcommand(1);
    std::string input, output;
    int x1 = 0, y1 = 0;
    int transparent = -1;

    CLI::App* encode = app.add_subcommand("encode", "PNG -> horizontal-line image; prints its size in bytes");
    encode
        ->add_option("input", input, "PNG picture (indexed, RGB or RGBA; only the 16 EGA colours, opaque, unless told)")
        ->type_name("FILE")
        ->required();
    encode->add_option("-o,--output", output, "horizontal-line image to write")->type_name("FILE")->required();
    encode->add_option("--x1", x1, "left column stored in the header (x2 = x1 + width - 1), 0 to 32767")
        ->type_name("N")
        ->check(CLI::Range(0, 32767).description(""));
    encode->add_option("--y1", y1, "top row stored in the header (y2 = y1 + height - 1), 0 to 32767")
        ->type_name("N")
        ->check(CLI::Range(0, 32767).description(""));
    EgaColourChoice colours;
    int alphaColour = -1;
    auto* quantize = encode->add_flag("--quantize", colours.quantize,
                                      "take each pixel to the nearest of the 16 EGA colours (as the eye sees it)");
    encode
        ->add_flag("--dither", colours.dither,
                   "with --quantize: spread what that loses over the neighbours (Floyd-Steinberg)")
        ->needs(quantize);
    encode
        ->add_option("--alpha-colour", alphaColour,
                     "colour for pixels less than half opaque, 0 to 15 (else any alpha is refused)")
        ->type_name("COLOUR")
        ->check(CLI::Range(0, 15).description(""));
    encode->add_option("--transparent", transparent, "colour DIMAGE leaves undrawn (default: none), 0 to 15")
        ->type_name("COLOUR")
        ->check(CLI::Range(0, 15).description(""));

    CLI::App* decode = app.add_subcommand("decode", "horizontal-line image -> indexed PNG");
    decode->add_option("input", input, "horizontal-line image")->type_name("FILE")->required();
    decode->add_option("-o,--output", output, "PNG picture to write")->type_name("FILE")->required();

    int size = 256;
    CLI::App* icon = app.add_subcommand(
        "icon",
        "PNG picture -> square icon, pixels shaped as on a 4:3 monitor in 640 x 350, centred, transparent around");
    icon->add_option("input", input, "PNG picture in the 16 EGA colours")->type_name("FILE")->required();
    icon->add_option("-o,--output", output, "PNG icon to write")->type_name("FILE")->required();
    icon->add_option("--size", size, "width and height of the icon in pixels, 16 to 1024")
        ->type_name("N")
        ->check(CLI::Range(16, 1024).description(""));

    return RunTool(app, argc, argv, [&] {
        if (*icon) {
            // Transparent around the picture, as desktops draw icons on
            // their own background; black when the picture has all 16.
            const Picture picture = ReadEgaPng(input);
            const int around = UnusedColour(picture);
            WriteEgaPng(output, MakeIcon(picture, size, uint8_t(around < 0 ? 0 : around)), around);
            std::cout << output << ": " << size << " x " << size << " pixels\n";
        } else if (*encode) {
            if (alphaColour >= 0) colours.alphaColour = uint8_t(alphaColour);
            Picture picture = ReadEgaPng(input, colours);
            std::optional<uint8_t> t;
            if (transparent >= 0) t = uint8_t(transparent);
            std::vector<uint8_t> image = EncodeLineImage(picture, x1, y1, t);
            WriteFileBytes(output, image);
            std::cout << output << ": " << picture.width << " x " << picture.height << " pixels, "
                      << DecodeLineImage(image).runs << " runs, " << image.size() << " bytes\n";
        } else {
            DecodedLineImage image = DecodeLineImage(ReadFileBytes(input));
            WriteEgaPng(output, image.picture);
            std::cout << input << ": " << image.picture.width << " x " << image.picture.height << " pixels, "
                      << image.runs << " runs, " << image.bytes << " bytes\n";
        }
    });
}
