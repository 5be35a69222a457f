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
        // The adapter and files_ write to the same trace, so the marks fall between the adapter's
        // lines in the order things happened. The recorder hands its points to files_.
        files_.setTrace(&trace_);
        recorder_.setSink(&files_);
    }
    void TearDown() override {
        // The adapter lets go of the trace before it is closed, so nothing is written to a closed
        // file.
        m_->adapter.setTrace(nullptr);
        trace_.close();
        fs::remove_all(dir_);
    }
    std::vector<std::string> pngs() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().extension() == ".png") names.push_back(e.path().filename().string());
        // A folder is read in no particular order. The names start with a three-digit number, so
        // sorting them gives the order of the points.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string trace() {
        // Reading the trace ends it, since the file is complete only after close. Call this last
        // in a test: later marks would be missing from the text. TearDown then repeats both steps.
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
    // No screen has been named yet, so the point is filed under "start". Naming the screen changes
    // the later names but leaves no line in the trace, while setting the mode leaves "mode 9".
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
    // setSnapshotsDir was not called, which turns the pictures off; the points are still numbered
    // and marked.
    recorder_.point(*m_, "space");
    EXPECT_TRUE(pngs().empty());
    EXPECT_EQ(trace(), "mark 001-start-space\n");
}

// Every picture that could not be written is reported, once.
TEST_F(SnapshotFilesTest, AFolderThatIsGoneIsReported) {
    // This folder is never created, so each picture fails when it is written.
    files_.setSnapshotsDir((dir_ / "gone").string());
    recorder_.point(*m_, "space");
    recorder_.point(*m_, "enter");
    ASSERT_EQ(recorder_.errors().size(), 2u);
    // The check stops at the colon, because the reason after it is not part of what is tested
    // here.
    EXPECT_NE(
        recorder_.errors()[0].find("snapshot: cannot write " + (dir_ / "gone").string() + "/001-start-space.png: "),
        std::string::npos)
        << recorder_.errors()[0];
    EXPECT_NE(recorder_.errors()[1].find("002-start-enter.png"), std::string::npos) << recorder_.errors()[1];
    // Failed points count too: the second one was numbered 002 although the first left no file.
    EXPECT_EQ(recorder_.points(), 2);
}

}  // namespace
}  // namespace dorven::frontend
