// The command line: options, their checks, and the DOS command tail.
#include "frontend/cli/options.hpp"
#include "programs/demo/demo_program.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace dorven::frontend {
namespace {

using Kind = platform::Clock::Kind;

struct Parsed {
    int code;
    Options options;
    std::string out, err;
};

Parsed Parse(std::vector<std::string> args, const std::string& config = "") {
    Parsed p;
    std::ostringstream out, err;
    p.code = ParseOptions(demo::DemoProgram(), args, p.options, out, err, config);
    p.out = out.str();
    p.err = err.str();
    return p;
}

struct TailCase {
    std::vector<std::string> args;
    const char* tail;
};

const TailCase kTails[] = {
    {{}, ""},
    {{"/s=10"}, "/s=10"},
    {{"/S", "=", "10"}, "/S = 10"},
    {{"--headless", "/S=", "-1"}, "/S= -1"},
    {{"/S=8", "--headless", "extra"}, "/S=8 extra"},
    {{"--keys", "space", "/S=11"}, "/S=11"},
    {{"--", "--headless", "/S=12"}, "--headless /S=12"},
    {{"-x", "-C", ".", "word"}, "-x word"},
};

TEST(Options, WordsThatAreNoOptionsFormTheCommandTail) {
    for (const TailCase& c : kTails) {
        const Parsed p = Parse(c.args);
        ASSERT_EQ(p.code, kRunProgram) << p.err;
        EXPECT_EQ(p.options.commandTail, c.tail);
    }
    EXPECT_FALSE(Parse({"--", "--headless"}).options.headless);
}

// The window's settings from the file, the command line over them; a
// headless run reads the file only when --config names it, and a file may
// not set what belongs to one run (keys, snapshots, ...).
TEST(Options, SettingsFileUnderTheCommandLine) {
    const std::string path =
        (std::filesystem::temp_directory_path() / ("dorven-options-test-" + std::to_string(getpid()) + ".ini"))
            .string();
    std::ofstream(path) << "scale=3\nspeed=clone\nno-aspect=true\nstrict-scaling=true\npause-on-focus-loss=true\n";
    const Parsed file = Parse({}, path);
    ASSERT_EQ(file.code, kRunProgram) << file.err;
    EXPECT_EQ(file.options.scale, 3);
    EXPECT_EQ(file.options.speed, Speed::Clone);
    EXPECT_TRUE(file.options.noAspect);
    EXPECT_TRUE(file.options.strictScaling);
    EXPECT_TRUE(file.options.pauseOnFocusLoss);
    const Parsed over = Parse({"--scale", "2", "--speed", "period"}, path);
    EXPECT_EQ(over.options.scale, 2);
    EXPECT_EQ(over.options.speed, Speed::Period);
    const Parsed headless = Parse({"--headless"}, path);
    EXPECT_EQ(headless.options.scale, 2);
    EXPECT_EQ(headless.options.speed, Speed::Max);
    EXPECT_EQ(Parse({"--headless", "--config", path}).options.speed, Speed::Clone);
    EXPECT_EQ(Parse({}, "/nonexistent-folder/none.ini").code, kRunProgram);           // no file: defaults
    EXPECT_EQ(Parse({"--config", "/nonexistent-folder/none.ini"}).code, kExitUsage);  // named: must exist
    std::ofstream(path) << "keys=space\n";
    EXPECT_EQ(Parse({"--config", path}).code, kExitUsage);
    EXPECT_EQ(Parse({}, path).code, kRunProgram);  // the default file only warns
    std::filesystem::remove(path);
}

// What the command line or the settings file gave is marked, so the
// window's remembered state stays under both; the screenshot folder is made
// absolute like the other folders.
TEST(Options, GivenWindowSettingsAreMarkedForTheRememberedState) {
    const Parsed none = Parse({});
    EXPECT_FALSE(none.options.scaleGiven || none.options.fullscreenGiven || none.options.aspectGiven ||
                 none.options.strictScalingGiven || none.options.speedGiven);
    EXPECT_FALSE(none.options.screenshotsDir);
    const Parsed given = Parse({"--scale", "2", "--fullscreen", "--no-aspect", "--strict-scaling", "--speed", "max",
                                "--screenshots", "shots"});
    ASSERT_EQ(given.code, kRunProgram) << given.err;
    EXPECT_TRUE(given.options.scaleGiven && given.options.fullscreenGiven && given.options.aspectGiven &&
                given.options.strictScalingGiven && given.options.speedGiven);
    EXPECT_EQ(*given.options.screenshotsDir, (std::filesystem::current_path() / "shots").string());
    const std::string path =
        (std::filesystem::temp_directory_path() / ("dorven-given-test-" + std::to_string(getpid()) + ".ini")).string();
    std::ofstream(path) << "fullscreen=false\nstrict-scaling=true\nscreenshots=/tmp/shots\n";
    const Parsed file = Parse({}, path);
    ASSERT_EQ(file.code, kRunProgram) << file.err;
    EXPECT_TRUE(file.options.fullscreenGiven);
    EXPECT_FALSE(file.options.fullscreen);
    EXPECT_TRUE(file.options.strictScalingGiven);
    EXPECT_FALSE(file.options.aspectGiven);
    EXPECT_EQ(*file.options.screenshotsDir, "/tmp/shots");
    std::filesystem::remove(path);
}

TEST(Options, HeadlessAndWindowDefaults) {
    const Parsed window = Parse({});
    EXPECT_FALSE(window.options.headless);
    EXPECT_EQ(window.options.speed, Speed::Period);
    EXPECT_EQ(window.options.clock, Kind::Real);
    const Parsed headless = Parse({"--headless"});
    EXPECT_TRUE(headless.options.headless);
    EXPECT_EQ(headless.options.speed, Speed::Max);
    EXPECT_EQ(headless.options.clock, Kind::Virtual);
    EXPECT_DOUBLE_EQ(headless.options.startTime, 9 * 3600.0);
    const Parsed given = Parse({"--headless", "--speed", "clone", "--clock", "real"});
    EXPECT_EQ(given.options.speed, Speed::Clone);
    EXPECT_EQ(given.options.clock, Kind::Real);
}

TEST(Options, Values) {
    const Parsed p =
        Parse({"--headless", "--speed=250", "--start-time", "23:59:58", "--scale", "3", "--fullscreen", "--no-aspect",
               "--snapshots", "shots", "--trace", "/tmp/t.txt", "-C", "data", "--keys", "wait:2s space"});
    ASSERT_EQ(p.code, kRunProgram) << p.err;
    const Options& o = p.options;
    EXPECT_EQ(o.speed, Speed::Custom);
    EXPECT_EQ(o.customNs, 250u);
    EXPECT_EQ(CostsOf(o).writeNs, 250u);
    EXPECT_DOUBLE_EQ(o.startTime, 23 * 3600.0 + 59 * 60 + 58);
    EXPECT_EQ(o.scale, 3);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.noAspect);
    // Made absolute, so that -C changes only where BINARY.BIN is looked for.
    EXPECT_EQ(*o.snapshotsDir, (std::filesystem::current_path() / "shots").string());
    EXPECT_EQ(*o.traceFile, "/tmp/t.txt");
    EXPECT_EQ(*o.workDir, "data");
    EXPECT_EQ(o.keyScriptText, "wait:2s space");
    EXPECT_EQ(CostsOf(Parse({"--speed", "max"}).options).readNs, 1000u);  // max: period time, unpaced
    EXPECT_EQ(CostsOf(Parse({"--speed", "clone"}).options).readNs, 625u);
}

