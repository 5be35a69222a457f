// A front end written against the run library alone: this test program links
// dorven_frontend_core and nothing of the command line, the files, PNG, SDL
// or the headless runner. A console that keeps its frames in memory plays the
// built-in tour to the closing page.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/core/key_script.hpp"
#include "frontend/core/recorder.hpp"
#include "frontend/core/run.hpp"
#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/display_render.hpp"
#include "platform/keyboard.hpp"
#include "platform/machine.hpp"
#include "programs/demo/demo_program.hpp"
#include "programs/demo/tour.hpp"

namespace dorven::frontend {
namespace {

// The points, kept as a page in a browser would keep them.
struct PointsInMemory final : RecordSink {
    bool wantsFrames() const override { return true; }
    bool record(const std::string& name, const platform::Frame* frame, std::string&) override {
        names.push_back(name);
        frames.push_back(*frame);
        return true;
    }
    std::vector<std::string> names;
    std::vector<platform::Frame> frames;
};

// Keys from a script, one each time the program finds the buffer empty and
// the key's wait is over; frames rendered into memory when presented.
class MemoryConsole final : public platform::Console {
public:
    MemoryConsole(platform::Machine& machine, KeyScript script, Recorder& recorder)
        : script_(std::move(script)), recorder_(recorder), last_(machine.timeOfDay()) {}

    void present(platform::Machine& machine) override {
        platform::RenderFrame(machine, shown_);
        ++presented_;
    }
    void pollKeys(platform::Machine& machine, platform::Keyboard& keyboard) override {
        if (!keyboard.empty()) return;
        if (next_ == script_.keys.size()) throw KeyScriptEnded{};
        const ScriptKey& k = script_.keys[next_];
        double since = machine.timeOfDay() - last_;
        if (since < 0) since += platform::Clock::kSecondsPerDay;
        if (since < k.waitSeconds) return;
        recorder_.point(machine, k.word);
        keyboard.push(k.key);
        last_ = machine.timeOfDay();
        ++next_;
    }
    void idle(platform::Machine&) override {}
    void tick(platform::Machine& machine) override {
        if (++ticks_ % 64 == 0) present(machine);
    }
    void modeChanged(platform::Machine& machine, int) override { present(machine); }

    int presented() const { return presented_; }

private:
    KeyScript script_;
    Recorder& recorder_;
    size_t next_ = 0;
    double last_;
    uint64_t ticks_ = 0;
    int presented_ = 0;
    platform::Frame shown_;
};

TEST(PortableConsole, PlaysTheTourToTheClosingPage) {
    auto machine = std::make_unique<platform::Machine>();  // 5 MiB: not on the stack
    std::ostringstream terminal, err;
    machine->host.setTerminal(terminal, false);
    machine->host.setCommandTail("/S=12");
    Options options;
    UseHeadlessDefaults(options);
    ConfigureClock(*machine, options);

    KeyScript tour;
    std::string error;
    ASSERT_TRUE(ParseKeyScript(demo::kBuiltInTour, tour, error)) << error;
    PointsInMemory points;
    Recorder recorder;
    recorder.setSink(&points);
    MemoryConsole console(*machine, tour, recorder);
    machine->attach(&console);
    const int code = RunProgramToEnd(*machine, demo::DemoProgram(), ProgramArguments{}, recorder, err);
    machine->attach(nullptr);

    EXPECT_EQ(code, kExitDone) << err.str();
    EXPECT_EQ(err.str(), "");
    ASSERT_GE(points.names.size(), 2u);
    EXPECT_EQ(points.names.front(), "001-title-space");
    EXPECT_NE(points.names.back().find("-closing-exit"), std::string::npos) << points.names.back();
    // Every screen in the mode asked for; the closing page is the text screen.
    for (size_t i = 0; i + 1 < points.frames.size(); ++i) {
        EXPECT_EQ(points.frames[i].mode, 12) << points.names[i];
        EXPECT_EQ(points.frames[i].height, 480) << points.names[i];
    }
    EXPECT_EQ(points.frames.back().mode, 0);
    EXPECT_GT(console.presented(), 0);
    EXPECT_NE(terminal.str().find("MARLOK SOFTWARE"), std::string::npos);
}

}  // namespace
}  // namespace dorven::frontend
