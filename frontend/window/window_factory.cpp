#include "frontend/window/window_factory.hpp"

#include "frontend/core/run_stats.hpp"
#include "frontend/window/window_console.hpp"
#include "frontend/window/window_state.hpp"

#include <iostream>

namespace dorven::frontend {

std::unique_ptr<platform::Console> MakeWindowConsole(platform::Machine& machine, Options& options, GifRecorder& gif,
                                                     std::string& error) {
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
    settings.gif = &gif;
    settings.program = options.programName;
    settings.title = options.windowTitle.empty() ? options.programName : options.windowTitle;
    return WindowConsole::open(machine, settings, error);
}

int HoldWindowUntilKey(platform::Console& window, platform::Machine& machine) {
    return static_cast<WindowConsole&>(window).holdUntilKeyOrClose(machine);
}

void PrintWindowStats(const platform::Console& window, const platform::Machine& machine, const std::string& program,
                      std::ostream& out) {
    const auto& w = static_cast<const WindowConsole&>(window);
    RunStats stats;
    stats.pacedRun = w.pacer().enabled();
    stats.paced = w.pacer().stats(machine.busNs());
    stats.frames = w.framesDrawn();
    stats.cpuSeconds = ProcessCpuSeconds();
    stats.program = program;
    PrintRunStats(out, stats);
}

bool WindowClosedByUser(const platform::Console& window) {
    return static_cast<const WindowConsole&>(window).closedByUser();
}

}  // namespace dorven::frontend
