// The headless console: when scripted keys reach the program, when the run
// ends, what it records; and how a run's ending becomes the exit code.
#include "frontend/headless/headless_console.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "frontend/core/run.hpp"
#include "platform/host_error.hpp"
#include "programs/demo/demo_program.hpp"

namespace dorven::frontend {
namespace {

namespace fs = std::filesystem;

KeyScript Script(const char* text) {
    KeyScript s;
    std::string error;
    EXPECT_TRUE(ParseKeyScript(text, s, error)) << error;
    return s;
}

class Headless : public ::testing::Test {
protected:
    void SetUp() override {
        m_ = std::make_unique<platform::Machine>();
        m_->clock.configure(platform::Clock::Kind::Virtual, 9 * 3600.0);
    }
    void use(const char* script) {
        console_ = std::make_unique<HeadlessConsole>(*m_, Script(script), recorder_, false);
        m_->attach(console_.get());
    }
    void TearDown() override { m_->attach(nullptr); }

    // WaitForSpaceBar's way: throw away what was typed, then poll for a space.
    // Returns the polls of the second step.
    int waitForSpace() {
        while (!m_->host.ReadKey().empty()) {
        }
        for (int polls = 1;; ++polls)
            if (m_->host.ReadKey() == " ") return polls;
    }

    std::unique_ptr<platform::Machine> m_;
    Recorder recorder_;
    std::unique_ptr<HeadlessConsole> console_;
};

// The key waits for a poll that found the buffer empty, so the wait's
// discarding step cannot eat it.
TEST_F(Headless, KeyArrivesAfterAnEmptyPoll) {
    use("space");
    EXPECT_EQ(waitForSpace(), 1);
    EXPECT_EQ(console_->keysDelivered(), 1u);
}

TEST_F(Headless, KeysGoInOneAtATime) {
    use("a b enter");
    EXPECT_EQ(m_->host.ReadKey(), "");
    EXPECT_EQ(m_->host.ReadKey(), "a");
    EXPECT_EQ(m_->host.ReadKey(), "");
    EXPECT_EQ(m_->host.ReadKey(), "b");
    EXPECT_EQ(m_->host.ReadKey(), "");
    EXPECT_EQ(m_->host.ReadKey(), "\r");
}

TEST_F(Headless, ExtendedKeysAsNulAndScanCode) {
    use("right alt+r");
    EXPECT_EQ(m_->host.ReadKey(), "");
    EXPECT_EQ(m_->host.ReadKey(), std::string("\0\x4D", 2));
    EXPECT_EQ(m_->host.ReadKey(), "");
    EXPECT_EQ(m_->host.ReadKey(), std::string("\0\x13", 2));
}

// Idle polls move the virtual clock 1 ms each: a 2 s wait is 2000 of them.
TEST_F(Headless, WaitsInTheRunsClock) {
    use("wait:2s space wait:500ms space");
    const double start = m_->timeOfDay();
    const int polls = waitForSpace();
    EXPECT_GE(m_->timeOfDay() - start, 2.0);
    EXPECT_NEAR(polls, 2000, 3);
    const double second = m_->timeOfDay();
    EXPECT_NEAR(waitForSpace(), 500, 3);
    EXPECT_GE(m_->timeOfDay() - second, 0.5);
}

// The time of day wraps at midnight; a wait does not: started a second
// before midnight, a 2 s wait ends after 2 s (a wait measured by the time of
// day would last until the next midnight but one).
TEST_F(Headless, WaitsEndAcrossMidnight) {
    m_->clock.configure(platform::Clock::Kind::Virtual, 24 * 3600.0 - 1);
    use("wait:2s space");
    EXPECT_NEAR(waitForSpace(), 2000, 3);
}

// A repeat types its key N times, each after an empty poll, as N words would.
TEST_F(Headless, RepeatsTypeTheKeyTheirCount) {
    use("wait:1s a*3 b");
    const double start = m_->timeOfDay();
    std::string typed;
    while (typed.size() < 4)
        if (const std::string k = m_->host.ReadKey(); !k.empty()) typed += k;
    EXPECT_EQ(typed, "aaab");
    EXPECT_NEAR(m_->timeOfDay() - start, 1.0, 0.01);  // the wait before the first only
    EXPECT_EQ(console_->keysDelivered(), 4u);
}

TEST_F(Headless, TypeAheadGoesInAtOnce) {
    use("type:a type:b space");
    EXPECT_EQ(m_->host.ReadKey(), "a");
    EXPECT_EQ(m_->host.ReadKey(), "b");
    EXPECT_EQ(m_->host.ReadKey(), "");
    EXPECT_EQ(m_->host.ReadKey(), " ");
}

// Type-ahead before a wait is thrown away by it, as typed keys were.
TEST_F(Headless, TypeAheadIsDiscardedByAWait) {
    use("type:space type:space space");
    EXPECT_EQ(waitForSpace(), 1);
    EXPECT_EQ(console_->keysDelivered(), 3u);
}

TEST_F(Headless, EndsWhenTheScriptIsUsedUpAndTheProgramWaits) {
    use("space");
    waitForSpace();
    EXPECT_THROW(m_->host.ReadKey(), KeyScriptEnded);
}

TEST_F(Headless, EmptyScriptEndsAtTheFirstWait) {
    use("");
    EXPECT_THROW(m_->host.ReadKey(), KeyScriptEnded);
}

TEST_F(Headless, TrailingWaitKeepsTheRunGoing) {
    use("space wait:1s");
    waitForSpace();
    const double start = m_->timeOfDay();
    int polls = 0;
    try {
        for (;; ++polls) m_->host.ReadKey();
    } catch (const KeyScriptEnded&) {
    }
    EXPECT_GE(m_->timeOfDay() - start, 1.0);
    EXPECT_NEAR(polls, 1000, 3);
}

// A full buffer drops further keys, as the BIOS did.
TEST_F(Headless, TypeAheadIntoAFullBufferIsDropped) {
    std::string script;
    for (int i = 0; i < 20; ++i) script += "type:a ";
    use(script.c_str());
    int read = 0;
    try {
        while (m_->host.ReadKey() == "a") ++read;
    } catch (const KeyScriptEnded&) {
    }
    EXPECT_EQ(read, platform::Keyboard::kCapacity);
}

// Keeps the points in memory: their names and the frames' modes.
struct KeptPoints final : RecordSink {
    bool wantsFrames() const override { return true; }
    bool record(const std::string& name, const platform::Frame* frame, std::string&) override {
        names.push_back(name);
        modes.push_back(frame ? frame->mode : -1);
        return true;
    }
    std::vector<std::string> names;
    std::vector<int> modes;
};

class Recording : public Headless {
protected:
    void SetUp() override {
        Headless::SetUp();
        recorder_.setSink(&kept_);
    }
    KeptPoints kept_;
};

TEST_F(Recording, SnapshotNamedByScreenAndKeyBeforeTheKeyGoesIn) {
    use("space enter alt+r");
    m_->host.ReadKey();
    EXPECT_EQ(m_->host.ReadKey(), " ");  // before any screen: "start"
    m_->host.setScreenName("title");
    m_->host.SetScreenMode(9);
    m_->host.ReadKey();
    EXPECT_EQ(m_->host.ReadKey(), "\r");
    m_->host.setScreenName("text-features");
    m_->host.ReadKey();
    m_->host.ReadKey();
    recorder_.point(*m_, "exit");
    EXPECT_EQ(kept_.names, (std::vector<std::string>{"001-start-space", "002-title-enter", "003-text-features-alt+r",
                                                     "004-text-features-exit"}));
    EXPECT_EQ(kept_.modes, (std::vector<int>{0, 9, 9, 9}));
    EXPECT_TRUE(recorder_.errors().empty());
}

// How the run's endings become exit codes, with BINARY.BIN in a folder of its own.
class Endings : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = fs::current_path();
        dir_ = fs::temp_directory_path() / ("dorven-endings-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::ofstream(dir_ / "BINARY.BIN", std::ios::binary) << std::string("\xFD\0\xA0\0\0\x04\0\0\0\0\0", 11);
        fs::current_path(dir_);
        m_ = std::make_unique<platform::Machine>();
        m_->host.setTerminal(terminal_, false);
    }
    void TearDown() override {
        m_->attach(nullptr);
        fs::current_path(old_);
        fs::remove_all(dir_);
    }
    fs::path old_, dir_;
    std::ostringstream terminal_, err_;
    Recorder recorder_;
    std::unique_ptr<platform::Machine> m_;
};

struct FailingConsole : platform::Console {
    void present(platform::Machine&) override {}
    void pollKeys(platform::Machine&, platform::Keyboard&) override {}
    void idle(platform::Machine&) override {}
    void tick(platform::Machine&) override {}
    void modeChanged(platform::Machine&, int) override {}
    void screenChanged(platform::Machine&, const char*) override {
        throw platform::HostError(platform::kOutOfData, "ReadData");
    }
};

TEST_F(Endings, UntrappedHostErrorIsReportedWithRoutineAndScreen) {
    FailingConsole console;
    m_->attach(&console);
    EXPECT_EQ(RunProgramToEnd(*m_, demo::DemoProgram(), ProgramArguments{}, recorder_, err_), 2);
    EXPECT_EQ(err_.str(), "dorven-demo: Out of DATA in ReadData (screen " + m_->host.screenName() + ")\n");
    EXPECT_FALSE(m_->host.screenName().empty());
}

TEST_F(Endings, ScriptRunningOutSaysWhere) {
    HeadlessConsole console(*m_, KeyScript{}, recorder_, false);
    m_->attach(&console);
    const int code = RunProgramToEnd(*m_, demo::DemoProgram(), ProgramArguments{}, recorder_, err_);
    // The title waits for a key first: the run ends there with the script's code, never 0.
    ASSERT_EQ(code, kExitScriptEnded);
    EXPECT_EQ(m_->host.screenName(), "title");
    EXPECT_EQ(err_.str(), "dorven-demo: the key script ran out while the program waited for a key (screen title)\n");
}

TEST_F(Endings, ErrorScreenEndsWithExitCode1) {
    fs::remove(dir_ / "BINARY.BIN");
    EXPECT_EQ(RunProgramToEnd(*m_, demo::DemoProgram(), ProgramArguments{}, recorder_, err_), 1);
    EXPECT_EQ(err_.str(), "");
    EXPECT_NE(terminal_.str().find("Unable to load binary data file"), std::string::npos);
    EXPECT_EQ(recorder_.points(), 1);  // the exit snapshot
}

}  // namespace
}  // namespace dorven::frontend
