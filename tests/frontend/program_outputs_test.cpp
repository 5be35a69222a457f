// What the real program writes and reads around the machine: outputs that
// would replace an input or each other are refused before the run, devices,
// FIFOs and links are written as what they are, a failed or bounded run
// leaves whole files, and standard output that cannot be written is an
// error.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/frontend/program_fixture.hpp"

namespace {

using namespace dorven::test;
namespace fs = std::filesystem;

class ProgramOutputs : public Program {
protected:
    void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
    bool makeDevice(const fs::path& p, unsigned minor) {
        return geteuid() == 0 && mknod(p.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0;
    }
    static bool isCharDevice(const fs::path& p) {
        struct stat st {};
        return lstat(p.c_str(), &st) == 0 && S_ISCHR(st.st_mode);
    }
    // Hidden names left in a folder: temporary files.
    static std::vector<std::string> hidden(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string()[0] == '.') names.push_back(e.path().filename().string());
        return names;
    }
};

// Each pair names one file twice: as an input of the run (or an output) and
// as an output. The run is refused with 64 and the file stays as it was.
TEST_F(ProgramOutputs, AnOutputThatIsAnInputOrAnotherOutputIsRefused) {
    const fs::path dataFile = dir_ / "data" / "BINARY.BIN", font = dir_ / "f.psf", keys = dir_ / "s.keys",
                   ini = dir_ / "my.ini", out = dir_ / "out.gif";
    put(font, "font");
    put(keys, "space\n");
    put(ini, "scale=2\n");
    fs::create_symlink(dataFile, dir_ / "link.bin");
    fs::create_symlink(keys, dir_ / "keys.gif");  // a recording's name on an input
    const std::string binary = ReadFile(dataFile);
    struct Case {
        std::vector<std::string> args;
        fs::path kept;
        std::string says;
    };
    const Case cases[] = {
        {{"--trace", dataFile.string()}, dataFile, "it is the input the data file"},
        {{"--trace", (dir_ / "link.bin").string()}, dataFile, "it is the input the data file"},
        {{"--rom-font16", font.string(), "--trace", font.string()}, font, "it is the input --rom-font16"},
        {{"--keys", keys.string(), "--trace", keys.string()}, keys, "it is the input --keys"},
        {{"--config", ini.string(), "--trace", ini.string()}, ini, "it is the input --config"},
        {{"--keys", keys.string(), "--record", (dir_ / "keys.gif").string()}, keys, "it is the input --keys"},
        {{"--record", out.string(), "--trace", out.string()}, out, "it is also the output --trace"},
    };
    for (const Case& c : cases) {
        const std::string before = fs::exists(c.kept) ? ReadFile(c.kept) : "";
        std::vector<std::string> args = {"--headless", "-C", data()};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Result r = run(args);
        EXPECT_EQ(r.code, 64) << c.args[1] << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(fs::exists(c.kept) ? ReadFile(c.kept) : "", before) << c.kept;
        EXPECT_TRUE(hidden(dir_).empty());
    }
    EXPECT_EQ(ReadFile(dataFile), binary);
}

// Checked before the run, as --trace and --snapshots are, not at its end.
TEST_F(ProgramOutputs, RecordingPathsAreCheckedBeforeTheRun) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "--record: the file name is empty"},
        {(dir_ / "empty").string(), "it is a folder"},
        {(dir_ / "missing" / "x.gif").string(), "no such folder"},
    };
    for (const auto& [path, says] : cases) {
        const Result r = run({"--headless", "-C", data(), "--record", path, "--keys", "space"});
        EXPECT_EQ(r.code, 64) << path << r.err;
        EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
    }
}

