// Setting a run up: ROM fonts from PSF files, the command tail, the folders.
#include "frontend/files/run_setup.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>

#include "fonts/rom_font.hpp"
#include "platform/address_space.hpp"
#include "platform/bios.hpp"

namespace dorven::frontend {
namespace {

namespace fs = std::filesystem;

// The trailing slash lets a test append a bare file name.
const std::string kFonts = DORVEN_SOURCE_DIR "/data/fonts/";

TEST(RunSetup, RomFontFromAPsfFileReplacesTheBuiltInOne) {
    auto m = std::make_unique<platform::Machine>();
    Options o;
    o.romFont16 = kFonts + "FullGreek-VGA16.psf.gz";
    o.commandTail = "/S=10";
    RunSetup setup;
    std::string error;
    ASSERT_TRUE(setup.prepare(*m, o, error)) << error;
    // Loads the same file a second time as the reference for what prepare put into the machine's
    // memory.
    codepage::RomFont font;
    ASSERT_TRUE(fonts::LoadRomFont(*o.romFont16, 16, font, error)) << error;
    const uint32_t base = platform::AddressSpace::linear(platform::Bios::kRomSegment, platform::Bios::kFont16Offset);
    // 256 characters of 16 bytes each, 4096 in all. The byte for a character's row is at code * 16
    // + row, so a failure printing 1040 means the top row of character 65.
    for (uint32_t i = 0; i < 256 * 16; ++i) ASSERT_EQ(m->memory.peek(base + i), font.glyphs[i]) << i;
    EXPECT_EQ(m->host.GetCommandLine(), "/S=10");
}

// A font without some of code page 437 still loads, with a warning naming
// how many and which.
TEST(RunSetup, AFontLackingCharactersIsTakenWithAWarning) {
    auto m = std::make_unique<platform::Machine>();
    Options o;
    o.romFont16 = kFonts + "Uni2-VGA16.psf.gz";
    o.programName = "dorven-demo";  // the name its messages begin with
    RunSetup setup;
    std::string error;
    std::ostringstream warnings;
    // The stream buffer is swapped for the one call and put back before the first ASSERT. A
    // failing ASSERT returns from the test at once, and std::cerr would then keep pointing into
    // the destroyed warnings stream.
    std::streambuf* old = std::cerr.rdbuf(warnings.rdbuf());
    const bool ok = setup.prepare(*m, o, error);
    std::cerr.rdbuf(old);
    ASSERT_TRUE(ok) << error;
    std::vector<uint8_t> lacking;
    codepage::RomFont font;
    ASSERT_TRUE(fonts::LoadRomFont(*o.romFont16, 16, font, error, &lacking));
    // Guards the checks below: with a font that lacked nothing there would be no warning to
    // compare.
    ASSERT_FALSE(lacking.empty());
    EXPECT_EQ(warnings.str(),
              "dorven-demo: warning: --rom-font16 " + *o.romFont16 + ": " + LackingCharacters(lacking) + "\n");
    EXPECT_NE(warnings.str().find("the font lacks " + std::to_string(lacking.size()) + " of the 255"),
              std::string::npos);
    // A fixed pair of codes pins the wording without depending on a font file: the count first,
    // then each code as two hex digits with its Unicode character, separated by commas.
    EXPECT_EQ(
        LackingCharacters({0x01, 0x9E}),
        "the font lacks 2 of the 255 code page 437 characters (drawn blank): 01h U+263A \u263A, 9Eh U+20A7 \u20A7");
}

// An address the closing page cannot draw is refused before the run.
TEST(RunSetup, RefusesFontsThatAreNoneOrOfTheWrongHeight) {
    // Three ways to fail: a font of another height than 14, a file that is no font, and a file
    // that does not exist.
    for (const std::string& path : {kFonts + "FullGreek-VGA8.psf.gz", kFonts + "NOTICE", kFonts + "missing.psf"}) {
        auto m = std::make_unique<platform::Machine>();
        Options o;
        o.romFont14 = path;
        RunSetup setup;
        std::string error;
        EXPECT_FALSE(setup.prepare(*m, o, error)) << path;
        EXPECT_NE(error.find("--rom-font14 " + path), std::string::npos) << error;
        // The second search starts one character past the first match, so npos means the path
        // occurs exactly once.
        EXPECT_EQ(error.find(path, error.find(path) + 1), std::string::npos) << "the path once: " << error;
    }
    auto m = std::make_unique<platform::Machine>();
    Options o;
    o.romFont14 = kFonts + "missing.psf";
    RunSetup setup;
    std::string error;
    EXPECT_FALSE(setup.prepare(*m, o, error));
    EXPECT_EQ(error, "--rom-font14 " + *o.romFont14 + ": cannot open: No such file or directory");
}

TEST(RunSetup, WorkingFolderSnapshotsAndTrace) {
    // prepare changes the working folder of the whole test process, so the old one is kept to be
    // restored.
    const fs::path old = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("dorven-setup-" + std::to_string(getpid()));
    fs::remove_all(dir);
    // Only work is made here. The nested snapshots folder is left out on purpose, since prepare
    // has to create it with its parents.
    fs::create_directories(dir / "work");
    {
        auto m = std::make_unique<platform::Machine>();
        Options o;
        o.workDir = (dir / "work").string();
        o.snapshotsDir = (dir / "shots" / "deeper").string();
        o.traceFile = (dir / "trace.txt").string();
        RunSetup setup;
        std::string error;
        ASSERT_TRUE(setup.prepare(*m, o, error)) << error;
        EXPECT_EQ(fs::current_path(), dir / "work");
        EXPECT_TRUE(fs::is_directory(dir / "shots" / "deeper"));
        EXPECT_NE(m->adapter.trace(), nullptr);
        EXPECT_FALSE(fs::exists(dir / "trace.txt"));  // put in place when the run has ended
        setup.recorder().flush();
        // Locals are destroyed in reverse order, setup before m, so the adapter lets go of the
        // trace while both still exist.
        m->adapter.setTrace(nullptr);
    }
    // Has to come before remove_all, or the process would be left in a deleted folder and later
    // calls of current_path would fail.
    fs::current_path(old);
    EXPECT_TRUE(fs::exists(dir / "trace.txt"));

    auto m = std::make_unique<platform::Machine>();
    Options o;
    // Unlike the snapshots folder, missing parents of the trace file are not created: the run is
    // refused and the error names the option.
    o.traceFile = (dir / "no" / "such" / "trace.txt").string();
    RunSetup setup;
    std::string error;
    EXPECT_FALSE(setup.prepare(*m, o, error));
    EXPECT_NE(error.find("--trace"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace dorven::frontend
