// dorven-fontc: the demo font's 8 x 14 text art to its bytes, and back.
#include <iostream>

#include "tools/cli.hpp"
#include "tools/demo_font.hpp"
#include "tools/file_bytes.hpp"
#include "tools/tool_error.hpp"

using namespace dorven::tools;

int main(int argc, char** argv) {
    CLI::App app{
        "Compiles the demo font's text art (blocks of 'code N' and 14 rows of 8 '#'/'.') to 256 glyphs of "
        "14 bytes, and decodes a font back to text art.",
        "dorven-fontc"};
    app.require_subcommand(1);
    std::string input, output, preview;

    CLI::App* compile = app.add_subcommand("compile", "text art -> font");
    compile->add_option("input", input, "text art")->type_name("FILE")->required();
    compile->add_option("-o,--output", output, "font to write (" + std::to_string(kDemoFontBytes) + " bytes)")
        ->type_name("FILE")
        ->required();
    compile->add_option("--preview", preview, "PNG of the 32 x 8 character table")->type_name("FILE");

    CLI::App* decode = app.add_subcommand("decode", "font -> text art");
    decode->add_option("input", input, "font (" + std::to_string(kDemoFontBytes) + " bytes)")
        ->type_name("FILE")
        ->required();
    decode->add_option("-o,--output", output, "text art to write")->type_name("FILE")->required();
    decode->add_option("--preview", preview, "PNG of the 32 x 8 character table")->type_name("FILE");

    return RunTool(app, argc, argv, [&] {
        // Everything is made before anything is written, and written together.
        Outputs outputs;
        std::vector<uint8_t> font;
        if (*compile) {
            font = ParseFontArt(ReadTextFile(input));
            outputs.add(output, font);
        } else {
            font = ReadFileBytes(input);
            outputs.addText(output, FormatFontArt(font));
        }
        if (!preview.empty()) outputs.add(preview, EncodeEgaPng(RenderFontTable(font)));
        outputs.commit();
        if (*compile) std::cout << output << ": 256 glyphs, " << font.size() << " bytes\n";
    });
}