// A recording's name says what it is; how it loops and its shape.
TEST(Options, Recordings) {
    const Parsed p = Parse({"--record", "run.GIF", "--record-loop", "3", "--record-aspect", "4:3"});
    ASSERT_EQ(p.code, kRunProgram) << p.err;
    EXPECT_EQ(*p.options.recordFile, (std::filesystem::current_path() / "run.GIF").string());
    EXPECT_EQ(p.options.recordPlays, 3);
    EXPECT_TRUE(p.options.recordFourByThree);
    const Parsed defaults = Parse({"--record", "run.gif"});
    EXPECT_EQ(defaults.options.recordPlays, 0);  // forever
    EXPECT_FALSE(defaults.options.recordFourByThree);
    EXPECT_FALSE(Parse({"--record-aspect", "1:1"}).options.recordFourByThree);
    EXPECT_NE(Parse({"--record", "x.png"}).err.find("--record writes a GIF: the name must end in .gif, not 'x.png'"),
              std::string::npos);
    // A FIFO is written straight through, whatever its name; the output
    // checks of the run judge it, not its name.
    const auto fifo = std::filesystem::temp_directory_path() / ("dorven-options-fifo-" + std::to_string(getpid()));
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const Parsed toFifo = Parse({"--record", fifo.string()});
    std::filesystem::remove(fifo);
    EXPECT_EQ(toFifo.code, kRunProgram) << toFifo.err;
}

