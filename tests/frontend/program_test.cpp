// The real program, run as a user runs it: exit codes, what it prints, the
// snapshots and trace it writes, and that a run repeats to the byte.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/frontend/program_fixture.hpp"

namespace {

using namespace dorven::test;
namespace fs = std::filesystem;

const std::string kDataFileError =
    "\nERROR!  Unable to load binary data file BINARY.  The binary file must\n"
    "        be present in the default directory.\n\n";
const std::string kRequestedModeError =
    "\nERROR!  Unable to access requested screen mode.  Try the default\n"
    "        screen mode.\n\n";

TEST_F(Program, MissingDataFile) {
    runCopyIn(dir_ / "bin");
    const Result r = run({"--headless", "-C", (dir_ / "empty").string(), "--snapshots", (dir_ / "shots").string()});
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.out, kDataFileError);
    // The screen's own text stays; the places looked go to standard error.
    EXPECT_EQ(r.err.rfind("BINARY.BIN is in none of: " + (dir_ / "empty").string() + ", " + (dir_ / "bin").string() +
                              ", " + (dir_ / "share" / "dorven").string(),
                          0),
              0u)
        << r.err;
    EXPECT_EQ(pngs(dir_ / "shots"), std::vector<std::string>{"001-start-exit.png"});
    EXPECT_EQ(pngHeight(dir_ / "shots" / "001-start-exit.png"), 400);  // the DOS text screen
}

// Without one in the working folder, the file is found beside the program,
// else in the installed data folder beside its bin/.
TEST_F(Program, DataFileFoundBesideTheProgramOrInstalled) {
    for (const fs::path& data : {dir_ / "bin", dir_ / "share" / "dorven"}) {
        fs::remove_all(dir_ / "bin");
        fs::remove_all(dir_ / "share");
        runCopyIn(dir_ / "bin");
        fs::create_directories(data);
        fs::copy_file(dir_ / "data" / "BINARY.BIN", data / "BINARY.BIN");
        const Result r = run({"--headless", "-C", (dir_ / "empty").string(), "--keys", "wait:1s"});
        EXPECT_EQ(r.code, 3) << data << r.err;
        EXPECT_EQ(r.out.find("ERROR!"), std::string::npos) << data;
    }
}

// The closing page's address is checked before the tour starts and before
// any output is written.
TEST_F(Program, AnAddressOutsideTheCodePageIsRefusedBeforeTheRun) {
    const Result r = run({"--headless", "-C", data(), "--snapshots", (dir_ / "shots").string()},
                         "env DORVEN_ADDRESS2=" + ShellQuote("\u20AC 5") + " ");
    EXPECT_EQ(r.code, 64) << r.err;
    EXPECT_NE(r.err.find("DORVEN_ADDRESS2: U+20AC"), std::string::npos) << r.err;
    EXPECT_TRUE(pngs(dir_ / "shots").empty());
}

TEST_F(Program, ModeThatCannotBeShown) {
    for (const std::vector<std::string>& tail :
         {std::vector<std::string>{"/S=99999"}, {"/S="}, {"/s=abc"}, {"/S=0"}, {"/S=-1"}, {"/S", "=", "13"}}) {
        std::vector<std::string> args = {"--headless", "-C", data()};
        args.insert(args.end(), tail.begin(), tail.end());
        const Result r = run(args);
        EXPECT_EQ(r.code, 1) << tail.front();
        EXPECT_EQ(r.out, kRequestedModeError) << tail.front();
    }
}

// Root reads any file, so as root the program runs as nobody for this one.
TEST_F(Program, UnreadableDataFile) {
    const fs::path file = dir_ / "data" / "BINARY.BIN";
    fs::permissions(file, fs::perms::none);
    std::string as;
    if (geteuid() == 0) {
        if (std::system("command -v setpriv >/dev/null 2>&1") != 0) GTEST_SKIP() << "root, and no setpriv";
        as = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
        if (run({"--version"}, as).code != 0) GTEST_SKIP() << "nobody cannot run the program here";
    }
    const Result r = run({"--headless", "-C", data()}, as);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_EQ(r.out, kDataFileError);
    EXPECT_EQ(r.err.rfind("BINARY.BIN refused: cannot be opened (the first found in: " + data(), 0), 0u) << r.err;
}

