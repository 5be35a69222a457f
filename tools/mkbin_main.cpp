// dorven-mkbin: lays the data regions into BINARY.BIN at their fixed places.
#include <iostream>

#include "tools/cli.hpp"
#include "tools/file_bytes.hpp"
#include "tools/memory_image.hpp"
#include "tools/tool_error.hpp"

using namespace dorven::tools;

int main(int argc, char** argv) {
    namespace layout = dorven::formats::data_buffer;
    using std::to_string;
    CLI::App app{"Writes BINARY.BIN, a memory image of the demo's data buffer: the test image at byte " +
                     to_string(layout::kTestImage.offset) + ", the logo at " + to_string(layout::kLogo.offset) +
                     ", the stroke font at " + to_string(layout::kStrokeFont.offset) + " (around the figure at " +
                     to_string(layout::kFigure.offset) + ") and the demo font at " +
                     to_string(layout::kDemoFont.offset) + ".",
                 "dorven-mkbin"};
    std::string testImage, logo, strokeFont, figure, demoFont, output;
    std::vector<std::string> extras;
    unsigned segment = 0, offset = 0;
    app.add_option("--test-image", testImage,
                   "horizontal-line image, colours 0..3, at most " +
                       to_string(layout::kTestImage.limit - layout::kTestImage.offset) + " bytes")
        ->type_name("FILE")
        ->required();
    app.add_option("--logo", logo,
                   "horizontal-line image, at most " + to_string(layout::kLogo.limit - layout::kLogo.offset) + " bytes")
        ->type_name("FILE")
        ->required();
    app.add_option("--stroke-font", strokeFont, "stroke font region (from dorven-strokec)")
        ->type_name("FILE")
        ->required();
    app.add_option(
           "--figure", figure,
           "figure, " + to_string(layout::kFigure.limit - layout::kFigure.offset) + " bytes (from dorven-strokec)")
        ->type_name("FILE")
        ->required();
    app.add_option("--demo-font", demoFont,
                   "demo font, " + to_string(layout::kDemoFontBytes) + " bytes (from dorven-fontc)")
        ->type_name("FILE")
        ->required();
    app.add_option("--place", extras, "further data as OFFSET:FILE (byte offset in the data buffer)")
        ->type_name("OFFSET:FILE");
    app.add_option("--segment", segment, "segment word of the header, 0 to 65535")
        ->type_name("N")
        ->check(CLI::Range(0, 0xFFFF).description(""));
    app.add_option("--offset", offset, "offset word of the header, 0 to 65535")
        ->type_name("N")
        ->check(CLI::Range(0, 0xFFFF).description(""));
    app.add_option("-o,--output", output, "file to write")->type_name("FILE")->required();

    return RunTool(app, argc, argv, [&] {
        std::vector<Placement> placements;
        placements.push_back(TestImagePlacement(ReadFileBytes(testImage)));
        placements.push_back(LogoPlacement(ReadFileBytes(logo)));
        placements.push_back(FigurePlacement(ReadFileBytes(figure)));
        placements.push_back(StrokeFontPlacement(ReadFileBytes(strokeFont)));
        placements.push_back(DemoFontPlacement(ReadFileBytes(demoFont)));
        for (const std::string& extra : extras) {
            const size_t colon = extra.find(':');
            const std::string number = extra.substr(0, colon);
            // A decimal byte offset only: "0x10" must not read as 0.
            if (colon == std::string::npos || number.empty() || number.size() > 5 ||
                number.find_first_not_of("0123456789") != std::string::npos || colon + 1 == extra.size())
                throw InputError("--place wants OFFSET:FILE with a decimal byte offset, got '" + extra + "'");
            const size_t at = std::stoul(number);
            if (at >= kDataBufferBytes)
                throw InputError("--place " + extra + ": offset " + number + " is past the data buffer (0.." +
                                 std::to_string(kDataBufferBytes - 1) + ")");
            Placement p;
            p.name = "data of " + extra.substr(colon + 1);
            p.offset = at;
            p.bytes = ReadFileBytes(extra.substr(colon + 1));
            placements.push_back(std::move(p));
        }
        std::vector<uint8_t> file = BuildMemoryImage(placements, uint16_t(segment), uint16_t(offset));
        WriteFileBytes(output, file);
        std::cout << output << ":";
        for (const Placement& p : placements)
            std::cout << " " << p.name << " " << p.bytes.size() << "/" << (p.limit == SIZE_MAX ? 0 : p.limit - p.offset)
                      << ",";
        std::cout << " data " << file.size() - kMemoryImageHeader << "/" << kDataBufferBytes << " bytes\n";
    });
}
