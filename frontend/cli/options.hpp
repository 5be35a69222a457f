// The front end's command line (CLI11). Whatever is not an option (after
// "--", or any word that does not begin with "--") is joined with blanks into
// the DOS command tail, so `dorven-demo /s=10` works as it did.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "frontend/core/exit_codes.hpp"
#include "frontend/core/program.hpp"
#include "frontend/core/run_options.hpp"

namespace dorven::frontend {

// Parses the command line (without the program name). Returns kRunProgram
// when the program should run, else the exit code: 0 after --help or
// --version, kExitUsage after a usage message on `err`. Paths are made
// absolute, so -C changes only where BINARY.BIN is looked for.
constexpr int kRunProgram = -1;
// Window settings (scale, aspect, speed, full screen, scaling, pause on focus
// loss) are also read from the settings file, under the command line:
// `config` is its path ("" for none); a headless run reads it only when
// --config names it, so that it stays reproducible.
// `program` gives the name, the texts of --help and its own options (its
// `run` is not needed here); the words and its options it was given land in
// `options.programArguments`.
int ParseOptions(const Program& program, const std::vector<std::string>& args, Options& options, std::ostream& out,
                 std::ostream& err, const std::string& config = "");
// $XDG_CONFIG_HOME/dorven/NAME.ini, else ~/.config/dorven/NAME.ini.
std::string DefaultConfigPath(const std::string& name = "dorven-demo");

}  // namespace dorven::frontend