// The command tail picks the mode: the snapshots come at its resolution.
TEST_F(Program, CommandTailSetsTheMode) {
    struct Case {
        std::vector<std::string> tail;
        int height;
    };
    const Case cases[] = {{{"/s=11"}, 480},
                          {{"/S", "=", "11"}, 480},
                          {{"--", "/S=8"}, 200},
                          {{"/S  =11"}, 350},
                          {{"/S=12", "/S =8"}, 480}};
    int n = 0;
    for (const Case& c : cases) {
        const fs::path shots = dir_ / ("shots" + std::to_string(n++));
        std::vector<std::string> args = {"--headless", "--keys", "", "-C", data(), "--snapshots", shots.string()};
        args.insert(args.end(), c.tail.begin(), c.tail.end());
        const Result r = run(args);
        EXPECT_TRUE(r.code == 0 || r.code == 3) << r.err;
        const auto files = pngs(shots);
        ASSERT_EQ(files.size(), 1u) << c.tail.front();
        EXPECT_EQ(pngHeight(shots / files[0]), c.height) << c.tail.front();
    }
}

TEST_F(Program, BadCommandLinesRunNothing) {
    const fs::path shots = dir_ / "shots", trace = dir_ / "trace.txt";
    const std::vector<std::string> bad[] = {
        {"--headless", "--bogus"},
        {"--headless", "--keys", "wait:1s space flarp"},
        {"--headless", "--speed", "warp"},
        {"--headless", "--keys", "space*0"},
    };
    for (const auto& args : bad) {
        std::vector<std::string> a = args;
        a.insert(a.end(), {"-C", data(), "--snapshots", shots.string(), "--trace", trace.string()});
        const Result r = run(a);
        EXPECT_EQ(r.code, 64) << args[1];
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("Usage: dorven-demo"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(shots));
        EXPECT_FALSE(fs::exists(trace));
    }
    EXPECT_NE(run({"--keys", "space flarp"}).err.find("flarp"), std::string::npos);
}

TEST_F(Program, SetUpFailuresAreRefused) {
    const fs::path badFont = dir_ / "bad.psf";
    std::ofstream(badFont) << "not a font";
    Result r = run({"--headless", "--rom-font14", badFont.string(), "-C", data()});
    EXPECT_EQ(r.code, 64);
    EXPECT_NE(r.err.find("bad.psf"), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
    r = run({"--headless", "-C", (dir_ / "nowhere").string()});
    EXPECT_EQ(r.code, 64);
    EXPECT_NE(r.err.find("nowhere"), std::string::npos);
}

// Outputs that cannot be written (a file size limit of 4 KiB, as a full disk
// would; the messages on standard error stay below it): each failed file is named once, no partial file is left, and
// the run ends with exit code 4 instead of the script's 3.
TEST_F(Program, FailedSnapshotsAndTraceAreReportedOnceEachAndEndNonZero) {
    const fs::path shots = dir_ / "shots", trace = dir_ / "trace.txt";
    const Result r = run({"--headless", "-C", DORVEN_BUILD_DIR, "--keys", "space space", "--snapshots", shots.string(),
                          "--trace", trace.string()},
                         "trap '' XFSZ; ulimit -f 4; ");
    EXPECT_EQ(r.code, 4) << r.err;
    size_t failed = 0;
    for (size_t at = 0; (at = r.err.find("dorven-demo: snapshot: cannot write ", at)) != std::string::npos; ++at)
        ++failed;
    const std::vector<std::string> written = pngs(shots);
    for (const std::string& name : written) {
        EXPECT_NE(name[0], '.') << "a temporary file is left: " << name;
        EXPECT_EQ(r.err.find(name), std::string::npos) << name << " was written and reported";
        EXPECT_GT(pngHeight(shots / name), 0) << name;
    }
    EXPECT_EQ(failed + written.size(), 3u) << r.err;  // two keys and the exit
    EXPECT_GE(failed, 2u) << r.err;
    size_t reasons = 0;
    for (size_t at = 0; (at = r.err.find(": File too large\n", at)) != std::string::npos; ++at) ++reasons;
    EXPECT_EQ(reasons, failed + 1) << r.err;  // each snapshot and the trace say why
    EXPECT_NE(r.err.find("dorven-demo: --trace " + trace.string() + ": the trace could not be written"),
              std::string::npos)
        << r.err;
}

// A recording that cannot be written is said once and ends the run with 4;
// an older recording of that name is kept and no partial file is left.
TEST_F(Program, AFailedRecordingIsReportedAndEndsNonZero) {
    const fs::path gif = dir_ / "title.gif";
    { std::ofstream(gif) << "an older recording"; }
    const Result r = run({"--headless", "-C", DORVEN_BUILD_DIR, "--keys", "space", "--record", gif.string()},
                         "trap '' XFSZ; ulimit -f 4; ");
    EXPECT_EQ(r.code, 4) << r.err;
    EXPECT_NE(r.err.find("dorven-demo: --record: cannot write " + gif.string()), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("--record:"), r.err.rfind("--record:")) << "said once: " << r.err;
    std::ifstream kept(gif);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "an older recording");
    for (const auto& entry : fs::directory_iterator(dir_))
        EXPECT_EQ(entry.path().filename().string().find("title.gif."), std::string::npos)
            << "left behind: " << entry.path();
}