// A fault in a script file names the file and the line it is on.
TEST(Options, AKeyScriptFilesFaultNamesTheFileAndLine) {
    const auto path =
        std::filesystem::temp_directory_path() / ("dorven-options-bad-" + std::to_string(getpid()) + ".keys");
    std::ofstream(path) << "# the title\nwait:1s\n\nspace spcae\n";
    const Parsed p = Parse({"--headless", "--keys", path.string()});
    std::filesystem::remove(path);
    EXPECT_EQ(p.code, kExitUsage);
    EXPECT_EQ(p.err.rfind("dorven-demo: " + path.string() + ":4: unknown key 'spcae' in the key script\n", 0), 0u)
        << p.err;
    // Given inline, the script has no file to name.
    EXPECT_EQ(Parse({"--keys", "space spcae"}).err.rfind("dorven-demo: unknown key 'spcae'", 0), 0u);
}

TEST(Options, KeyScriptFromAFile) {
    const auto path =
        std::filesystem::temp_directory_path() / ("dorven-options-keys-" + std::to_string(getpid()) + ".txt");
    std::ofstream(path) << "wait:1s\nspace\n";
    const Parsed p = Parse({"--headless", "--keys", path.string()});
    std::filesystem::remove(path);
    ASSERT_EQ(p.code, kRunProgram) << p.err;
    EXPECT_EQ(p.options.keyScriptText, "wait:1s\nspace\n");
}

const std::vector<std::string> kBadLines[] = {
    {"--bogus"},
    {"--headless", "--keys", "space nokey"},
    {"--keys", "space*0"},
    {"--speed", "fast"},
    {"--speed", "-5"},
    {"--speed", "0"},
    {"--speed", "10000000"},
    {"--clock", "wall"},
    {"--start-time", "9:00"},
    {"--start-time", "24:00:00"},
    {"--start-time", "12:60:00"},
    {"--scale", "0"},
    {"--scale", "many"},
    {"--scale", ""},
    {"--scale", "17"},
    {"--scale", "+3"},
    {"--keys"},
    {"--keys", "wait:86400s wait:1s space"},
    {"--record", "x.png"},
    {"--record", "x.gif.png"},
    {"--record", ".gif"},
    {"--record-loop", "-1"},
    {"--record-loop", "65536"},
    {"--record-loop", ""},
    {"--record-aspect", "16:9"},
};

TEST(Options, BadCommandLinesGiveAUsageMessage) {
    for (const auto& args : kBadLines) {
        SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args[1] : ""));
        const Parsed p = Parse(args);
        EXPECT_EQ(p.code, kExitUsage);
        EXPECT_NE(p.err.find("Usage: dorven-demo"), std::string::npos) << p.err;
        EXPECT_EQ(p.out, "");
    }
    EXPECT_NE(Parse({"--keys", "space nokey"}).err.find("nokey"), std::string::npos);
    EXPECT_NE(Parse({"--scale", ""}).err.find("--scale takes 1 to 16, not ''"), std::string::npos);
    std::string manyKeys;
    for (int i = 0; i < 3; ++i) manyKeys += "a*10000 ";
    const Parsed bound = Parse({"--headless", "--keys", manyKeys});
    EXPECT_EQ(bound.code, kExitUsage);
    EXPECT_NE(bound.err.find("the key script types more than the bound of 20000 keys"), std::string::npos) << bound.err;
}

// 0 ns an access would make every paced wait spin a core: refused, on the
// command line and in the settings file, with the range in the message and
// in --help.
TEST(Options, SpeedInNanosecondsIsOneTo9999999) {
    const Parsed zero = Parse({"--speed", "0"});
    EXPECT_EQ(zero.code, kExitUsage);
    EXPECT_NE(zero.err.find("--speed takes max, period, clone or nanoseconds an access from 1 to 9999999, not '0'"),
              std::string::npos)
        << zero.err;
    const Parsed edges[] = {Parse({"--speed", "1"}), Parse({"--speed", "9999999"})};
    EXPECT_EQ(edges[0].options.customNs, 1u);
    EXPECT_EQ(edges[1].options.customNs, 9'999'999u);
    for (const Parsed& p : edges) {
        EXPECT_EQ(p.code, kRunProgram) << p.err;
        EXPECT_EQ(p.options.speed, Speed::Custom);
    }
    const auto path =
        std::filesystem::temp_directory_path() / ("dorven-options-speed-" + std::to_string(getpid()) + ".ini");
    std::ofstream(path) << "speed=0\n";
    // Named, the file is refused; as the default file it only warns.
    const Parsed file = Parse({"--config", path.string()});
    const Parsed byDefault = Parse({}, path.string());
    std::filesystem::remove(path);
    EXPECT_EQ(file.code, kExitUsage) << file.err;
    EXPECT_EQ(byDefault.code, kRunProgram) << byDefault.err;
    EXPECT_EQ(byDefault.options.speed, Speed::Period);
    EXPECT_NE(
        byDefault.err.find(":1: speed takes max, period, clone or nanoseconds an access from 1 to 9999999, not '0'"),
        std::string::npos)
        << byDefault.err;
    EXPECT_NE(Parse({"--help"}).out.find("NS (nanoseconds, 1 to 9999999)"), std::string::npos);
}

