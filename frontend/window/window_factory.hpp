// The window front end, when the build has one (DORVEN_HAVE_WINDOW).
#pragma once

#include <memory>
#include <string>

#include "frontend/core/run_options.hpp"
#include "platform/console.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

// A console that shows the machine in a window and takes keys from the user;
// nullptr with the reason when no window can be had (no display, ...).
std::unique_ptr<platform::Console> MakeWindowConsole(platform::Machine& machine, const Options& options,
                                                     std::string& error);

}  // namespace dorven::frontend
