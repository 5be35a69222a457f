// The page's address query -> the run's options: `s=8..12` (the mode, given
// to the program as /S=N), `clock=real|virtual`, `start=HH:MM:SS` (the
// virtual clock's start), `speed=period|clone|max|NS`, `keys=SCRIPT` (a key
// script as the headless runner takes it, or `tour` for the program's own
// built-in script, the one its headless runs play).
// Names ignore case; unknown names are left alone, so the page's own
// parameters can sit beside these. A page runs paced, on the real clock,
// unless the query says otherwise.
#pragma once

#include <string>
#include <string_view>

#include "frontend/core/run_options.hpp"

namespace dorven::frontend {

// `query` as location.search gives it, with or without the leading "?".
// False with the reason for the first value that makes no sense; the rest
// still apply (the page runs with what it understood). `builtInKeys` is the
// program's built-in script (Program::headlessKeys), what `keys=tour` plays.
bool ParsePageQuery(std::string_view query, std::string_view builtInKeys, Options& options, std::string& error);

}  // namespace dorven::frontend
