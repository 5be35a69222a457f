// The outputs of a run looked at before any is written.
#include "files/output_paths.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/files/scratch_folder.hpp"

namespace dorven::files {
namespace {

namespace fs = std::filesystem;

// Runs CheckOutputPaths on a run's inputs and outputs, each a label with a path, and looks at the
// verdict and the error. Files, links and folders are really made in the scratch folder, as the
// answer depends on what is on disk. Refusals are compared word for word, so rewording a message
// means changing it here too.
class OutputPaths : public test::ScratchFolder {};

TEST_F(OutputPaths, WhatCannotBeWrittenIsRefused) {
    fs::create_directories(path("folder"));
    write("file", "x");
    struct Case {
        std::string path, says;
    };
    const Case cases[] = {
        {"", "--record: the file name is empty"},
        {path("folder"), "--record " + path("folder") + ": it is a folder"},
        {path("missing/x.gif"), "--record " + path("missing/x.gif") + ": no such folder " + path("missing")},
        {path("file/x.gif"), "--record " + path("file/x.gif") + ": " + path("file") + " is not a folder"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(CheckOutputPaths({}, {{"--record", c.path}}, error)) << c.path;
        EXPECT_EQ(error, c.says);
    }
    std::string error;
    // A new name and an existing regular file both pass; "file" is refused above only where a
    // folder is needed.
    EXPECT_TRUE(CheckOutputPaths({}, {{"--record", path("new.gif")}, {"--trace", path("file")}}, error)) << error;
}

// However it is spelt: through a link, a hard link, another path.
TEST_F(OutputPaths, AnOutputThatIsAnInputOrAnotherOutputIsRefused) {
    fs::create_directories(path("data"));
    write("data/BINARY.BIN", "data");
    fs::create_symlink(path("data/BINARY.BIN"), path("link"));
    // A hard link has nothing to resolve, so comparing paths, even canonical ones, cannot show
    // that it is the same file.
    fs::create_hard_link(path("data/BINARY.BIN"), path("hard"));
    const std::vector<NamedPath> inputs = {{"the data file", path("data/BINARY.BIN")}};
    for (const std::string& spelling :
         {path("data/BINARY.BIN"), path("link"), path("hard"), path("data/../data/BINARY.BIN")}) {
        std::string error;
        EXPECT_FALSE(CheckOutputPaths(inputs, {{"--trace", spelling}}, error)) << spelling;
        EXPECT_EQ(error, "--trace " + spelling + ": it is the input the data file " + path("data/BINARY.BIN") +
                             " of this run; refused, so that it stays as it is");
    }
    // Two outputs of one name, made or not yet made.
    for (const std::string& name : {path("new.x"), path("data/BINARY.BIN")}) {
        std::string error;
        // With no inputs given, only the clash of outputs can refuse. Nothing on disk identifies
        // new.x yet, so its path alone must match.
        EXPECT_FALSE(
            CheckOutputPaths({}, {{"--record", name}, {"--trace", fs::path(name).lexically_normal().string()}}, error));
        EXPECT_EQ(error, "--trace " + name + ": it is also the output --record " + name + " of this run");
    }
}

TEST_F(OutputPaths, DevicesMayBeNamedTwice) {
    // Also skips when mknod fails for root.
    if (!makeDevice("null", 3)) GTEST_SKIP() << "making device nodes needs root";
    std::string error;
    EXPECT_TRUE(CheckOutputPaths({}, {{"--record", path("null")}, {"--trace", path("null")}}, error)) << error;
}

}  // namespace
}  // namespace dorven::files
