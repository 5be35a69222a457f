// The two error screens of the start. They print on the terminal DOS left
// (the mode has not been changed yet) and end the program with exit code 1:
// a start that failed must not report success.
#include "programs/demo/startup.hpp"

#include <filesystem>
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
    if (!out) return;
    std::vector<std::string> folders = d.host.dataFolders();
    if (folders.empty()) folders.push_back(".");
    namespace fs = std::filesystem;
    // Missing: where it was looked for; found but refused: why, and where.
    const std::string& why = d.host.fileRefusal();
    const bool missing = why.empty() || why == "no such file";
    *out << kDataFileName << (missing ? " is in none of: " : " refused: " + why + " (the first found in: ");
    for (size_t i = 0; i < folders.size(); ++i) {
        std::error_code ec;
        fs::path where = fs::absolute(folders[i], ec);
        if (ec) where = folders[i];
        where = where.lexically_normal();
        if (where.filename().empty() && where.has_relative_path()) where = where.parent_path();
        *out << (i ? ", " : "") << where.string();
    }
    *out << (missing ? "" : ")") << "\n" << std::flush;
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
