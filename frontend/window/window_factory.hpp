// The window front end, when the build has one (DORVEN_HAVE_WINDOW).
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "frontend/core/run_options.hpp"
#include "frontend/files/gif_recorder.hpp"
#include "platform/console.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

// A console that shows the machine in a window and takes keys from the user;
// nullptr with the reason when no window can be had (no display, ...).
// `gif` is where the window's recording hot key records.
std::unique_ptr<platform::Console> MakeWindowConsole(platform::Machine& machine, const Options& options,
                                                     GifRecorder& gif, std::string& error);

// After the program ended by itself: its last page stays in the window until
// a key or the window's close. Returns 130 after Ctrl+C, else 0.
int HoldWindowUntilKey(platform::Console& window, platform::Machine& machine);
bool WindowClosedByUser(const platform::Console& window);
// The window's part of --stats: its pacing and the frames it showed.
void PrintWindowStats(const platform::Console& window, const platform::Machine& machine, const std::string& program,
                      std::ostream& out);

}  // namespace dorven::frontend