// A real full disk (root only, where tmpfs mounts work): no snapshot fits.
TEST_F(Program, SnapshotsOnAFullDisk) {
    const fs::path disk = dir_ / "disk";
    fs::create_directories(disk);
    if (geteuid() != 0 ||
        std::system(("mount -t tmpfs -o size=16k tmpfs " + ShellQuote(disk.string()) + " 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "needs root and tmpfs mounts";
    std::system(("dd if=/dev/zero of=" + ShellQuote((disk / "filler").string()) + " bs=4k 2>/dev/null").c_str());
    const Result r = run({"--headless", "-C", DORVEN_BUILD_DIR, "--keys", "space", "--snapshots", disk.string()});
    const std::vector<std::string> left = pngs(disk);
    std::system(("umount " + ShellQuote(disk.string())).c_str());
    EXPECT_EQ(r.code, 4) << r.err;
    EXPECT_EQ(left, std::vector<std::string>{"filler"});
    size_t failed = 0;
    for (size_t at = 0; (at = r.err.find("No space left on device", at)) != std::string::npos; ++at) ++failed;
    EXPECT_EQ(failed, 2u) << r.err;  // the key and the exit, once each
}

// A script that runs out while the program waits: exit 3 and where it stopped.
TEST_F(Program, ScriptRunningOutEndsTheRun) {
    const fs::path shots = dir_ / "shots";
    const Result r = run({"--headless", "--keys", "", "-C", data(), "--snapshots", shots.string()});
    // The title waits for a key first: an empty script ends the run there, never with 0.
    ASSERT_EQ(r.code, 3) << r.err;
    EXPECT_NE(r.err.find("the key script ran out while the program waited for a key (screen title)"), std::string::npos)
        << r.err;
    EXPECT_EQ(pngs(shots), std::vector<std::string>{"001-title-exit.png"});
}

// The built-in tour walks the whole sequence to the closing page.
TEST_F(Program, TourRunsToTheEnd) {
    const Result r = run({"--headless", "-C", data()});
    EXPECT_EQ(r.code, 0) << r.err;
}

// Same script, same start time: the same pictures and the same trace.
TEST_F(Program, RunsRepeatToTheByte) {
    for (const char* folder : {"a", "b"}) {
        // The title (its background is chosen by the clock) and the screens after it;
        // the trace of a whole tour would be hundreds of megabytes.
        const Result r = run({"--headless", "-C", data(), "--start-time", "23:59:58", "--keys",
                              "wait:3s space wait:1s space wait:1s space", "--snapshots", (dir_ / folder).string(),
                              "--trace", (dir_ / (std::string(folder) + ".trace")).string()});
        ASSERT_TRUE(r.code == 0 || r.code == 3) << r.err;
    }
    const auto a = pngs(dir_ / "a"), b = pngs(dir_ / "b");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    for (const std::string& f : a) EXPECT_EQ(ReadFile(dir_ / "a" / f), ReadFile(dir_ / "b" / f)) << f;
    const std::string ta = ReadFile(dir_ / "a.trace");
    EXPECT_GT(ta.size(), 1000u);
    EXPECT_EQ(ta, ReadFile(dir_ / "b.trace"));
    EXPECT_NE(ta.find("\nmark 001-"), std::string::npos);
    EXPECT_EQ(ta.rfind("mode 9\n", 0), 0u);
}

}  // namespace
