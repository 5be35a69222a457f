// The real programs given command lines that would destroy their own files
// or forge the terminal: the program's own files are inputs, the snapshots'
// clean-up spares what the run reads and writes, the names of descriptors
// are written through, and what came from outside is shown quoted.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/frontend/program_fixture.hpp"

namespace {

using namespace dorven::test;
namespace fs = std::filesystem;

class ProgramHostile : public Program {
protected:
    void put(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }
};

// A program's words and its path options are inputs: an output on one of
// them is refused (exit 64, naming the clash) and the file stays.
TEST_F(ProgramHostile, AnOutputOnTheProgramsOwnFileIsRefused) {
    const fs::path font = dir_ / "t16.psf";
    struct Case {
        const char* program;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"dorven-fonted", {"--trace", font.string(), font.string()}},
        {"dorven-fonted", {"--record", (dir_ / "f.gif").string(), (dir_ / "f.gif").string()}},
        {"dorven-demo", {"--trace", font.string(), font.string()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program + std::string(" ") + c.args[0]);
        put(font, "the font");
        put(dir_ / "f.gif", "a picture");
        program_ = fs::path(DORVEN_BUILD_DIR) / c.program;
        std::vector<std::string> args = {"--headless", "-C", data(), "--keys", "wait:100ms esc"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const Result r = run(args);
        EXPECT_EQ(r.code, 64) << r.err;
        EXPECT_NE(r.err.find(c.args[0] + " " + c.args[1] + ": it is the input " + c.args[2]), std::string::npos)
            << r.err;
        EXPECT_EQ(ReadFile(font), "the font");
        EXPECT_EQ(ReadFile(dir_ / "f.gif"), "a picture");
    }
}

// The clean-up of earlier snapshots never removes an input or another
// output, and no output may take a snapshot's name.
TEST_F(ProgramHostile, TheSnapshotsCleanUpSparesTheRunsFiles) {
    const fs::path snaps = dir_ / "snaps";
    fs::create_directories(snaps);
    put(snaps / "000-menu-esc.png", "space");  // a key script by an unlucky name
    put(snaps / "009-old-space.png", "an earlier snapshot");
    Result r = run(
        {"--headless", "-C", data(), "--keys", (snaps / "000-menu-esc.png").string(), "--snapshots", snaps.string()});
    EXPECT_EQ(ReadFile(snaps / "000-menu-esc.png"), "space") << r.err;
    EXPECT_FALSE(fs::exists(snaps / "009-old-space.png")) << r.err;
    r = run({"--headless", "-C", data(), "--keys", "space", "--snapshots", snaps.string(), "--trace",
             (snaps / "001-title-space.png").string()});
    EXPECT_EQ(r.code, 64) << r.err;
    EXPECT_NE(r.err.find("a snapshot's name in the folder of --snapshots"), std::string::npos) << r.err;
}

// `--trace /dev/stdout >> log.txt` appends to the log, as `cp x /dev/stdout`
// would; /dev/stderr keeps the run's own messages beside the trace.
TEST_F(ProgramHostile, TheNamesOfDescriptorsAreWrittenThroughTheDescriptor) {
    const fs::path log = dir_ / "log.txt";
    put(log, "earlier lines\n");
    Result r = run({"--headless", "-C", data(), "--keys", "space", "--trace", "/dev/stdout"}, "",
                   ">>" + ShellQuote(log.string()));
    const std::string text = ReadFile(log);
    EXPECT_EQ(text.rfind("earlier lines\n", 0), 0u) << text.substr(0, 200);
    EXPECT_GT(text.size(), 100u);
    put(log, "");
    r = run({"--headless", "-C", data(), "--keys", "space nokey", "--trace", "/dev/stderr"});
    EXPECT_EQ(r.code, 64);
    EXPECT_NE(r.err.find("nokey"), std::string::npos) << "the run's own message kept: " << r.err;
}

// Names and words from outside reach standard error quoted: no escape
// sequence of a key script, a file name or a path gets to the terminal.
TEST_F(ProgramHostile, WhatCameFromOutsideIsShownQuoted) {
    put(dir_ / "forging.keys", "space\n\x1b[2Jfoo\n");
    const std::vector<std::string> cases[] = {
        {"--headless", "--keys", (dir_ / "forging.keys").string()},
        {"--headless", "--keys", "\x1b[2Jfoo"},
        {"--headless", "--keys", dir_.string() + "/no\x1b]0;PWNED\a.keys"},
        {"--headless", "--keys", "space", "--trace", dir_.string() + "/none/\x1b[2J\n.txt"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args[2]);
        const Result r = run(args);
        EXPECT_EQ(r.code, 64) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\a'), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("\\e"), std::string::npos) << r.err;
    }
}

// Bounds that bound: a key script that cannot be read is a message, and one
// whose work has no end is refused before it runs.
TEST_F(ProgramHostile, AKeyScriptIsBoundedAndItsReadErrorsAreMessages) {
    const std::pair<std::string, const char*> cases[] = {
        {"/proc/self/mem", "cannot read the key script /proc/self/mem"},
        {"wait:86400s space", "bound of 1 h"},
        {"space*10000 space*10000 space", "bound of 20000 keys"},
    };
    for (const auto& [keys, says] : cases) {
        SCOPED_TRACE(keys);
        const Result r = run({"--headless", "-C", data(), "--keys", keys});
        EXPECT_EQ(r.code, 64) << r.err;
        EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
    }
    EXPECT_NE(run({"--help"}).out.find("A key script is bounded"), std::string::npos);
}

}  // namespace
