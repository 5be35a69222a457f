#include "frontend/demo/demo_program.hpp"

#include "demo/demo.hpp"
#include "frontend/core/run.hpp"
#include "frontend/core/tour.hpp"

namespace dorven::frontend {

namespace {

Program MakeDemoProgram() {
    Program p;
    p.name = "dorven-demo";
    // The demo reads its mode from the DOS command tail (/S=MODE) and sets
    // it itself.
    p.run = [](platform::Machine& machine, const ProgramArguments&) { demo::RunDemo(machine); };
    p.description =
        "The DORVEN graphics library's demonstration program, on a stand-in EGA/VGA PC: in a\n"
        "window, or headless with a key script.\n"
        "dorven-demo [OPTIONS] [/S=MODE]   (MODE 8, 9, 10, 11 or 12; 9 by default)";
    p.usage = "[/S=MODE]";
    p.wordsHelp = "Words that are not options (or follow --) form the DOS command tail, e.g. /S=10.";
    p.headlessKeys = kBuiltInTour;
    p.windowTitle = "DORVEN Demo";
    return p;
}

}  // namespace

const Program& DemoProgram() {
    static const Program program = MakeDemoProgram();
    return program;
}

int RunDemoToEnd(platform::Machine& machine, Recorder& recorder, std::ostream& err) {
    return RunProgramToEnd(machine, DemoProgram(), ProgramArguments{}, recorder, err);
}

}  // namespace dorven::frontend
