// The two error screens of the start. They print on the terminal DOS left
// (the mode has not been changed yet) and end the program with exit code 1:
// a start that failed must not report success.
#include "programs/demo/startup.hpp"

#include <ostream>

namespace dorven::demo {

namespace {

[[noreturn]] void ShowStartError(Demo& d, std::string_view line1, std::string_view line2) {
    Host& h = d.host;
    h.SetColors(4, 0);
    h.PrintText("");
    h.PrintText(line1);
    h.PrintText(line2);
    h.SetColors(7);
    h.PrintText("");
    h.EndProgram(1);
}

// The screen's own words say "the default directory"; the places the file
// was really looked for go beside them, so a user knows where to put it.
void ReportDataFolders(Demo& d) {
    std::ostream* out = d.host.diagnostics();
    if (out && !d.host.fileReport().empty()) *out << d.host.fileReport() << "\n" << std::flush;
}

}  // namespace

void ShowDataFileError(Demo& d, int /*code*/) {
    ReportDataFolders(d);
    ShowStartError(d, "ERROR!  Unable to load binary data file BINARY.  The binary file must",
                   "        be present in the default directory.");
}

void ShowModeError(Demo& d) {
    if (d.ScreenMode == 9)
        ShowStartError(d, "ERROR!  Unable to access EGA graphics mode (QuickBasic SCREEN 9). ",
                       "        This demo requires at least an EGA graphics card to run.");
    ShowStartError(d, "ERROR!  Unable to access requested screen mode.  Try the default", "        screen mode.");
}

}  // namespace dorven::demo
