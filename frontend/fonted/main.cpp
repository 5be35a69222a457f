// dorven-fonted: the font editor on the front ends, in a window, headless
// with a key script, or on a web page.
#include <cstdlib>
#include <iostream>
#include <string>

#include "fonted/font_editor.hpp"
#include "frontend/core/program.hpp"

using namespace dorven;

namespace {

void Edit(platform::Machine& m, const frontend::ProgramArguments& args) {
    fonted::FontEditorSettings settings;
    if (!args.words.empty()) settings.file = args.words.front();
    const std::string mode = args.value("--mode", "12");
    char* end = nullptr;
    const long number = std::strtol(mode.c_str(), &end, 10);
    settings.mode = end && *end == '\0' && number > 0 && number < 100 ? int(number) : 0;
    if (args.words.size() > 1 || !fonted::FontEditorModeSupported(settings.mode)) {
        std::cerr << "dorven-fonted: " << (args.words.size() > 1 ? "one FILE at most" : "--mode is 9, 10, 11 or 12")
                  << "; run 'dorven-fonted --help' for the options\n";
        m.host.EndProgram(64);
    }
    settings.errors = &std::cerr;
    fonted::RunFontEditor(m, settings);
}

}  // namespace

int main(int argc, char** argv) {
    frontend::Program p;
    p.name = "dorven-fonted";
    p.run = Edit;
    p.description =
        "The DORVEN font editor: opens a bitmap font (PSF 1 or 2, BDF of one cell or\n"
        "raw; gzip-compressed or not) or one of the machine's ROM fonts, edits its\n"
        "glyphs (1 to 16 pixels wide, 1 to 32 lines high) in an enlarged grid and\n"
        "saves it.\n"
        "\n"
        "Menu: Left and Right choose, Enter runs. Edit: the arrow keys select a glyph,\n"
        "typing a character jumps to it, PgUp and PgDn turn pages of 256, Enter edits.\n"
        "On the grid: the arrow keys, Home and End move; Insert, Delete and Space turn\n"
        "a pixel on, off or over; Alt+U, Alt+D, Alt+L, Alt+R roll the glyph; Alt+C\n"
        "clears, Alt+S sets, Alt+F flips, Alt+I inverts, Alt+M mirrors it; Enter keeps\n"
        "the glyph, Esc restores it. Ctrl+C and Ctrl+V copy and paste a glyph, Ctrl+Z\n"
        "and Ctrl+Y undo and redo. Load asks for a file name (Tab completes); System\n"
        "opens the ROM fonts 8 x 8, 8 x 14 and 8 x 16; Save writes the font to its\n"
        "file (a ROM font asks for a name: saved as NAME.f14 or NAME.psf it loads with\n"
        "dorven-demo --rom-font14). Unsaved changes are marked * in the title line.\n"
        "\n"
        "dorven-fonted [OPTIONS] [FILE]";
    p.usage = "[FILE]";
    p.wordsHelp =
        "FILE is the font to open (PSF, BDF or raw; .gz too); without it the ROM font of the mode's "
        "text height opens.";
    p.wordsArePaths = true;
    p.options = {{"--mode", "N", "Screen mode: 9 or 10 (640 x 350), 11 or 12 (640 x 480, the default)", false}};
    p.headlessKeys =
        "wait:500ms enter wait:500ms right right enter wait:300ms down right ins right ins wait:300ms alt+m "
        "wait:300ms enter wait:300ms esc wait:500ms left enter wait:300ms n";
    p.windowTitle = "DORVEN Font Editor";
    return frontend::RunProgramMain(argc, argv, p);
}
