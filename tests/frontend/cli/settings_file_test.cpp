// The settings file: each problem said as FILE:LINE in its own words, a
// named file refused for one, the default file only warned about; only a
// regular file of a bounded size is read.
#include "frontend/cli/settings_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frontend/cli/options.hpp"
#include "programs/demo/demo_program.hpp"

namespace dorven::frontend {
namespace {

namespace fs = std::filesystem;

std::vector<SettingsProblem> Apply(const std::string& text, Options& options) {
    std::vector<SettingsProblem> problems;
    ApplySettings(text, {}, options, problems);
    return problems;
}

TEST(SettingsFile, EachProblemIsSaidWithItsLine) {
    Options o;
    const auto problems = Apply(
        "# comment\n"
        "sclae=2\n"
        "[window]\n"
        "speed=warp\n"
        "fullscreen=maybe\n"
        "no equals here\n"
        "scale=17\n"
        "scale = 3\n",
        o);
    ASSERT_EQ(problems.size(), 6u);
    const std::pair<int, std::string> expected[] = {
        {2,
         "unknown setting 'sclae' (the settings are scale, speed, no-aspect, fullscreen, strict-scaling, "
         "pause-on-focus-loss and screenshots)"},
        {3, "unknown section [window] (settings go at the top, or under [default])"},
        {4, "speed takes max, period, clone or nanoseconds an access from 1 to 9999999, not 'warp'"},
        {5, "fullscreen takes true or false, not 'maybe'"},
        {6, "'no equals here' is no NAME=VALUE line"},
        {7, "scale takes 1 to 16, not '17'"},
    };
    for (size_t i = 0; i < problems.size(); ++i) {
        EXPECT_EQ(problems[i].line, expected[i].first);
        EXPECT_EQ(problems[i].what, expected[i].second);
    }
    EXPECT_EQ(o.scale, 3);  // the good line still counts
    EXPECT_EQ(o.speed, Speed::Period);
    EXPECT_FALSE(o.fullscreen);
}

// A byte-order mark no longer hides the first line; the last of two values
// wins; Windows line ends, quotes and a [default] head are taken.
TEST(SettingsFile, ByteOrderMarkDuplicatesAndLineEnds) {
    Options o;
    EXPECT_TRUE(
        Apply("\xEF\xBB\xBFscale=4\r\n[default]\r\nscale=\"5\"\r\nspeed=250\r\nstrict-scaling=on\r\n", o).empty());
    EXPECT_EQ(o.scale, 5);
    EXPECT_EQ(o.speed, Speed::Custom);
    EXPECT_EQ(o.customNs, 250u);
    EXPECT_TRUE(o.strictScaling);
}

class SettingsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("dorven-settings-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    int parse(const std::vector<std::string>& args, const std::string& defaultConfig, Options& o) {
        std::ostringstream out, err;
        const int code = ParseOptions(demo::DemoProgram(), args, o, out, err, defaultConfig);
        err_ = err.str();
        return code;
    }
    std::string path(const char* name) const { return (dir_ / name).string(); }
    fs::path dir_;
    std::string err_;
};

// Named by --config: refused with 64; the default file: a warning, the rest
// of it used, so that a broken file never keeps the window from starting.
TEST_F(SettingsFiles, ANamedFileMustBeSoundTheDefaultOneOnlyWarns) {
    std::ofstream(path("s.ini")) << "scale=3\nsclae=2\n";
    Options o;
    EXPECT_EQ(parse({"--config", path("s.ini")}, "", o), kExitUsage);
    EXPECT_NE(err_.find("dorven-demo: " + path("s.ini") + ":2: unknown setting 'sclae'"), std::string::npos) << err_;
    Options d;
    EXPECT_EQ(parse({}, path("s.ini"), d), kRunProgram);
    EXPECT_NE(err_.find("dorven-demo: warning: " + path("s.ini") + ":2: unknown setting 'sclae'"), std::string::npos)
        << err_;
    EXPECT_EQ(d.scale, 3);
    // The command line still wins over the file, and its own values are checked.
    Options c;
    EXPECT_EQ(parse({"--scale", "6"}, path("s.ini"), c), kRunProgram);
    EXPECT_EQ(c.scale, 6);
}

// A FIFO would hold every run before it starts, a device would never end,
// a huge file would fill memory: none is read.
TEST_F(SettingsFiles, OnlyARegularFileOfBoundedSizeIsRead) {
    ASSERT_EQ(mkfifo(path("fifo").c_str(), 0600), 0);
    std::ofstream(path("big.ini")) << std::string(kMaxSettingsBytes, '#') << "\n";
    std::vector<std::pair<std::string, std::string>> cases = {{path("fifo"), "not a regular file"},
                                                              {path("big.ini"), "larger than 64 KiB"}};
    if (geteuid() == 0 && mknod(path("zero").c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0)
        cases.push_back({path("zero"), "not a regular file"});
    for (const auto& [file, says] : cases) {
        Options o;
        EXPECT_EQ(parse({"--config", file}, "", o), kExitUsage) << file;
        EXPECT_NE(err_.find(file + ": " + says), std::string::npos) << err_;
        EXPECT_EQ(parse({}, file, o), kRunProgram) << file;
        EXPECT_NE(err_.find("warning: " + file + ": " + says), std::string::npos) << err_;
    }
}

}  // namespace
}  // namespace dorven::frontend