TEST(Options, HelpAndVersion) {
    const Parsed help = Parse({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("--keys"), std::string::npos);
    EXPECT_NE(help.out.find("--rom-font16"), std::string::npos);
    const Parsed version = Parse({"--version"});
    EXPECT_EQ(version.code, 0);
    EXPECT_EQ(version.out, std::string("dorven-demo ") + DORVEN_VERSION + "\n");
}

// The help as the man page is made from it: one usage line with the DOS
// switch, the exit codes in number order, and the settings file as
// $XDG_CONFIG_HOME names it, never where this computer has it.
TEST(Options, HelpHasOneUsageLineOrderedCodesAndNoHomeFolder) {
    const std::string config = "/home/someone/.config/dorven/dorven-demo.ini";
    const Parsed help = Parse({"--help"}, config);
    ASSERT_EQ(help.code, 0);
    const std::string& text = help.out;
    EXPECT_EQ(text.find("Usage:"), text.rfind("Usage:")) << text;
    EXPECT_NE(text.find("Usage: dorven-demo [OPTIONS] [/S=MODE]\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("/home/someone"), std::string::npos) << text;
    EXPECT_NE(text.find("$XDG_CONFIG_HOME/dorven/dorven-demo.ini"), std::string::npos);
    EXPECT_NE(text.find("share/doc/dorven/reference.md"), std::string::npos) << text;  // installed from docs/
    std::vector<int> codes;
    std::istringstream lines(text.substr(text.find("Exit codes:")));
    for (std::string line; std::getline(lines, line);)
        if (line.size() > 5 && std::isdigit(static_cast<unsigned char>(line[4]))) codes.push_back(std::stoi(line));
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 2, 3, 4, 64, 70, 130}));
}

// The README's list of exit codes ("Exit codes: 0 after ..., 1 when ...")
// and --help's agree: every code the README names has its line in the help.
TEST(Options, HelpListsEveryExitCodeTheReadmeLists) {
    std::ifstream in(DORVEN_SOURCE_DIR "/README.md");
    std::stringstream all;
    all << in.rdbuf();
    const std::string readme = all.str();
    const size_t start = readme.find("\nExit codes: ");
    ASSERT_NE(start, std::string::npos);
    const std::string paragraph = readme.substr(start, readme.find("\n\n", start + 1) - start);
    std::vector<int> codes;
    for (size_t i = 0; i < paragraph.size(); ++i) {
        // A code is a number standing after the colon or after ", " / "or ".
        const bool startsWord = i > 0 && (paragraph[i - 1] == ' ' || paragraph[i - 1] == '\n');
        if (!startsWord || !std::isdigit(static_cast<unsigned char>(paragraph[i]))) continue;
        const std::string before = paragraph.substr(0, i);
        if (!(before.ends_with(": ") || before.ends_with(", ") || before.ends_with(",\n") || before.ends_with("and ")))
            continue;
        size_t end = i;
        while (end < paragraph.size() && std::isdigit(static_cast<unsigned char>(paragraph[end]))) ++end;
        codes.push_back(std::stoi(paragraph.substr(i, end - i)));
        i = end;
    }
    EXPECT_EQ(codes, (std::vector<int>{0, 1, 2, 3, 4, 64, 70, 130})) << paragraph;
    const Parsed help = Parse({"--help"});
    for (int code : codes) {
        std::string line = std::to_string(code);
        line.insert(0, 5 - line.size(), ' ');
        EXPECT_NE(help.out.find("\n" + line + "  "), std::string::npos) << code << "\n" << help.out;
    }
}

TEST(Options, TimeOfDay) {
    double s = 0;
    EXPECT_TRUE(ParseTimeOfDay("00:00:00", s));
    EXPECT_EQ(s, 0);
    EXPECT_TRUE(ParseTimeOfDay("9:05:07", s));
    EXPECT_EQ(s, 9 * 3600 + 5 * 60 + 7);
    for (const char* bad : {"", "9", "09:00", "09:00:00:00", "09:0:00", "ab:cd:ef", "09:00:00 ", "-1:00:00"})
        EXPECT_FALSE(ParseTimeOfDay(bad, s)) << bad;
}

}  // namespace
}  // namespace dorven::frontend
