/*
 * Runs CompleteFileName on relative names in a scratch folder of real files, checking the
 * completed text and the number of matches.
 */
#include "programs/fonted/file_completion.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace dorven::fonted {
namespace {

namespace fs = std::filesystem;

class CompletionTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / "dorven-fonted-completion";
        // An interrupted run can leave its folder behind, and a stray file there could change the
        // match counts.
        fs::remove_all(dir);
        fs::create_directories(dir / "fonts");
        for (const char* name : {"alpha.psf", "alpine.bdf", "fonts/one.psf.gz", ".hidden"})
            std::ofstream(dir / name) << "x";
        old = fs::current_path();
        // The typed names are relative to the working directory, which the whole process shares,
        // so TearDown puts it back.
        fs::current_path(dir);
    }
    void TearDown() override {
        // Back out first, so the process does not stand in the folder being removed.
        fs::current_path(old);
        fs::remove_all(dir);
    }
    fs::path dir, old;
};

TEST_F(CompletionTest, CompletesAsFarAsTheMatchesAgree) {
    struct Case {
        const char* typed;
        const char* text;
        size_t matches;
    };
    // "al" fits alpha.psf and alpine.bdf, which agree up to "alp"; "" fits these and fonts, with
    // no common start.
    const Case cases[] = {
        {"al", "alp", 2},
        {"alph", "alpha.psf", 1},
        {"fo", "fonts/", 1},                // a folder gets its slash
        {"fonts/", "fonts/one.psf.gz", 1},  // inside a folder
        {"zz", "zz", 0},                    // nothing: the text stays
        {"", "", 3},                        // hidden entries only when asked for
        {".h", ".hidden", 1},
        {"nowhere/x", "nowhere/x", 0},  // a folder that is not there
    };
    for (const Case& c : cases) {
        const Completion got = CompleteFileName(c.typed);
        EXPECT_EQ(got.text, c.text) << c.typed;
        EXPECT_EQ(got.matches.size(), c.matches) << c.typed;
    }
}

}  // namespace
}  // namespace dorven::fonted
