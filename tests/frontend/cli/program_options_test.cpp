// The command line of a program other than the demo: its name in the
// messages, its own options and words, and its --help.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "frontend/cli/options.hpp"

namespace dorven::frontend {
namespace {

Program Editor() {
    Program p;
    p.name = "fonted";
    p.description = "A font editor.";
    p.usage = "[FILE]";
    p.wordsHelp = "FILE is the font to open.";
    p.wordsArePaths = true;
    p.options = {{"--grid", "N", "Cell size of the grid", false},
                 {"--dark", "", "Dark colours", false},
                 {"--save-as", "FILE", "Where to save", true}};
    return p;
}

struct Parsed {
    int code;
    Options options;
    std::string out, err;
};

Parsed Parse(const Program& program, std::vector<std::string> args) {
    Parsed p;
    std::ostringstream out, err;
    p.code = ParseOptions(program, args, p.options, out, err);
    p.out = out.str();
    p.err = err.str();
    return p;
}

std::string Absolute(const std::string& path) { return std::filesystem::absolute(path).lexically_normal().string(); }

TEST(ProgramOptions, OwnOptionsAndWordsReachTheProgram) {
    const Parsed p = Parse(Editor(), {"--grid", "12", "font.psf", "--dark", "--headless", "--save-as", "out.psf"});
    ASSERT_EQ(p.code, kRunProgram) << p.err;
    const ProgramArguments& a = p.options.programArguments;
    EXPECT_EQ(a.words, std::vector<std::string>{Absolute("font.psf")});
    EXPECT_EQ(a.value("--grid"), "12");
    EXPECT_TRUE(a.has("--dark"));
    EXPECT_EQ(a.value("--dark", "x"), "");
    EXPECT_EQ(a.value("--save-as"), Absolute("out.psf"));
    EXPECT_FALSE(a.has("--other"));
    EXPECT_EQ(a.value("--other", "fallback"), "fallback");
    EXPECT_TRUE(p.options.headless);
    EXPECT_EQ(p.options.commandTail, "font.psf");  // the DOS command tail as typed
    EXPECT_EQ(p.options.programName, "fonted");
}

TEST(ProgramOptions, WordsThatAreNoPathsStayAsTyped) {
    Program p = Editor();
    p.wordsArePaths = false;
    const Parsed r = Parse(p, {"/s=10", "--", "--grid"});
    ASSERT_EQ(r.code, kRunProgram) << r.err;
    EXPECT_EQ(r.options.programArguments.words, (std::vector<std::string>{"/s=10", "--grid"}));
    EXPECT_FALSE(r.options.programArguments.has("--grid"));
}

TEST(ProgramOptions, MistakesAreSaidInTheProgramsName) {
    const Parsed r = Parse(Editor(), {"--grid"});
    EXPECT_EQ(r.code, kExitUsage);
    EXPECT_EQ(r.err.rfind("fonted: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("Usage: fonted [OPTIONS] [FILE]\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Run 'fonted --help'"), std::string::npos) << r.err;
    EXPECT_EQ(Parse(Editor(), {"--speed", "fast"}).err.rfind("fonted: --speed", 0), 0u);
}

TEST(ProgramOptions, HelpAndVersionShowTheProgram) {
    const Parsed help = Parse(Editor(), {"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out.rfind("A font editor.\n", 0), 0u) << help.out;
    for (const char* text : {"--grid N", "Cell size of the grid", "--dark", "FILE is the font to open.", "--headless",
                             "$XDG_CONFIG_HOME/dorven/fonted.ini", "Exit codes:"})
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
    const Parsed version = Parse(Editor(), {"--version"});
    EXPECT_EQ(version.out.rfind("fonted ", 0), 0u) << version.out;
}

// The help speaks of what the program has: the data file only when it loads
// one, its own exit codes beside the front ends', one usage line.
TEST(ProgramOptions, HelpSaysOnlyWhatTheProgramHas) {
    Program p = Editor();
    std::string help = Parse(p, {"--help"}).out;
    EXPECT_EQ(help.find("BINARY.BIN"), std::string::npos) << help;
    EXPECT_EQ(help.find("closing page"), std::string::npos) << help;
    EXPECT_EQ(help.find("Usage:"), help.rfind("Usage:")) << help;
    EXPECT_EQ(help.find("\n    1  "), std::string::npos) << help;
    p.usesDataFile = true;
    p.exitCodes = {{0, "saved and quit"}, {5, "the font could not be read"}};
    help = Parse(p, {"--help"}).out;
    EXPECT_NE(help.find("BINARY.BIN is looked for"), std::string::npos) << help;
    EXPECT_NE(help.find("where BINARY.BIN is looked for first"), std::string::npos) << help;
    EXPECT_NE(help.find("\n    0  saved and quit\n    2  "), std::string::npos) << help;
    EXPECT_NE(help.find("\n    5  the font could not be read\n"), std::string::npos) << help;
    EXPECT_EQ(help.find("window was closed"), std::string::npos) << help;
}

TEST(ProgramOptions, AProgramWithOnlyANameGetsAHelpOfItsOwn) {
    Program p;
    p.name = "tiny";
    const Parsed help = Parse(p, {"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("tiny [OPTIONS]"), std::string::npos) << help.out;
}

TEST(ProgramOptions, AnOptionTheFrontEndsHaveIsTheProgramsFault) {
    Program p = Editor();
    p.options.push_back({"--keys", "SCRIPT", "clashes", false});
    const Parsed r = Parse(p, {});
    EXPECT_EQ(r.code, kExitInternal);
    EXPECT_EQ(r.err.rfind("fonted: ", 0), 0u) << r.err;
}

TEST(ProgramOptions, TheSettingsFileIsNamedAfterTheProgram) {
    EXPECT_NE(DefaultConfigPath("fonted").find("/dorven/fonted.ini"), std::string::npos) << DefaultConfigPath("fonted");
}

}  // namespace
}  // namespace dorven::frontend
