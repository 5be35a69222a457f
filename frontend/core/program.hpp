/// @file program.hpp
/// @brief A program of your own on the stand-in machine, and the one call
/// that gives it the window, the headless runner and the web page.
///
/// A program is a name and a function that runs on the Machine: it draws
/// with the library (lib/dorven.hpp) and the host (platform/host.hpp), reads
/// keys and the clock (frontend/core/program_input.hpp), and ends by
/// returning or by `Host::EndProgram`. `RunProgramMain` gives it the whole
/// command line of the front ends: a window, or `--headless` with `--keys`,
/// `--snapshots`, `--record`, `--trace`, `--speed`, `--clock`,
/// `--start-time`, `--config`, `--stats`; the window's hot keys and F12; the
/// exit codes of `--help`. Link `dorven::frontend` (and
/// `dorven::frontend_window` for the window) from `find_package(dorven)`.
///
/// @code
/// void Draw(dorven::platform::Machine& m, const dorven::frontend::ProgramArguments&) {
///     dorven::lib::DSIZEDTEXT(m, "Hello", 10, 10, dorven::lib::kYellow, dorven::lib::kBlue, 16);
///     dorven::frontend::WaitForKey(m);
/// }
/// int main(int argc, char** argv) {
///     dorven::frontend::Program program;
///     program.name = "hello";
///     program.run = Draw;
///     program.startMode = 9;
///     return dorven::frontend::RunProgramMain(argc, argv, program);
/// }
/// @endcode
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "frontend/core/file_exchange.hpp"
#include "frontend/core/package_data.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

/// An option of the program's own on the command line, beside the front
/// ends' options. Given options reach the program in ProgramArguments.
struct ProgramOption {
    std::string name;       ///< "--grid": two dashes and a name no front-end option has
    std::string valueName;  ///< what its value is called in `--help` ("N"); "" for a switch
    std::string help;       ///< one line for `--help`
    bool path = false;      ///< the value is a file name: made absolute before `-C` changes folder
};

/// The words of the command line that are the program's, not the front
/// ends'.
struct ProgramArguments {
    /// Every word that is no option (and every word after "--"), in order.
    /// Joined with blanks they are also the DOS command tail
    /// (`Host::GetCommandLine`).
    std::vector<std::string> words;
    /// The program's own options that were given: name ("--grid") to value
    /// ("" for a switch). The last one wins when an option is given twice.
    std::map<std::string, std::string> options;
    /// Where the user's files are not the program's (a web page): the
    /// browser's file chooser and downloads. Null in a window or headless.
    FileExchange* fileExchange = nullptr;
    /// The run's own output files, as absolute paths with the option that
    /// named them ("--trace", "--record"): a program that writes files must
    /// not write over these.
    std::vector<std::pair<std::string, std::string>> runOutputs;

    /// Whether an option of the program's own was given.
    /// @param name the option ("--grid")
    /// @return true when it was given
    bool has(const std::string& name) const { return options.count(name) != 0; }
    /// An option's value.
    /// @param name the option ("--grid")
    /// @param fallback what to give when it was not given
    /// @return its value, or `fallback`
    std::string value(const std::string& name, const std::string& fallback = "") const {
        auto it = options.find(name);
        return it == options.end() ? fallback : it->second;
    }
};

/// An exit code of the program's own, or its own meaning of one of the
/// front ends' (0, say), for `--help` and the man page.
struct ProgramExitCode {
    int code = 0;         ///< 0 to 255
    std::string meaning;  ///< one line: "the data file cannot be had"
};

/// What a program is to the front ends. Only `name` and `run` are needed.
struct Program {
    /// The program's name as it is called: "dorven-demo". Messages begin
    /// with it, `--help` and `--version` show it, and the window's settings
    /// are read from $XDG_CONFIG_HOME/dorven/NAME.ini. "" for the name of the
    /// program's file.
    std::string name;
    /// The program itself. It returns to end with exit code 0, or calls
    /// `Host::EndProgram(code)`. An untrapped host error ends the run with
    /// exit code 2, a key script that ran out while the program waited for a
    /// key with exit code 3 (see `--help` for the table).
    std::function<void(platform::Machine&, const ProgramArguments&)> run;

    /// The first lines of `--help`; "" for a line made from the name.
    std::string description;
    /// What follows "NAME [OPTIONS]" in the usage line: "[FILE]",
    /// "[/S=MODE]"; "" for nothing.
    std::string usage;
    /// A line in `--help` on what the words that are no option are for; ""
    /// for none.
    std::string wordsHelp;
    /// The words are file names: each is made absolute before `-C` changes
    /// the working folder (the DOS command tail keeps them as typed).
    bool wordsArePaths = false;
    /// Options of the program's own (see ProgramOption).
    std::vector<ProgramOption> options;

    /// The screen mode set before `run` is called (0, 8, 9, 10, 11, 12);
    /// -1 leaves the machine on the DOS screen, and the program sets its
    /// mode itself with `Host::SetScreenMode`.
    int startMode = -1;
    /// The built-in tour: the key script a `--headless` run plays when
    /// `--keys` gives none (the words of `--list-keys`, `wait:2s`, ...). "" for none: such a run
    /// ends with exit code 3 at the program's first wait for a key.
    std::string headlessKeys;
    /// The window's title ("" for the name); the window adds the mode and
    /// its own notes after it.
    std::string windowTitle;
    /// Checks the program's own settings (its environment variables, say)
    /// before anything runs or is written: false, with the reason in
    /// `error`, refuses the run with exit code 64. Empty for none.
    std::function<bool(std::string& error)> checkSettings;
    /// The program loads the data file (`LoadDataFile`): `--help` says where
    /// BINARY.BIN is looked for, and `-C` that it is looked for there first.
    bool usesDataFile = false;
    /// Exit codes of the program's own, listed in `--help` with the front
    /// ends' (a code given here replaces the front ends' meaning of it).
    std::vector<ProgramExitCode> exitCodes;
};

/// Runs the program with the front ends' command line and returns the
/// process's exit code: `return RunProgramMain(argc, argv, program);` is a
/// whole `main`. Without `--headless` the program runs in a window when the
/// program links `dorven::frontend_window` and there is a display, else
/// headless, saying so. On a web page (`dorven_add_web_page`) the page's
/// address query is the command line. `--help`, `--version` and
/// `--list-keys` print and return 0; a wrong command line returns 64.
/// @param argc,argv main's arguments
/// @param program the program
/// @return the exit code: the program's own (0 when `run` returns), or the
///         front ends' (see `--help`)
int RunProgramMain(int argc, char** argv, const Program& program);

}  // namespace dorven::frontend

/// @cond internal
// A program built on the installed package is told where the package keeps
// BINARY.BIN (the package's CMake files define this for its users).
#ifdef DORVEN_PACKAGE_DATA_DIR
namespace {
[[maybe_unused]] const bool kDorvenPackageDataNoted =
    (dorven::frontend::NotePackageDataFolder(DORVEN_PACKAGE_DATA_DIR), true);
}  // namespace
#endif
/// @endcond
