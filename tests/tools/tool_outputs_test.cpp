// What the tools read and write: only regular files are read, outputs are
// checked before anything is written (a folder, an input, another output),
// a device is written straight through, the summary must reach standard
// output, and the ROM font embedder writes through no fixed name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "tests/tools/tool_fixture.hpp"
#include "tools/file_bytes.hpp"

namespace dorven::tools::test {
namespace {

namespace fs = std::filesystem;

const std::string kSource = std::string(DORVEN_SOURCE_DIR) + "/data/";
const std::string kStrokec = std::string(DORVEN_STROKEC_TOOL) + " compile " + kSource + "stroke-font.txt";
const std::string kFontc = std::string(DORVEN_FONTC_TOOL) + " compile " + kSource + "demo-font.txt";

class ToolOutputs : public ScratchDir {};

// A FIFO as the input would hold the tool until a writer came.
TEST_F(ToolOutputs, OnlyRegularFilesAreRead) {
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    for (const std::string& line :
         {std::string(DORVEN_FONTC_TOOL) + " compile " + path("fifo") + " -o " + path("out"),
          std::string(DORVEN_IMAGE_TOOL) + " encode " + path("fifo") + " -o " + path("out")}) {
        std::string errors;
        EXPECT_EQ(run(line, &errors), 1) << line;
        EXPECT_NE(errors.find(path("fifo") + " is not a regular file"), std::string::npos) << errors;
    }
    EXPECT_FALSE(fs::exists(path("out")));
}

// Each run would have destroyed a file before failing, or silently kept
// only one of two outputs of one name: it is refused, nothing is written.
TEST_F(ToolOutputs, OutputsAreCheckedBeforeAnyIsWritten) {
    fs::create_directories(path("dir"));
    WriteTextFile(path("region.bin"), "the old region");
    WriteTextFile(path("art.txt"), ReadTextFile(kSource + "demo-font.txt"));
    struct Case {
        std::string line, says, kept;
    };
    const Case cases[] = {
        {kStrokec + " -o " + path("region.bin") + " --figure " + path("dir"), path("dir") + ": it is a folder",
         "region.bin"},
        {kFontc + " -o " + path("region.bin") + " --preview " + path("dir"), path("dir") + ": it is a folder",
         "region.bin"},
        {kStrokec + " -o " + path("region.bin") + " --figure " + path("region.bin"),
         path("region.bin") + ": it is also the output " + path("region.bin"), "region.bin"},
        {std::string(DORVEN_FONTC_TOOL) + " compile " + path("art.txt") + " -o " + path("art.txt"),
         path("art.txt") + ": it is the input " + path("art.txt"), "art.txt"},
        {kFontc + " -o " + path("missing/font.bin"), "no such folder " + path("missing"), "region.bin"},
    };
    for (const Case& c : cases) {
        const std::string before = readText(path(c.kept));
        std::string errors;
        EXPECT_EQ(run(c.line, &errors), 1) << c.line;
        EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
        EXPECT_EQ(readText(path(c.kept)), before);
        for (const auto& e : fs::directory_iterator(path("")))
            EXPECT_NE(e.path().filename().string()[0], '.') << "left behind: " << e.path();
    }
}

TEST_F(ToolOutputs, ADeviceIsWrittenThrough) {
    if (geteuid() != 0 || mknod(path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        GTEST_SKIP() << "making device nodes needs root";
    std::string errors;
    EXPECT_EQ(run(kFontc + " -o " + path("null"), &errors), 0) << errors;
    struct stat st {};
    ASSERT_EQ(lstat(path("null").c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(ToolOutputs, ASummaryThatCannotBeWrittenIsAnError) {
    for (const std::string& line : {kFontc + " -o " + path("font.bin"), std::string(DORVEN_FONTC_TOOL) + " --help"}) {
        const int status = std::system((line + " >&- 2>" + path("errors.txt")).c_str());
        EXPECT_EQ(WEXITSTATUS(status), 1) << line;
        EXPECT_NE(readText(path("errors.txt")).find("standard output could not be written"), std::string::npos);
    }
}

// A link put where a fixed temporary name would have been is left alone.
TEST_F(ToolOutputs, TheRomFontEmbedderWritesThroughNoFixedName) {
    WriteTextFile(path("victim"), "not to be written");
    fs::create_symlink(path("victim"), path("fonts.cpp.tmp"));
    std::string errors;
    ASSERT_EQ(run(std::string(DORVEN_ROMFONT_TOOL) + " " + kSource + "fonts " + path("fonts.cpp"), &errors), 0)
        << errors;
    EXPECT_EQ(readText(path("victim")), "not to be written");
    EXPECT_NE(readText(path("fonts.cpp")).find("BuiltInRomFont"), std::string::npos);
}

}  // namespace
}  // namespace dorven::tools::test
