// The DORVEN font editor as a program on the stand-in machine: a menu bar
// (Edit, Load, System, Save, Save As, Font, Quit), the font's table of glyphs, the enlarged
// grid of the glyph being edited and a message box, on any of the 640-pixel
// graphics modes with room for it. It reads keys from the machine's keyboard
// and draws with the library and the host, so it runs on every front end.
#pragma once

#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

#include "frontend/core/file_exchange.hpp"
#include "platform/machine.hpp"

namespace dorven::fonted {

struct FontEditorSettings {
    // The font to open at the start ("" for the machine's ROM font of the
    // mode's text height, with no file yet).
    std::string file;
    // 9, 10, 11 or 12 (any other is taken as 12).
    int mode = 12;
    // Where failed loads and saves, and what the console would complain of
    // in a PSF file saved, are also reported (nullptr: the screen only).
    std::ostream* errors = nullptr;
    // Where the user's files are not the program's (a web page): Load asks
    // the browser's file chooser, Save and Save As hand the file over as a
    // download.
    // Null: files are paths, read and written here.
    frontend::FileExchange* exchange = nullptr;
    // The run's own outputs (--trace, --record): a save never writes over
    // them.
    std::vector<std::pair<std::string, std::string>> runOutputs;
};

// The screen modes the editor runs in: the 350- and 480-line ones.
bool FontEditorModeSupported(int mode);

// Sets the mode, runs the editor until the user quits, and returns. The
// machine's other state (its ROM fonts, the keyboard) is left as it was.
void RunFontEditor(platform::Machine& m, const FontEditorSettings& settings);

}  // namespace dorven::fonted
