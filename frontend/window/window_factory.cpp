#include "frontend/window/window_factory.hpp"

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
    settings.gif = &gif;
    return WindowConsole::Open(machine, settings, error);
}

int HoldWindowUntilKey(platform::Console& window, platform::Machine& machine) {
    return static_cast<WindowConsole&>(window).holdUntilKeyOrClose(machine);
}

bool WindowClosedByUser(const platform::Console& window) {
    return static_cast<const WindowConsole&>(window).closedByUser();
}

}  // namespace dorven::frontend
