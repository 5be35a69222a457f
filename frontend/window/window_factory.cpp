// The window library's factory, which the run library finds registered: a
// program that links the window opens its run in one.
#include <algorithm>
#include <iostream>

#include "frontend/core/run_stats.hpp"
#include "frontend/core/window_front_end.hpp"
#include "frontend/window/window_console.hpp"
#include "frontend/window/window_state.hpp"
#include "frontend/window/window_timing.hpp"

namespace dorven::frontend {

namespace {

class SdlWindowFactory final : public WindowFactory {
public:
    std::unique_ptr<WindowedConsole> open(platform::Machine& machine, Options& options, MovieSink& movie,
                                          std::string& error) const override {
        WindowSettings settings;
        // The window as it was left last time, under the command line and the
        // settings file; a state that cannot be read is forgotten, with a word.
        settings.stateFile = WindowStatePath(options.programName);
        WindowState state;
        std::string stateError;
        if (!settings.stateFile.empty() && !ReadWindowState(settings.stateFile, state, stateError))
            std::cerr << options.programName << ": " << stateError << "; the window starts afresh\n";
        ApplyWindowState(state, options);
        if (!options.scaleGiven) {
            settings.width = state.width;
            settings.height = state.height;
        }
        settings.x = state.x;
        settings.y = state.y;
        if (options.screenshotsDir) settings.screenshotDir = *options.screenshotsDir;
        settings.scale = options.scale;
        settings.fullscreen = options.fullscreen;
        settings.aspect = !options.noAspect;
        settings.paced = options.speed != Speed::Max;
        settings.speed = options.speed;
        settings.customNs = options.customNs;
        settings.strictScaling = options.strictScaling;
        settings.pauseOnFocusLoss = options.pauseOnFocusLoss;
        settings.gif = &movie;
        settings.program = options.programName;
        settings.title = options.windowTitle.empty() ? options.programName : options.windowTitle;
        return WindowConsole::open(machine, settings, error);
    }
};

const WindowFactory* TheFactory() {
    static const SdlWindowFactory factory;
    return &factory;
}

}  // namespace

void WindowConsole::printStats(const platform::Machine& machine, const std::string& program, std::ostream& out) const {
    RunStats stats;
    stats.pacedRun = pacer().enabled();
    stats.paced = pacer().stats(machine.busNs());
    stats.frames = framesDrawn();
    stats.runWallNs = uint64_t(std::max<int64_t>(0, window_timing::NowNs() - openedNs_));
    stats.cpuSeconds = ProcessCpuSeconds();
    stats.program = program;
    PrintRunStats(out, stats);
}

}  // namespace dorven::frontend

// Registered as the program starts. Nothing calls into this file, so the
// window target asks the linker for this name (--undefined): every program
// that links the library keeps it, and one that does not never sees it.
extern "C" const bool dorven_window_front_end = dorven::frontend::RegisterWindowFactory(dorven::frontend::TheFactory());
