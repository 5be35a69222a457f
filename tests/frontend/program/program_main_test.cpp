// RunProgramMain end to end, without a window: the command line, the
// headless runner with a key script or the program's own, snapshots named
// after the program's screens, and the arguments that reach it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frontend/core/program.hpp"
#include "frontend/core/program_input.hpp"
#include "frontend/program/program_main.hpp"
#include "lib/dorven.hpp"

namespace dorven::frontend {
namespace {

namespace fs = std::filesystem;

// Draws, names its screens, and ends on Esc; remembers what it got.
struct Recorded {
    std::vector<int> keys;
    ProgramArguments arguments;
};
Recorded* recorded = nullptr;

void Keys(platform::Machine& m, const ProgramArguments& arguments) {
    recorded->arguments = arguments;
    m.host.setScreenName("board");
    lib::DSIZEDTEXT(m, "keys", 8, 8, lib::kYellow, lib::kBlue, 16);
    for (int key = 0; key != kKeyEscape;) {
        key = WaitForKey(m);
        recorded->keys.push_back(key);
        if (key == 'n') m.host.setScreenName("next");
    }
}

class ProgramMain : public ::testing::Test {
protected:
    void SetUp() override {
        recorded = &recorded_;
        dir_ = fs::temp_directory_path() / ("dorven-program-main-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        program_.name = "keys";
        program_.run = Keys;
        program_.startMode = 9;
    }
    void TearDown() override { fs::remove_all(dir_); }

    int run(std::vector<std::string> words) {
        std::vector<char*> argv{const_cast<char*>("keys")};
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        return RunProgramMainOn(int(argv.size()) - 1, argv.data(), program_, nullptr);
    }
    std::vector<std::string> snapshots() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    Recorded recorded_;
    Program program_;
    fs::path dir_;
};

TEST_F(ProgramMain, AKeyScriptDrivesTheProgramAndTheSnapshotsNameItsScreens) {
    EXPECT_EQ(run({"--headless", "--keys", "a up n esc", "--snapshots", dir_.string(), "--", "FILE"}), 0);
    EXPECT_EQ(recorded_.keys, (std::vector<int>{'a', kKeyUp, 'n', kKeyEscape}));
    EXPECT_EQ(snapshots(), (std::vector<std::string>{"001-board-a.png", "002-board-up.png", "003-board-n.png",
                                                     "004-next-esc.png", "005-next-exit.png"}));
    EXPECT_EQ(recorded_.arguments.words, std::vector<std::string>{"FILE"});
}

// The run's outputs reach the program, which must not write over them.
TEST_F(ProgramMain, TheRunsOwnOutputsReachTheProgram) {
    const std::string trace = (dir_ / "t.txt").string(), gif = (dir_ / "r.gif").string();
    EXPECT_EQ(run({"--headless", "--keys", "esc", "--trace", trace, "--record", gif}), 0);
    const std::vector<std::pair<std::string, std::string>> outputs = {{"--trace", trace}, {"--record", gif}};
    EXPECT_EQ(recorded_.arguments.runOutputs, outputs);
}

TEST_F(ProgramMain, WithoutKeysTheProgramsOwnTourPlays) {
    program_.headlessKeys = "wait:1s x esc";
    EXPECT_EQ(run({"--headless"}), 0);
    EXPECT_EQ(recorded_.keys, (std::vector<int>{'x', kKeyEscape}));
}

TEST_F(ProgramMain, WithNoScriptAtAllTheFirstWaitEndsTheRun) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--headless"}), 3);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("keys: the key script ran out"), std::string::npos);
    EXPECT_TRUE(recorded_.keys.empty());
}

TEST_F(ProgramMain, ABuildWithoutTheWindowSaysSoAndRunsHeadless) {
    program_.headlessKeys = "esc";
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({}), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find(
                  "No window: this build has no window front end; running headless with its built-in key script"),
              std::string::npos);
}

TEST_F(ProgramMain, AProgramWithoutANameIsCalledByItsFiles) {
    program_.name.clear();
    testing::internal::CaptureStdout();
    std::vector<char*> argv{const_cast<char*>("/some/where/my-game"), const_cast<char*>("--version"), nullptr};
    EXPECT_EQ(RunProgramMainOn(2, argv.data(), program_, nullptr), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout().rfind("my-game ", 0), 0u);
}

TEST_F(ProgramMain, TheCommandLinesAnswersComeBeforeTheProgram) {
    testing::internal::CaptureStdout();
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("keys [OPTIONS]"), std::string::npos);
    testing::internal::CaptureStderr();
    EXPECT_EQ(run({"--speed", "0x"}), 64);
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("keys: ", 0), 0u);
    testing::internal::CaptureStderr();
    { std::ofstream(dir_ / "a-file") << "x"; }  // no folder for snapshots
    EXPECT_EQ(run({"--headless", "--snapshots", (dir_ / "a-file").string()}), 64);
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("keys: ", 0), 0u);
    EXPECT_TRUE(recorded_.keys.empty());
}

}  // namespace
}  // namespace dorven::frontend
