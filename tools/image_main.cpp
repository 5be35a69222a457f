// dorven-image: PNG pictures to horizontal-line images and back.
#include <algorithm>
#include <iostream>

#include "tools/picture.hpp"

#include "tools/cli.hpp"
#include "tools/file_bytes.hpp"
#include "tools/line_image.hpp"
#include "tools/tool_error.hpp"

using namespace dorven::tools;

namespace {

// The picture as a 640 x 350 screen shows it (each pixel 1.37 times as tall
// as wide), scaled to fit, centred on black.
Picture MakeIcon(const Picture& from, int size) {
    Picture icon(size, size, 0);
    const double pixelHeight = (3.0 * 640) / (4.0 * 350);
    const double scale = std::min(double(size) / from.width, double(size) / (from.height * pixelHeight));
    const int w = std::max(1, int(from.width * scale)), h = std::max(1, int(from.height * pixelHeight * scale));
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
    encode->add_option("input", input, "PNG picture (indexed, RGB or RGBA, only the 16 EGA colours)")
        ->type_name("FILE")
        ->required();
    encode->add_option("-o,--output", output, "horizontal-line image to write")->type_name("FILE")->required();
    encode->add_option("--x1", x1, "left column stored in the header (x2 = x1 + width - 1), 0 to 32767")
        ->type_name("N")
        ->check(CLI::Range(0, 32767).description(""));
    encode->add_option("--y1", y1, "top row stored in the header (y2 = y1 + height - 1), 0 to 32767")
        ->type_name("N")
        ->check(CLI::Range(0, 32767).description(""));
    encode->add_option("--transparent", transparent, "colour DIMAGE leaves undrawn (default: none), 0 to 15")
        ->type_name("COLOUR")
        ->check(CLI::Range(0, 15).description(""));

    CLI::App* decode = app.add_subcommand("decode", "horizontal-line image -> indexed PNG");
    decode->add_option("input", input, "horizontal-line image")->type_name("FILE")->required();
    decode->add_option("-o,--output", output, "PNG picture to write")->type_name("FILE")->required();

    int size = 256;
    CLI::App* icon =
        app.add_subcommand("icon", "PNG picture -> square icon, pixels shaped as on a 4:3 monitor in 640 x 350");
    icon->add_option("input", input, "PNG picture in the 16 EGA colours")->type_name("FILE")->required();
    icon->add_option("-o,--output", output, "PNG icon to write")->type_name("FILE")->required();
    icon->add_option("--size", size, "width and height of the icon in pixels, 16 to 1024")
        ->type_name("N")
        ->check(CLI::Range(16, 1024).description(""));

    return RunTool(app, argc, argv, [&] {
        if (*icon) {
            WriteEgaPng(output, MakeIcon(ReadEgaPng(input), size));
            std::cout << output << ": " << size << " x " << size << " pixels\n";
        } else if (*encode) {
            Picture picture = ReadEgaPng(input);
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
