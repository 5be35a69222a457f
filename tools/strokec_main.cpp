// dorven-strokec: the stroke font source to its data-file region, and back.
#include <iostream>

#include "tools/cli.hpp"
#include "tools/file_bytes.hpp"
#include "tools/stroke_font.hpp"
#include "tools/tool_error.hpp"

using namespace dorven::tools;

// Declares the options, then does the chosen conversion inside the function given to RunTool. Both
// subcommands store into the same strings, which works because exactly one of them must be given.
// The options keep references to these strings, so they have to live until the tool has run.
int main(int argc, char** argv) {
    CLI::App app{
        "Compiles a stroke font source (one record per code, strokes as point lists, 'up' for pen-ups) "
        "to the stroke font region of BINARY.BIN, and decodes a region back to source.",
        "dorven-strokec"};
    app.require_subcommand(1);
    std::string input, output, figureFile, preview, figurePreview;

    CLI::App* compile = app.add_subcommand("compile", "source -> region (offset table and records) and figure");
    compile->add_option("input", input, "stroke font source")->type_name("FILE")->required();
    // The first and last element of the figure's words, used in the help text and in the closing
    // summary.
    const std::string figureElements = std::to_string(data_buffer::kFigureElement) + ".." +
                                       std::to_string(data_buffer::kFigureElement + data_buffer::kFigureWords - 1);
    compile
        ->add_option("-o,--output", output,
                     "region to write (starts at element " + std::to_string(kStrokeFontElement) + ")")
        ->type_name("FILE")
        ->required();
    compile
        ->add_option(
            "--figure", figureFile,
            "figure to write (" + std::to_string(kFigureBytes) + " bytes, for elements " + figureElements + ")")
        ->type_name("FILE");
    compile->add_option("--preview", preview, "PNG of all 256 codes")->type_name("FILE");
    compile->add_option("--figure-preview", figurePreview, "PNG of the figure wheel")->type_name("FILE");

    CLI::App* decode = app.add_subcommand("decode", "region -> source");
    decode->add_option("input", input, "stroke font region")->type_name("FILE")->required();
    decode->add_option("-o,--output", output, "source to write")->type_name("FILE")->required();
    decode->add_option("--figure", figureFile, "figure to decode with it")->type_name("FILE");
    decode->add_option("--preview", preview, "PNG of all 256 codes")->type_name("FILE");

    return RunTool(app, argc, argv, [&] {
        // Everything is made before anything is written, and written together.
        Outputs outputs;
        StrokeFont font;
        // True when "compile" was given on the command line, so the app must be parsed before this
        // runs; otherwise it is "decode".
        if (*compile) {
            font = ParseStrokeSource(ReadTextFile(input));
            CompiledStrokeFont compiled = CompileStrokeFont(font);
            // Asking for the figure's file needs a figure in the source. The wheel preview has no
            // such check and then shows only its centre mark.
            if (!figureFile.empty() && compiled.figure.empty()) throw InputError(input + ": the source has no figure");
            outputs.add(output, compiled.region);
            if (!figureFile.empty()) outputs.add(figureFile, compiled.figure);
            if (!figurePreview.empty()) outputs.add(figurePreview, EncodeEgaPng(RenderFigureWheel(font.figure)));
            if (!preview.empty()) outputs.add(preview, EncodeEgaPng(RenderStrokePreview(font)));
            outputs.commit();
            // Counts the records alone, so it comes out smaller than the region, which also holds
            // the 512 bytes of offsets and any words skipped before the figure.
            int words = 0;
            for (const StrokeRecordPlace& r : compiled.records) words += r.words;
            std::cout << output << ": " << compiled.records.size() << " records, " << words * 2 << " bytes of records, "
                      << compiled.region.size() << " bytes in all (elements " << kStrokeFontElement << ".."
                      << kStrokeFontElement + compiled.region.size() / 2 - 1 << ", the figure's " << figureElements
                      << " left free)\n";
        } else {
            std::vector<uint8_t> figure;
            // Left empty without --figure; the decoder then skips the figure and the source gets
            // no 'figure' line.
            if (!figureFile.empty()) figure = ReadFileBytes(figureFile);
            font = DecodeStrokeFont(ReadFileBytes(input), figure).font;
            // Decoding has checked the whole region by now, so a bad one throws before any output
            // is added.
            outputs.addText(output, FormatStrokeSource(font));
            if (!preview.empty()) outputs.add(preview, EncodeEgaPng(RenderStrokePreview(font)));
            outputs.commit();
        }
    });
}