// Device nodes and a FIFO of the test's own: written straight through,
// never replaced; the full device's failure is said and ends the run with 4.
TEST_F(ProgramOutputs, DevicesAndFifosAreWrittenThrough) {
    const fs::path fifo = dir_ / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string drain =
        "cat " + ShellQuote(fifo.string()) + " >" + ShellQuote((dir_ / "drained").string()) + " & ";
    Result r = run({"--headless", "-C", data(), "--keys", "space", "--trace", fifo.string()}, drain);
    std::system("wait");
    EXPECT_EQ(r.code, 3) << r.err;
    EXPECT_TRUE(fs::is_fifo(fifo));
    const fs::path null = dir_ / "null", full = dir_ / "full";
    if (!makeDevice(null, 3) || !makeDevice(full, 7)) GTEST_SKIP() << "making device nodes needs root";
    r = run({"--headless", "-C", DORVEN_BUILD_DIR, "--keys", "wait:2s space", "--record", null.string(), "--trace",
             (dir_ / "link").string()},
            "ln -s " + ShellQuote(null.string()) + " " + ShellQuote((dir_ / "link").string()) + "; ");
    EXPECT_EQ(r.code, 3) << r.err;
    EXPECT_TRUE(isCharDevice(null));
    EXPECT_TRUE(fs::is_symlink(dir_ / "link"));
    r = run({"--headless", "-C", data(), "--keys", "space", "--trace", full.string()});
    EXPECT_EQ(r.code, 4) << r.err;
    EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
    EXPECT_TRUE(isCharDevice(full));
    EXPECT_TRUE(hidden(dir_).empty());
}

