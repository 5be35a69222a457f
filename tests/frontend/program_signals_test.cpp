// The real program stopped by signals: it ends at its next console call.
// SIGTERM and SIGHUP remove its unfinished files, keep the older outputs of
// those names, say why and exit with 128 + the signal's number; SIGINT
// finishes what was made so far and exits with 130. A signal ignored at
// start stays ignored.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/frontend/program_fixture.hpp"

namespace {

using namespace dorven::test;
namespace fs = std::filesystem;

class ProgramSignals : public Program {
protected:
    // The program, started in the scratch folder with its standard error
    // in err.txt; its process id.
    pid_t start(const std::vector<std::string>& args, int ignored = 0) {
        const pid_t pid = fork();
        if (pid == 0) {
            if (ignored) signal(ignored, SIG_IGN);  // as nohup or trap '' INT leave it
            const int err = open((dir_ / "err.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(err, 2);
            const int none = open("/dev/null", O_RDONLY);
            dup2(none, 0);
            dup2(none, 1);
            std::vector<char*> argv = {const_cast<char*>(program_.c_str())};
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(program_.c_str(), argv.data());
            _exit(127);
        }
        return pid;
    }
    // Whether the folder holds a file being written (its hidden temporary
    // name), waited for as long as it takes to appear.
    bool waitForTemporary(const fs::path& folder, int wanted) {
        for (int i = 0; i < 3000; ++i) {
            int found = 0;
            for (const auto& e : fs::directory_iterator(folder))
                if (e.path().filename().string()[0] == '.') ++found;
            if (found >= wanted) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
};

TEST_F(ProgramSignals, AStoppedRunRemovesItsUnfinishedFilesAndSaysWhy) {
    const fs::path out = dir_ / "out";
    for (int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        fs::remove_all(out);
        fs::create_directories(out);
        std::ofstream(out / "run.gif") << "an older recording";
        std::ofstream(out / "trace.txt") << "an older trace";
        // Real time: the wait lasts until the signal comes.
        const pid_t pid = start({"--headless", "-C", DORVEN_BUILD_DIR, "--clock", "real", "--keys", "wait:600s space",
                                 "--record", (out / "run.gif").string(), "--trace", (out / "trace.txt").string()});
        ASSERT_GT(pid, 0);
        const bool writing = waitForTemporary(out, 2);
        kill(pid, signal);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(writing);
        ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal itself";
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        const std::string err = ReadFile(dir_ / "err.txt");
        EXPECT_NE(err.find("dorven-demo: stopped by signal " + std::to_string(signal)), std::string::npos) << err;
        std::vector<std::string> left;
        for (const auto& e : fs::directory_iterator(out)) left.push_back(e.path().filename().string());
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, (std::vector<std::string>{"run.gif", "trace.txt"}));
        EXPECT_EQ(ReadFile(out / "run.gif"), "an older recording");
        EXPECT_EQ(ReadFile(out / "trace.txt"), "an older trace");
    }
}

// Ctrl+C ends the run as closing the window does: the recording is a whole
// GIF (its trailer written), the snapshots so far are kept, and it says so.
TEST_F(ProgramSignals, CtrlCKeepsWhatWasMadeSoFar) {
    const fs::path out = dir_ / "out";
    fs::create_directories(out);
    std::ofstream(out / "run.gif") << "an older recording";
    const pid_t pid = start({"--headless", "-C", DORVEN_BUILD_DIR, "--clock", "real", "--keys", "wait:600s space",
                             "--record", (out / "run.gif").string(), "--snapshots", (out / "snaps").string()});
    ASSERT_GT(pid, 0);
    const bool writing = waitForTemporary(out, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // a frame or two recorded
    kill(pid, SIGINT);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(writing);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal itself";
    EXPECT_EQ(WEXITSTATUS(status), 130);
    const std::string err = ReadFile(dir_ / "err.txt");
    EXPECT_NE(err.find("interrupted; outputs kept"), std::string::npos) << err;
    const std::string gif = ReadFile(out / "run.gif");
    ASSERT_GT(gif.size(), 13u);
    EXPECT_EQ(gif.substr(0, 6), "GIF89a");
    EXPECT_EQ(gif.back(), ';') << "the trailer";
    EXPECT_EQ(pngs(out / "snaps"), std::vector<std::string>{"001-title-exit.png"});
    EXPECT_EQ(pngs(out), (std::vector<std::string>{"run.gif", "snaps"})) << "no temporary file left";
}

// nohup and a shell's trap '' INT leave a signal ignored: it stays so, and
// the run goes on to its end with its recording.
TEST_F(ProgramSignals, ASignalIgnoredAtStartStaysIgnored) {
    for (int ignored : {SIGHUP, SIGINT}) {
        SCOPED_TRACE(ignored);
        const fs::path out = dir_ / "out";
        fs::remove_all(out);
        fs::create_directories(out);
        const pid_t pid = start({"--headless", "-C", DORVEN_BUILD_DIR, "--clock", "real", "--keys", "wait:1s space",
                                 "--record", (out / "nh.gif").string()},
                                ignored);
        ASSERT_GT(pid, 0);
        ASSERT_TRUE(waitForTemporary(out, 1));
        kill(pid, ignored);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        // The script ran out at the next screen, as it would have unsignalled.
        EXPECT_EQ(WEXITSTATUS(status), 3) << ReadFile(dir_ / "err.txt");
        EXPECT_EQ(pngs(out), std::vector<std::string>{"nh.gif"});
    }
}

// An output FIFO with no reader yet holds the run in its open, as any
// writer's; a signal then still ends it with 128 + its number.
TEST_F(ProgramSignals, ASignalWhileAFifoWaitsForItsReader) {
    const fs::path fifo = dir_ / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const pid_t pid = start({"--headless", "-C", data(), "--trace", fifo.string()});
    ASSERT_GT(pid, 0);
    const fs::path wchan = "/proc/" + std::to_string(pid) + "/wchan";
    bool waiting = false;
    for (int i = 0; i < 3000 && !waiting; ++i) {
        waiting = ReadFile(wchan) == "wait_for_partner";  // the kernel's FIFO open
        if (!waiting) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGTERM);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    if (!waiting) GTEST_SKIP() << "this kernel does not show where a process waits";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM) << ReadFile(dir_ / "err.txt");
}

// A reader that goes away (`--trace FIFO` read by `head -c 1`): SIGPIPE ends
// the run with 141 and a word, not silently.
TEST_F(ProgramSignals, AReaderThatGoesAwayEndsTheRunWithAWord) {
    const fs::path fifo = dir_ / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const Result r = run({"--headless", "-C", DORVEN_BUILD_DIR, "--trace", fifo.string()},
                         "head -c 1 " + ShellQuote(fifo.string()) + " >/dev/null & ");
    EXPECT_EQ(r.code, 141) << r.err;
    EXPECT_NE(r.err.find("stopped by signal 13"), std::string::npos) << r.err;
}

}  // namespace
