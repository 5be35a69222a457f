// A program's whole command line: parse, set up the run's files, then the
// window or the headless runner.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "files/output_paths.hpp"
#include "files/printable.hpp"
#include "files/temporary_files.hpp"
#include "frontend/cli/options.hpp"
#include "frontend/core/program.hpp"
#include "frontend/core/run.hpp"
#include "frontend/core/stop_request.hpp"
#include "frontend/core/window_front_end.hpp"
#include "frontend/files/run_setup.hpp"
#include "frontend/files/stop_signals.hpp"
#include "frontend/headless/headless_run.hpp"
#include "frontend/program/program_main.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

namespace {

// SDL falls back to an invisible "offscreen" window when there is no display:
// the program would wait there for keys nobody can type. Unless a video
// driver was asked for by name, no display means no window.
bool HaveDisplay(std::string& why) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER")) return true;
    why = "no display (DISPLAY is not set)";
    return false;
}

void SayHeadless(const Program& program, const Options& options, const std::string& why) {
    const char* keys = options.keysScript             ? "the key script"
                       : program.headlessKeys.empty() ? "no key script"
                                                      : "its built-in key script";
    std::cerr << "No window: " << why << "; running headless with " << keys << "\n";
}

int RunInWindow(platform::Machine& machine, const Program& program, const Options& options, RunSetup& setup,
                WindowedConsole& window) {
    ConfigureClock(machine, options);
    machine.attach(&window);
    int code = RunProgramToEnd(machine, program, options.programArguments, setup.recorder(), std::cerr);
    // A program that ends on the text screen leaves words to read (the
    // demo's closing page), as DOS left them on the display: the window
    // holds them until a key. One that ends in graphics (Quit, Esc) closes.
    const bool textLeft = machine.host.onDosScreen() || machine.adapter.mode().text;
    if (code == kExitDone && textLeft && !window.closedByUser()) code = window.holdUntilKeyOrClose(machine);
    machine.attach(nullptr);
    if (options.stats) window.printStats(machine, program.name, std::cerr);
    return code;
}

}  // namespace

int RunProgramMainOn(int argc, char** argv, const Program& given, const WindowFactory* window) {
    // A program without a name is called by its file's.
    files::ReserveStandardDescriptors();
    files::KeepStandardErrorPrintable();
    Program program = given;
    if (program.name.empty())
        program.name = argc > 0 && argv[0] && *argv[0] ? std::filesystem::path(argv[0]).filename().string() : "program";
    files::RemoveTemporariesAtExit(program.name.c_str());
    Options options;
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + (argc > 0 ? argc : 0));
    const int parsed = ParseOptions(program, args, options, std::cout, std::cerr, DefaultConfigPath(program.name));
    if (parsed != kRunProgram) return parsed;
    // The window's keys are the user's: a script would fight them.
    if (std::string why; window && !options.headless && options.keysScript && HaveDisplay(why)) {
        std::cerr << program.name
                  << ": --keys plays a key script only in a headless run (add --headless); the window\n"
                     "takes its keys from the keyboard\n";
        return kExitUsage;
    }
    InstallStopSignals();

    auto machine = std::make_unique<platform::Machine>();  // 5 MiB: not on the stack
    RunSetup setup;
    std::string error;
    if (program.checkSettings && !program.checkSettings(error)) {
        std::cerr << program.name << ": " << error << "\n";
        return kExitUsage;
    }
    if (!setup.prepare(*machine, options, error)) {
        std::cerr << program.name << ": " << error << "\n";
        // Stopped while an output's open waited (a FIFO with no reader yet).
        return StopSignal() ? StopRequested() : kExitUsage;
    }
    // A program that writes files must not write over the run's own.
    for (const files::NamedPath& output : RunOutputs(options))
        options.programArguments.runOutputs.push_back({output.what, output.path});

    if (!options.headless) {
        if (window) {
            std::unique_ptr<WindowedConsole> console;
            // The window merges its remembered state into the options here,
            // before RunInWindow sets the clock and speed from them.
            if (HaveDisplay(error)) console = window->open(*machine, options, setup.gif(), error);
            if (console) return RunInWindow(*machine, program, options, setup, *console);
            SayHeadless(program, options, error);
        } else {
            SayHeadless(program, options, "this build has no window front end");
        }
        UseHeadlessDefaults(options);
    }
    return RunHeadless(*machine, program, options, setup.recorder(), std::cerr);
}

int RunProgramMain(int argc, char** argv, const Program& program) {
    return RunProgramMainOn(argc, argv, program, RegisteredWindowFactory());
}

}  // namespace dorven::frontend
