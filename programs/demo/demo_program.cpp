/*
 * Describes the demo to the front ends as one Program record: its help texts, the key script for
 * headless runs and two callbacks. The settings check reports an address that cannot be drawn, and
 * the run callback hands the machine to RunDemo. RunDemo ends by throwing, and nothing here
 * catches that, so the exception goes on to the caller.
 */
#include "programs/demo/demo_program.hpp"

#include "frontend/core/exit_codes.hpp"
#include "programs/demo/address_setting.hpp"
#include "programs/demo/demo.hpp"
#include "programs/demo/tour.hpp"

namespace dorven::demo {

namespace {

frontend::Program MakeDemoProgram() {
    frontend::Program p;
    p.name = "dorven-demo";
    // The demo reads its mode from the DOS command tail (/S=MODE) and sets
    // it itself.
    p.run = [](platform::Machine& machine, const frontend::ProgramArguments&) { RunDemo(machine); };
    p.description =
        "The DORVEN graphics library's demonstration program, on a stand-in EGA/VGA PC: in a\n"
        "window, or headless with a key script. MODE is 8, 9, 10, 11 or 12; 9 by default.\n"
        "The library's reference, each routine beside the picture it draws:\n"
        "share/doc/dorven/reference.md of the installed package.";
    p.usage = "[/S=MODE]";
    p.wordsHelp = "Words that are not options (or follow --) form the DOS command tail, e.g. /S=10.";
    p.headlessKeys = kBuiltInTour;
    p.windowTitle = "DORVEN Demo";
    // The closing page's address must be drawable before the tour starts.
    p.checkSettings = [](std::string& error) { return CheckAddressSetting(error); };
    p.usesDataFile = true;
    p.exitCodes = {{frontend::kExitDone, "done (after the closing page, or the window was closed)"},
                   {frontend::kExitErrorScreen, "the data file or the screen mode cannot be had"}};
    return p;
}

}  // namespace

const frontend::Program& DemoProgram() {
    // Built on the first call and kept until the process ends, so callers may hold the reference.
    static const frontend::Program program = MakeDemoProgram();
    return program;
}

}  // namespace dorven::demo
