// The recorder's points as files: one PNG a point, and marks in the adapter
// trace between the adapter's own lines.
#include "frontend/files/snapshot_files.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "frontend/core/exit_codes.hpp"
#include "frontend/core/stop_request.hpp"
#include "frontend/files/trace_file.hpp"

namespace dorven::frontend {
namespace {

namespace fs = std::filesystem;

class SnapshotFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("dorven-snapshot-files-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        std::string error;
        ASSERT_TRUE(trace_.open((dir_ / "trace.txt").string(), error)) << error;
        m_ = std::make_unique<platform::Machine>();
        m_->adapter.setTrace(&trace_);
        files_.setTrace(&trace_);
        recorder_.setSink(&files_);
    }
    void TearDown() override {
        m_->adapter.setTrace(nullptr);
        trace_.close();
        fs::remove_all(dir_);
    }
    std::vector<std::string> pngs() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().extension() == ".png") names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string trace() {
        m_->adapter.setTrace(nullptr);
        trace_.close();
        std::ifstream in(dir_ / "trace.txt");
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    fs::path dir_;
    TraceFile trace_;
    std::unique_ptr<platform::Machine> m_;
    SnapshotFiles files_;
    Recorder recorder_;
};

TEST_F(SnapshotFilesTest, OnePngAPointAndItsMarkInTheTrace) {
    files_.setSnapshotsDir(dir_.string());
    recorder_.point(*m_, "space");
    m_->host.setScreenName("title");
    m_->host.SetScreenMode(9);
    recorder_.point(*m_, "enter");
    recorder_.point(*m_, "exit");
    EXPECT_TRUE(recorder_.errors().empty());
    EXPECT_EQ(pngs(), (std::vector<std::string>{"001-start-space.png", "002-title-enter.png", "003-title-exit.png"}));
    EXPECT_EQ(trace(), "mark 001-start-space\nmode 9\nmark 002-title-enter\nmark 003-title-exit\n");
}

TEST_F(SnapshotFilesTest, WithoutAFolderOnlyTheMarks) {
    recorder_.point(*m_, "space");
    EXPECT_TRUE(pngs().empty());
    EXPECT_EQ(trace(), "mark 001-start-space\n");
}

// Every picture that could not be written is reported, once.
TEST_F(SnapshotFilesTest, AFolderThatIsGoneIsReported) {
    files_.setSnapshotsDir((dir_ / "gone").string());
    recorder_.point(*m_, "space");
    recorder_.point(*m_, "enter");
    ASSERT_EQ(recorder_.errors().size(), 2u);
    EXPECT_NE(
        recorder_.errors()[0].find("snapshot: cannot write " + (dir_ / "gone").string() + "/001-start-space.png: "),
        std::string::npos)
        << recorder_.errors()[0];
    EXPECT_NE(recorder_.errors()[1].find("002-start-enter.png"), std::string::npos) << recorder_.errors()[1];
    EXPECT_EQ(recorder_.points(), 2);
}

// Past the bound no more pictures are written: said once, and the run is
// asked to end with 4.
TEST_F(SnapshotFilesTest, SnapshotsStopAtTheirBound) {
    files_.setSnapshotsDir(dir_.string());
    files_.setMaxSnapshots(2);
    for (int i = 0; i < 4; ++i) recorder_.point(*m_, "space");
    EXPECT_EQ(pngs(), (std::vector<std::string>{"001-start-space.png", "002-start-space.png"}));
    ASSERT_EQ(recorder_.errors().size(), 1u);
    EXPECT_EQ(recorder_.errors()[0],
              "snapshot: --snapshots " + dir_.string() + ": stopped at the bound of 2 snapshots");
    EXPECT_EQ(StopRequested(), kExitOutputsLost);
    ClearStopRequest();
}

// The trace ends after the last whole line that fits its bound, is kept,
// and says so.
TEST_F(SnapshotFilesTest, TheTraceEndsWholeAtItsBound) {
    m_->adapter.setTrace(nullptr);
    TraceFile trace;
    std::string error;
    ASSERT_TRUE(trace.open((dir_ / "bounded.txt").string(), error)) << error;
    trace.setMaxBytes(100);
    for (int i = 0; i < 100; ++i) trace.line("mark 001-start-space");  // 21 bytes a line
    EXPECT_FALSE(trace.finish(error));
    EXPECT_EQ(error, "stopped at the bound of 100 bytes (--max-output), after 84 bytes");
    std::ifstream in(dir_ / "bounded.txt");
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_EQ(all.str().size(), 84u);
    EXPECT_EQ(StopRequested(), kExitOutputsLost);
    ClearStopRequest();
}

// A trace never finished (the run was stopped) leaves the older file.
TEST_F(SnapshotFilesTest, AnUnfinishedTraceLeavesTheOlderOne) {
    std::ofstream(dir_ / "old.txt") << "an older trace";
    {
        TraceFile trace;
        std::string error;
        ASSERT_TRUE(trace.open((dir_ / "old.txt").string(), error)) << error;
        trace.line("mode 9");
    }
    std::ifstream in(dir_ / "old.txt");
    std::stringstream all;
    all << in.rdbuf();
    EXPECT_EQ(all.str(), "an older trace");
}

}  // namespace
}  // namespace dorven::frontend
