// The programs' bash completion (one script under each program's name), run
// as bash runs it: options from the program's --help, their values, and each
// program's own words: the demo's DOS switch, the font editor's fonts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/shell_quote.hpp"

namespace dorven::frontend {
namespace {

namespace fs = std::filesystem;
using test_support::ShellQuote;

class Completion : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("dorven-completion-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "fonts");
        std::ofstream(dir_ / "a.psf.gz").put('x');
        std::ofstream(dir_ / "b.bdf").put('x');
        std::ofstream(dir_ / "c.txt").put('x');
    }
    void TearDown() override { fs::remove_all(dir_); }
    // The words bash offers for the last word of `words`.
    std::string complete(const std::string& program, const std::string& words) {
        const fs::path script = dir_ / "complete.sh";
        std::ofstream(script) << "source "
                              << ShellQuote(std::string(DORVEN_SOURCE_DIR) + "/frontend/cli/share/dorven-programs.bash")
                              << "\ncd " << ShellQuote(dir_.string()) << "\nCOMP_WORDS=("
                              << ShellQuote(std::string(DORVEN_BUILD_DIR) + "/dorven-" + program) << " " << words
                              << ")\nCOMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))\n_dorven_program"
                              << "\necho \"${COMPREPLY[*]}\"\n";
        const fs::path out = dir_ / "out.txt";
        EXPECT_EQ(std::system(("bash " + ShellQuote(script.string()) + " >" + ShellQuote(out.string())).c_str()), 0);
        std::ifstream in(out);
        std::string line;
        std::getline(in, line);
        return line;
    }
    fs::path dir_;
};

TEST_F(Completion, TheFontEditorsOptionsModesAndFonts) {
    EXPECT_EQ(complete("fonted", "--mo"), "--mode");
    EXPECT_EQ(complete("fonted", "--mode ''"), "9 10 11 12");
    EXPECT_EQ(complete("fonted", "--rom-font1"), "--rom-font14 --rom-font16");
    std::istringstream offered(complete("fonted", "''"));
    std::set<std::string> words;
    for (std::string w; offered >> w;) words.insert(w);
    EXPECT_EQ(words, (std::set<std::string>{"a.psf.gz", "b.bdf", "fonts"}));  // fonts and folders, not the text file
}

TEST_F(Completion, TheDemosOptionsAndDosSwitch) {
    EXPECT_EQ(complete("demo", "--spe"), "--speed");
    EXPECT_EQ(complete("demo", "/S=1"), "/S=10 /S=11 /S=12");
}

}  // namespace
}  // namespace dorven::frontend
