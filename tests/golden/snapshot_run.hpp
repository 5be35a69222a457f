// One headless run of a built program that leaves its snapshots in a folder:
// what the tour and the example programs' frames both start from.
#pragma once

#include <string>
#include <vector>

#include "tests/support/shell_quote.hpp"

namespace dorven::golden {

using test_support::ShellQuote;

// Empties `snapshotsDir`, then runs `command` with its output going to
// `snapshotsDir`.log. Returns the PNG snapshots' file names, sorted; on
// failure false and why: "`what` failed", the command and the output.
bool RunForSnapshots(const std::string& command, const std::string& what, const std::string& snapshotsDir,
                     std::vector<std::string>& snapshots, std::string& error);

}  // namespace dorven::golden
