// dorven-fontc: the demo font's 8 x 14 text art to its bytes, and back;
// other tools' fonts (PSF, BDF) into the text art; and fonts from one file
// format to another.
#include <iostream>

#include "tools/cli.hpp"
#include "tools/demo_font.hpp"
#include "tools/file_bytes.hpp"
#include "tools/font_convert.hpp"
#include "tools/font_import.hpp"
#include "tools/tool_error.hpp"

using namespace dorven::tools;

int main(int argc, char** argv) {
    CLI::App app{
        "Compiles the demo font's text art (blocks of 'code N' and 14 rows of 8 '#'/'.') to 256 glyphs of "
        "14 bytes, decodes a font back to text art, imports a PSF or BDF font of 8 x 14 glyphs into it, and "
        "converts fonts between PSF, BDF and raw files (PCF read too).",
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

    CLI::App* import = app.add_subcommand("import", "PSF, BDF or raw font of 8 x 14 glyphs -> text art");
    import->add_option("input", input, "font file (PSF 1 or 2, BDF, raw; gzip or not)")->type_name("FILE")->required();
    import->add_option("-o,--output", output, "text art to write")->type_name("FILE")->required();
    import->add_option("--preview", preview, "PNG of the 32 x 8 character table")->type_name("FILE");

    CLI::App* convert = app.add_subcommand(
        "convert",
        "font file -> font file, the formats by the names: .psf/.psfu, .bdf, .raw/.fnt/.rom/.fNN, .gz on any "
        "(read: PSF 1 and 2, BDF, PCF, raw). Unchanged glyphs, codes and tables come through whole; warnings of "
        "what the console would make of a PSF file go to standard error.");
    convert->add_option("input", input, "font file to read")->type_name("IN")->required();
    convert->add_option("output", output, "font file to write (not IN)")->type_name("OUT")->required();
    bool psf1 = false, psf2 = false;
    CLI::Option* one = convert->add_flag("--psf1", psf1, "write PSF version 1 (8 wide, 256 or 512 glyphs)");
    convert->add_flag("--psf2", psf2, "write PSF version 2")->excludes(one);

    return RunTool(app, argc, argv, [&] {
        if (*convert) {
            const PsfVersion version = psf1 ? PsfVersion::One : psf2 ? PsfVersion::Two : PsfVersion::ByName;
            for (const std::string& note : ConvertFont(input, output, version))
                std::cerr << app.get_name() << ": " << note << "\n";
            return;
        }
        // Everything is made before anything is written, and written together.
        Outputs outputs;
        std::vector<uint8_t> font;
        if (*compile) {
            font = ParseFontArt(ReadTextFile(input));
            outputs.add(output, font);
        } else if (*import) {
            font = ImportDemoFont(input);
            outputs.addText(output, FormatFontArt(font));
        } else {
            font = ReadFileBytes(input);
            outputs.addText(output, FormatFontArt(font));
        }
        if (!preview.empty()) outputs.add(preview, EncodeEgaPng(RenderFontTable(font)));
        outputs.commit();
        if (*compile) std::cout << output << ": 256 glyphs, " << font.size() << " bytes\n";
    });
}
