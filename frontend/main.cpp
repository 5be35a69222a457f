// dorven-demo: the demo in a window, or headless with a key script.
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "frontend/cli/options.hpp"
#include "frontend/core/run.hpp"
#include "frontend/files/run_setup.hpp"
#include "frontend/headless/headless_run.hpp"
#include "platform/machine.hpp"
#ifdef DORVEN_HAVE_WINDOW
#include "frontend/window/window_factory.hpp"
#endif

using namespace dorven;
using namespace dorven::frontend;

namespace {

// SDL falls back to an invisible "offscreen" window when there is no display:
// the demo would wait there for keys nobody can type. Unless a video driver
// was asked for by name, no display means no window.
[[maybe_unused]] bool HaveDisplay(std::string& why) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER")) return true;
    why = "no display (DISPLAY is not set)";
    return false;
}

void SayHeadless(const Options& options, const std::string& why) {
    std::cerr << "No window: " << why << "; running headless with "
              << (options.keysScript ? "the key script" : "the built-in tour") << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    const int parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options, std::cout, std::cerr,
                                    DefaultConfigPath());
    if (parsed != kRunProgram) return parsed;

    auto machine = std::make_unique<platform::Machine>();  // 5 MiB: not on the stack
    RunSetup setup;
    std::string error;
    if (!setup.prepare(*machine, options, error)) {
        std::cerr << "dorven-demo: " << error << "\n";
        return kExitUsage;
    }

    if (!options.headless) {
#ifdef DORVEN_HAVE_WINDOW
        std::unique_ptr<platform::Console> window;
        if (HaveDisplay(error)) window = MakeWindowConsole(*machine, options, setup.gif(), error);
        if (window) {
            ConfigureClock(*machine, options);
            machine->attach(window.get());
            int code = RunDemoToEnd(*machine, setup.recorder(), std::cerr);
            // A window user would never see the closing page otherwise.
            if (code == kExitDone && !WindowClosedByUser(*window) && HoldWindowUntilKey(*window, *machine) != 0)
                code = kExitInterrupted;
            machine->attach(nullptr);
            if (options.stats) PrintWindowStats(*window, *machine, std::cerr);
            return code;
        }
        SayHeadless(options, error);
#else
        SayHeadless(options, "this build has no window front end");
#endif
        UseHeadlessDefaults(options);
    }
    return RunHeadless(*machine, options, setup.recorder(), std::cerr);
}
