// How RunProgramMain reaches the window front end without linking it: the
// window library hands out this table (TheWindowFrontEnd), and a program
// that links the window passes it on (program.hpp does so by itself).
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "frontend/core/run_options.hpp"
#include "frontend/files/gif_recorder.hpp"
#include "platform/console.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

struct WindowFrontEnd {
    // A console in a window, or nullptr with the reason.
    std::unique_ptr<platform::Console> (*open)(platform::Machine& machine, const Options& options, GifRecorder& gif,
                                               std::string& error);
    // After the program ended by itself: its last picture stays until a key
    // or the close; 130 after Ctrl+C, else 0.
    int (*holdUntilKey)(platform::Console& window, platform::Machine& machine);
    bool (*closedByUser)(const platform::Console& window);
    void (*printStats)(const platform::Console& window, const platform::Machine& machine, const std::string& program,
                       std::ostream& out);
};

}  // namespace dorven::frontend
