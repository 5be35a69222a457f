// One run of a program to its exit code: its start mode, its arguments, and
// each way a run ends, said in the program's name.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "frontend/core/recorder.hpp"
#include "frontend/core/run.hpp"
#include "platform/host_error.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {
namespace {

struct EndCase {
    const char* what;
    std::function<void(platform::Machine&)> body;
    int code;
    const char* said;  // the start of what goes to the error stream, "" for nothing
};

const EndCase kEnds[] = {
    {"returns", [](platform::Machine&) {}, kExitDone, ""},
    {"ends with a code", [](platform::Machine& m) { m.host.EndProgram(5); }, 5, ""},
    {"an untrapped host error",
     [](platform::Machine& m) {
         m.host.setScreenName("board");
         m.host.SetScreenMode(7);
     },
     kExitHostError, "tiny: Illegal function call in SetScreenMode (screen board)\n"},
    {"the key script ran out", [](platform::Machine&) { throw KeyScriptEnded{}; }, kExitScriptEnded,
     "tiny: the key script ran out while the program waited for a key (screen start)\n"},
    {"a fault of its own", [](platform::Machine&) { throw std::runtime_error("oops"); }, kExitInternal,
     "tiny: internal error: oops (screen start)\n"},
};

TEST(ProgramRun, EachEndGivesItsCodeAndSaysWhyInTheProgramsName) {
    for (const EndCase& c : kEnds) {
        auto m = std::make_unique<platform::Machine>();
        Program p;
        p.name = "tiny";
        p.run = [&](platform::Machine& machine, const ProgramArguments&) { c.body(machine); };
        Recorder recorder;
        std::ostringstream err;
        EXPECT_EQ(RunProgramToEnd(*m, p, {}, recorder, err), c.code) << c.what;
        EXPECT_EQ(err.str(), c.said) << c.what;
    }
}

TEST(ProgramRun, TheStartModeIsSetAndTheArgumentsArriveBeforeTheProgramRuns) {
    auto m = std::make_unique<platform::Machine>();
    Program p;
    p.name = "tiny";
    p.startMode = 12;
    int modeSeen = -2;
    ProgramArguments seen;
    p.run = [&](platform::Machine& machine, const ProgramArguments& a) {
        modeSeen = machine.host.screenMode();
        seen = a;
    };
    ProgramArguments given;
    given.words = {"a.psf"};
    given.options["--grid"] = "8";
    Recorder recorder;
    std::ostringstream err;
    EXPECT_EQ(RunProgramToEnd(*m, p, given, recorder, err), kExitDone);
    EXPECT_EQ(modeSeen, 12);
    EXPECT_EQ(seen.words, given.words);
    EXPECT_EQ(seen.value("--grid"), "8");

    // -1 leaves the machine on the DOS screen; no run at all is a run that returns.
    Program bare;
    bare.name = "bare";
    auto m2 = std::make_unique<platform::Machine>();
    EXPECT_EQ(RunProgramToEnd(*m2, bare, {}, recorder, err), kExitDone);
    EXPECT_TRUE(m2->host.onDosScreen());
}

}  // namespace
}  // namespace dorven::frontend
