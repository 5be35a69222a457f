// A second run into a snapshots folder: the first run's pictures go, and
// nothing else does.
#include "frontend/files/old_snapshots.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "frontend/files/run_setup.hpp"

namespace dorven::frontend {
namespace {

namespace fs = std::filesystem;

TEST(OldSnapshots, TheNamesOfSnapshots) {
    // Three digits, a screen name, a key and a lower-case .png; the key part may hold a colon, as
    // in type:abc.
    for (const char* name :
         {"001-title-space.png", "042-introduction-exit.png", "999-start-f10.png", "007-lineimages-type:abc.png"})
        EXPECT_TRUE(IsSnapshotName(name)) << name;
    // Each name breaks the pattern in one place: two digits for three, a part missing or empty, a
    // space inside, or text before the number or after .png.
    for (const char* name :
         {"001-title-space.PNG", "01-title-space.png", "001-title.png", "001--space.png", "001-title-.png",
          "abc-title-space.png", "001-ti tle-space.png", "dorven-001.png", "001-title-space.png.txt", "notes.png"})
        EXPECT_FALSE(IsSnapshotName(name)) << name;
}

class OldSnapshotsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at once apart; the tests of one process share
        // the path, so each clears it first.
        dir_ = fs::temp_directory_path() / ("dorven-old-snapshots-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The temporary stream closes at the end of the statement, so the file is on disk when this
    // returns.
    void touch(const std::string& name) { std::ofstream(dir_ / name) << "x"; }
    fs::path dir_;
};

TEST_F(OldSnapshotsFolder, OnlyRegularFilesOfSnapshotNamesAreRemoved) {
    touch("002-title-exit.png");
    touch("001-title-space.png");
    touch("notes.txt");
    touch("title.png");
    fs::create_directory(dir_ / "003-title-exit.png");  // a folder of that name stays
    touch("kept.png");
    fs::create_symlink(dir_ / "kept.png", dir_ / "004-title-exit.png");  // and a link
    std::vector<std::string> removed;
    std::string error;
    ASSERT_TRUE(RemoveOldSnapshots(dir_.string(), {}, removed, error)) << error;
    // Created 002 first but expected 001 first: the list comes back in name order.
    EXPECT_EQ(removed, (std::vector<std::string>{"001-title-space.png", "002-title-exit.png"}));
    // symlink_status looks at the link itself; following it would test kept.png instead.
    for (const char* stays : {"notes.txt", "title.png", "003-title-exit.png", "kept.png", "004-title-exit.png"})
        EXPECT_TRUE(fs::exists(fs::symlink_status(dir_ / stays))) << stays;
    EXPECT_FALSE(fs::exists(dir_ / "001-title-space.png"));
}

// The run says what it removed.
TEST_F(OldSnapshotsFolder, ASecondRunRemovesTheFirstRunsSnapshotsAndSaysSo) {
    touch("001-title-space.png");
    touch("002-introduction-exit.png");
    auto m = std::make_unique<platform::Machine>();
    Options o;
    o.snapshotsDir = dir_.string();
    o.programName = "dorven-demo";  // the name its messages begin with
    RunSetup setup;
    std::string error;
    std::ostringstream said;
    // prepare reports on std::cerr, so its buffer is swapped to catch the text.
    std::streambuf* old = std::cerr.rdbuf(said.rdbuf());
    const bool ok = setup.prepare(*m, o, error);
    // Put back before the assertion, which returns on failure and would leave std::cerr writing to
    // a destroyed buffer.
    std::cerr.rdbuf(old);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(said.str(), "dorven-demo: --snapshots " + dir_.string() +
                              ": removed 2 snapshots of an earlier run (001-title-space.png to "
                              "002-introduction-exit.png)\n");
    EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
}  // namespace dorven::frontend
