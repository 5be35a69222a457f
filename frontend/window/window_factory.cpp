/*
 * Turns the run's options into window settings and gives callers the window through the plain
 * Console interface. The other functions cast that Console back to WindowConsole unchecked, so
 * they may only be given a console that MakeWindowConsole returned, and not its nullptr.
 */
#include "frontend/window/window_factory.hpp"

#include "frontend/core/run_stats.hpp"
#include "frontend/window/window_console.hpp"

namespace dorven::frontend {

std::unique_ptr<platform::Console> MakeWindowConsole(platform::Machine& machine, const Options& options,
                                                     GifRecorder& gif, std::string& error) {
    WindowSettings settings;
    settings.scale = options.scale;
    settings.fullscreen = options.fullscreen;
    settings.aspect = !options.noAspect;
    settings.paced = options.speed != Speed::Max;
    settings.speed = options.speed;
    settings.customNs = options.customNs;
    settings.strictScaling = options.strictScaling;
    settings.pauseOnFocusLoss = options.pauseOnFocusLoss;
    // Kept as a bare pointer and sampled while frames are presented, so the recorder must outlive
    // the window.
    settings.gif = &gif;
    // This replaces the default title even when both option strings are empty.
    settings.title = options.windowTitle.empty() ? options.programName : options.windowTitle;
    return WindowConsole::open(machine, settings, error);
}

int HoldWindowUntilKey(platform::Console& window, platform::Machine& machine) {
    // Returns 0 at once if the user has already closed the window.
    return static_cast<WindowConsole&>(window).holdUntilKeyOrClose(machine);
}

void PrintWindowStats(const platform::Console& window, const platform::Machine& machine, const std::string& program,
                      std::ostream& out) {
    const auto& w = static_cast<const WindowConsole&>(window);
    RunStats stats;
    // Read from the pacer, not the options, because the speed key can switch pacing during the
    // run.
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
