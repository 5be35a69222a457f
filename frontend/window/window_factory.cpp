#include "frontend/window/window_factory.hpp"

#include "frontend/window/window_console.hpp"

namespace dorven::frontend {

std::unique_ptr<platform::Console> MakeWindowConsole(platform::Machine& machine, const Options& options,
                                                     std::string& error) {
    WindowSettings settings;
    settings.scale = options.scale;
    settings.fullscreen = options.fullscreen;
    settings.aspect = !options.noAspect;
    settings.paced = options.speed != Speed::Max;
    return WindowConsole::Open(machine, settings, error);
}

}  // namespace dorven::frontend
