// The window as the run reaches it: a console with a window of its own, and
// the factory that opens one. The window library (dorven::frontend_window)
// implements both and registers its factory as the program starts, so a
// program that links it gets a window from RunProgramMain and one that does
// not runs headless, with the same `main`.
#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "frontend/core/recorder.hpp"
#include "frontend/core/run_options.hpp"
#include "platform/console.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

class WindowedConsole : public platform::Console {
public:
    // After the program ended by itself: its last picture stays until a key
    // or the window's close. 128 + N after signal N (130 after Ctrl+C), else 0.
    virtual int holdUntilKeyOrClose(platform::Machine& machine) = 0;
    virtual bool closedByUser() const = 0;
    // The window's part of --stats: its pacing and the frames it showed.
    virtual void printStats(const platform::Machine& machine, const std::string& program, std::ostream& out) const = 0;
};

class WindowFactory {
public:
    virtual ~WindowFactory() = default;
    // A console in a window, or nullptr with the reason (no display, ...).
    // `movie` is where the window's recording hot key records. The window's
    // remembered state goes into `options` where the user left them open,
    // before the run is set going by them.
    virtual std::unique_ptr<WindowedConsole> open(platform::Machine& machine, Options& options, MovieSink& movie,
                                                  std::string& error) const = 0;
};

// The window library's factory, registered when the program starts; nullptr
// when the program links no window. Register returns true, for a static's
// initialiser.
bool RegisterWindowFactory(const WindowFactory* factory);
const WindowFactory* RegisteredWindowFactory();

}  // namespace dorven::frontend