// The link stays and names the new recording; a private trace stays private.
TEST_F(ProgramOutputs, ALinkIsFollowedAndAReplacedFileKeepsItsMode) {
    fs::create_directories(dir_ / "elsewhere");
    put(dir_ / "elsewhere" / "real.gif", "old");
    fs::create_symlink(dir_ / "elsewhere" / "real.gif", dir_ / "link.gif");
    put(dir_ / "trace.txt", "old");
    fs::permissions(dir_ / "trace.txt", fs::perms::owner_read | fs::perms::owner_write);
    const Result r = run({"--headless", "-C", DORVEN_BUILD_DIR, "--keys", "wait:1s space", "--record",
                          (dir_ / "link.gif").string(), "--trace", (dir_ / "trace.txt").string()});
    EXPECT_EQ(r.code, 3) << r.err;
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.gif"));
    EXPECT_EQ(ReadFile(dir_ / "elsewhere" / "real.gif").substr(0, 4), "GIF8");
    EXPECT_EQ(fs::status(dir_ / "trace.txt").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_NE(ReadFile(dir_ / "trace.txt"), "old");
}

// A run that fails before it starts keeps an older trace; so does one on a
// disk that fills up (no partial trace).
TEST_F(ProgramOutputs, AnOlderTraceStaysWhenTheRunFails) {
    const fs::path trace = dir_ / "trace.txt";
    put(trace, "an older trace");
    for (const std::vector<std::string>& args : {std::vector<std::string>{"-C", (dir_ / "nonexistent").string()},
                                                 {"-C", data(), "--record", (dir_ / "missing" / "x.gif").string()}}) {
        std::vector<std::string> a = {"--headless", "--trace", trace.string()};
        a.insert(a.end(), args.begin(), args.end());
        const Result r = run(a);
        EXPECT_EQ(r.code, 64) << r.err;
        EXPECT_EQ(ReadFile(trace), "an older trace");
    }
    const fs::path disk = dir_ / "disk";
    fs::create_directories(disk);
    if (geteuid() != 0 ||
        std::system(("mount -t tmpfs -o size=64k tmpfs " + ShellQuote(disk.string()) + " 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "needs root and tmpfs mounts";
    put(disk / "trace.txt", "an older trace");
    const Result r = run(
        {"--headless", "-C", DORVEN_BUILD_DIR, "--keys", "wait:3s space", "--trace", (disk / "trace.txt").string()});
    const std::string kept = ReadFile(disk / "trace.txt");
    const std::vector<std::string> leftHidden = hidden(disk);
    std::system(("umount " + ShellQuote(disk.string())).c_str());
    EXPECT_EQ(r.code, 4) << r.err;
    EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << r.err;
    EXPECT_EQ(kept, "an older trace");
    EXPECT_TRUE(leftHidden.empty());
}

// Two runs with one --trace: the file is one run's whole trace, not a mix.
TEST_F(ProgramOutputs, TwoRunsWithOneTraceLeaveOneWholeTrace) {
    const fs::path trace = dir_ / "trace.txt", alone = dir_ / "alone.txt";
    const std::string program = ShellQuote(program_.string());
    const std::string args = " --headless -C " + ShellQuote(DORVEN_BUILD_DIR) + " --keys 'wait:2s space' --trace ";
    ASSERT_EQ(std::system((program + args + ShellQuote(alone.string()) + " >/dev/null 2>&1").c_str()) >> 8, 3);
    const std::string both = program + args + ShellQuote(trace.string()) + " >/dev/null 2>&1";
    std::system((both + " & " + both + " & wait").c_str());
    EXPECT_EQ(ReadFile(trace), ReadFile(alone));
}

// Past --max-output the trace and the recording end whole at what fitted;
// the run says so and ends with 4.
TEST_F(ProgramOutputs, OutputsEndAtTheirBound) {
    const fs::path trace = dir_ / "trace.txt", gif = dir_ / "run.gif";
    Result r = run({"--headless", "-C", DORVEN_BUILD_DIR, "--keys", "wait:60s space", "--max-output", "1", "--trace",
                    trace.string()});
    EXPECT_EQ(r.code, 4) << r.err;
    EXPECT_NE(r.err.find("--trace " + trace.string() + ": stopped at the bound of 1 MiB (--max-output)"),
              std::string::npos)
        << r.err;
    const std::string t = ReadFile(trace);
    EXPECT_LE(t.size(), 1u << 20);
    EXPECT_GT(t.size(), (1u << 20) - 100);
    EXPECT_EQ(t.back(), '\n');
    r = run({"--headless", "-C", DORVEN_BUILD_DIR, "--keys", "wait:600s space", "--max-output", "1", "--record",
             gif.string()});
    EXPECT_EQ(r.code, 4) << r.err;
    EXPECT_NE(r.err.find(gif.string() + " stopped at the bound of 1 MiB (--max-output)"), std::string::npos) << r.err;
    const std::string g = ReadFile(gif);
    ASSERT_GT(g.size(), 1000u);
    EXPECT_LE(g.size(), 1u << 20);
    EXPECT_EQ(g.substr(0, 4), "GIF8");
    EXPECT_EQ(g.back(), ';');  // the trailer: a whole file
    for (const char* bad : {"0", "", "x", "12345678"})
        EXPECT_EQ(run({"--headless", "--max-output", bad}).code, 64) << bad;
}

// `>&-` (and a full device of our own as root): what goes to standard
// output is lost, so the run does not report success.
TEST_F(ProgramOutputs, StandardOutputThatCannotBeWrittenIsAnError) {
    std::vector<std::string> targets = {">&-"};
    if (makeDevice(dir_ / "full", 7)) targets.push_back(">" + ShellQuote((dir_ / "full").string()));
    for (const std::string& out : targets) {
        for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"},
                                                     {"--list-keys"},
                                                     {"--version"},
                                                     {"--headless", "-C", DORVEN_BUILD_DIR}}) {
            const Result r = run(args, "", out);
            EXPECT_EQ(r.code, 4) << out << " " << args[0] << r.err;
            EXPECT_NE(r.err.find("standard output could not be written"), std::string::npos) << r.err;
        }
    }
}

// A link loop named BINARY.BIN is refused with the reason, not passed over.
TEST_F(ProgramOutputs, ADataFileThatIsALinkLoopIsRefused) {
    fs::create_directories(dir_ / "loop");
    fs::create_symlink("BINARY.BIN", dir_ / "loop" / "BINARY.BIN");
    const Result r = run({"--headless", "-C", (dir_ / "loop").string()});
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("BINARY.BIN refused: Too many levels of symbolic links"), std::string::npos) << r.err;
}

// The window takes its keys from the keyboard: a script is refused there
// with a message, not ignored.
TEST_F(ProgramOutputs, AKeyScriptIsRefusedForTheWindow) {
    const Result r = run({"--keys", "space", "-C", data()}, "DISPLAY=:dorven-test-none ");
    if (r.err.find("this build has no window") != std::string::npos) GTEST_SKIP() << "no window front end";
    EXPECT_EQ(r.code, 64) << r.err;
    EXPECT_NE(r.err.find("--keys plays a key script only in a headless run"), std::string::npos) << r.err;
}

}  // namespace
