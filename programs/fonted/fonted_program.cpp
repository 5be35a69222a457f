/*
 * Presents the font editor to a front end as one program record: its name, help, options and the
 * function to run. Control goes from that record to Edit, which turns the parsed arguments into
 * the editor's settings, checks them and then hands the machine to RunFontEditor. Arguments it
 * cannot use are reported on standard error and end the program before the editor starts. The
 * record is built once and shared read-only.
 */
#include "programs/fonted/fonted_program.hpp"

#include <charconv>
#include <iostream>
#include <string>

#include "programs/fonted/font_editor.hpp"

namespace dorven::fonted {

namespace {

// 0 for anything but a mode number as digits alone.
int ModeOf(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no spaces and stops at the first character that is not part of the number:
    // "12x" leaves at on the x, short of end, and so gives 0. A number too large for an int sets
    // ec and gives 0 as well.
    const auto [at, ec] = std::from_chars(text.data(), end, number);
    return ec == std::errc() && at == end && !text.empty() ? number : 0;
}

void Edit(platform::Machine& m, const frontend::ProgramArguments& args) {
    FontEditorSettings settings;
    // Without a word the name stays empty, which the settings take as the ROM font.
    if (!args.words.empty()) settings.file = args.words.front();
    // The "12" used when the option is absent has to agree with the default named in the option's
    // help and in FontEditorSettings.
    settings.mode = ModeOf(args.value("--mode", "12"));
    // Both faults share one message line, and the count of files is looked at first: two files
    // with a wrong mode report only the files.
    if (args.words.size() > 1 || !FontEditorModeSupported(settings.mode)) {
        std::cerr << "dorven-fonted: " << (args.words.size() > 1 ? "one FILE at most" : "--mode is 9, 10, 11 or 12")
                  << "; run 'dorven-fonted --help' for the options\n";
        // No return follows, so the lines below count on EndProgram not coming back.
        m.host.EndProgram(64);
    }
    // The same stream as the argument errors, so a failed load or save can be read there after the
    // screen is gone.
    settings.errors = &std::cerr;
    settings.exchange = args.fileExchange;
    // Handed on so that a save can refuse the files this run is itself writing.
    settings.runOutputs = args.runOutputs;
    RunFontEditor(m, settings);
}

// Fills the record field by field; FontEditorProgram is the one caller and keeps the result.
frontend::Program MakeFontEditorProgram() {
    frontend::Program p;
    p.name = "dorven-fonted";
    p.run = Edit;
    // The pieces join into one string, and the line breaks are those written in it, so each line
    // has to be wrapped by hand. The text restates keys and limits that the editor's code decides,
    // such as the pages of 256 and the Esc that first ends a run, and must change along with them.
    p.description =
        "The DORVEN font editor: opens a bitmap font (PSF 1 or 2, BDF or PCF of one cell\n"
        "or raw; gzip-compressed or not) or one of the machine's ROM fonts, edits its\n"
        "glyphs (1 to 16 pixels wide, 1 to 32 lines high) in an enlarged grid and\n"
        "saves it.\n"
        "\n"
        "Menu: Left and Right choose, Home and End go to Edit and Quit, Enter runs; the\n"
        "bar comes back on the item last chosen. Edit: the arrow keys select a glyph,\n"
        "typing a character jumps to the glyph that shows it (by the font's Unicode\n"
        "table or its charset: BDF's CHARSET_REGISTRY, ISO 10646, ISO 8859, KOI8-R,\n"
        "CP437; else by its code), PgUp and PgDn turn pages of 256 (the arrows go on\n"
        "across them), Enter edits. Shift with the arrows, PgUp, PgDn or the wheel\n"
        "selects a run of glyphs, which the Alt keys below change all at once (Esc\n"
        "ends it).\n"
        "Tab goes to the sample line under the table, drawn in the font: Enter (or a\n"
        "press on it) types it (each character shown by the glyph the font's charset\n"
        "gives it, as many whole glyphs as fit; Backspace deletes; Enter keeps it, Esc\n"
        "drops the change; it stays while the editor runs, whatever font is open, and\n"
        "an emptied line shows the pangram again); Tab, Up or Esc go back to the\n"
        "table. The grid marks the baseline at its sides where the font has one (BDF:\n"
        "the row above the descent).\n"
        "Glyphs without a code (BDF ENCODING -1) come after the others and keep none.\n"
        "On the grid: the arrow keys, Home and End move; Insert, Delete and Space turn\n"
        "a pixel on, off or over; Alt+U, Alt+D, Alt+L, Alt+R roll the glyph; Alt+C\n"
        "clears, Alt+S sets, Alt+F flips, Alt+I inverts, Alt+M mirrors it, Alt+B makes\n"
        "it bold; Enter keeps the glyph, Esc restores it. With a mouse: a press\n"
        "selects a glyph, a second press (or a double click) edits it, Shift+press\n"
        "selects a run; on the grid a drag paints with the first pixel's new value; a\n"
        "press outside the grid keeps the glyph; the menu items and the message box's\n"
        "answers are pressed; the wheel turns pages (by the rows shown where a page\n"
        "does not fit the screen). Ctrl+Z and Ctrl+Y undo and\n"
        "redo (a stroke, or a run's change, is one step of them). Ctrl+C copies a\n"
        "glyph and Ctrl+V pastes it, in this font or another of any size: the paste\n"
        "is the whole new glyph, the copy at its left, on the baseline where both\n"
        "fonts have one (BDF) and at the top where not, the rest blank, cut where the\n"
        "glyph is smaller.\n"
        "\n"
        "Load asks for a file name (Tab completes); System opens the ROM fonts 8 x 8,\n"
        "8 x 14 and 8 x 16; Save writes the font to its file in its format; Save As\n"
        "asks for a new name, whose ending gives the format (.psf or .psfu: PSF, and\n"
        "PSF1 or PSF2 is asked where both hold the font; .bdf: BDF; .raw, .fnt, .rom,\n"
        "and .f08, .f14, .f16: raw; a final .gz compresses), asks before it replaces a\n"
        "file, and the font is the new file's from then on. A font without a file (a ROM\n"
        "font) saves by Save As: saved as NAME.f14 or NAME.psf it loads with\n"
        "dorven-demo --rom-font14. A failed save keeps the old file, says why and\n"
        "offers Save As. A PSF save says what the text console would complain of (a\n"
        "glyph 32 that is not blank, more than 512 glyphs, PSF1 asked for a font it\n"
        "cannot hold, which is written as PSF2), on the screen and on standard error,\n"
        "and writes the file all the same. Unsaved changes are marked * in the title.\n"
        "Save As offers a ROM font the name romWxH.psf (W x H its size), which the\n"
        "first character typed replaces.\n"
        "\n"
        "Font changes the font as a whole, each change one step of Ctrl+Z: 1 adds blank\n"
        "glyphs at the end, 2 removes glyphs FIRST-LAST (the others keep their codes\n"
        "and Unicode values), 3 resizes the cell (WIDTHxHEIGHT, 1-16 x 1-32; rows come\n"
        "and go at the bottom, the top or around the baseline, columns at the right),\n"
        "4 shifts every glyph a pixel, 5 sets the selected glyph's Unicode values\n"
        "(U+00C4 or the character; - clears; a PSF font without a table gains one).\n"
        "What the format cannot hold is refused: PSF1 256 or 512 glyphs, raw 256,\n"
        "both 8 wide. New glyphs of an ISO10646 BDF font have no code until they get a\n"
        "Unicode value, in other BDF fonts the codes after the largest.";
    p.usage = "[FILE]";
    p.wordsHelp =
        "FILE is the font to open (PSF, BDF, PCF or raw; .gz too); without it the ROM font of the mode's "
        "text height opens.";
    p.wordsArePaths = true;
    // The modes are listed here, in Edit's message and in the settings; FontEditorModeSupported is
    // what decides.
    p.options = {{"--mode", "N", "Screen mode: 9 or 10 (640 x 350), 11 or 12 (640 x 480, the default)", false}};
    // A short session: Enter runs Edit, two steps right select a glyph and Enter opens it in the
    // grid. The cursor starts at row 0, column 0, so Down, Right, Insert, Right, Insert turn on
    // columns 1 and 2 of row 1, and Alt+M mirrors them to columns 6 and 5 in a glyph 8 wide. Enter
    // keeps the glyph and Esc goes back to the menu. A change to the menu's order or to these keys
    // changes what the script does.
    p.headlessKeys =
        "wait:500ms enter wait:500ms right right enter wait:300ms down right ins right ins wait:300ms alt+m "
        "wait:300ms enter wait:300ms esc wait:500ms left enter wait:300ms n";
    p.windowTitle = "DORVEN Font Editor";
    return p;
}

}  // namespace

const frontend::Program& FontEditorProgram() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference; the language makes sure that it is built once even when threads call together.
    static const frontend::Program program = MakeFontEditorProgram();
    return program;
}

}  // namespace dorven::fonted
