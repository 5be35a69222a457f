// dorven-fonted itself, as a user runs it: headless with a key script, the
// saved file against the font changed here by hand; --help; a bad command line.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "programs/fonted/glyph_rows.hpp"
#include "tests/programs/fonted/editor_fixture.hpp"

#ifdef DORVEN_FONTED_PROGRAM  // built with the front ends
namespace dorven::fonted::testing {
namespace {

class ProgramTest : public EditorFixture {
protected:
    // Runs the program in the scratch folder; its exit code, with its
    // standard output and error in `output`.
    int program(const std::string& arguments) {
        const std::string command = std::string(DORVEN_FONTED_PROGRAM) + " " + arguments + " >out.txt 2>&1 </dev/null";
        const int status = std::system(command.c_str());
        std::ifstream in("out.txt");
        std::stringstream text;
        text << in.rdbuf();
        output = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string output;
};

TEST_F(ProgramTest, EditsByKeyScriptSaveTheFontChangedByHand) {
    fonts::Font font = PatternFont(8, 16, 256);
    Save("font.psf", font);
    font = Load("font.psf");
    // Glyph 1 inverted, row 3 of glyph 2 set by Insert along it, 'A' copied
    // onto 'B'; glyph 3 mirrored and undone again.
    const std::string keys =
        "enter right enter alt+i enter right enter down*3 ins right ins right ins right ins right ins right ins "
        "right ins right ins enter right enter alt+m enter ctrl+z A ctrl+c B ctrl+v esc right right right enter "
        "space right right enter";  // the bar stays on Save: Save As, then Quit
    ASSERT_EQ(program("--headless --keys '" + keys + "' font.psf"), 0) << output;

    fonts::Font want = font;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) want.setPixel(1, x, y, !want.pixel(1, x, y));
    for (int x = 0; x < 8; ++x) want.setPixel(2, x, 3, true);
    const auto a = want.glyph('A');
    std::copy(a.begin(), a.end(), want.glyph('B').begin());
    EXPECT_TRUE(Load("font.psf") == want);
}

TEST_F(ProgramTest, HelpNamesTheKeysAndTheFile) {
    ASSERT_EQ(program("--help"), 0);
    for (const char* text : {"[FILE]", "Ctrl+Z", "Alt+M", "--mode N", "--rom-font14", "FILE is the font to open",
                             "Save As", "baseline", "glyph 32"})
        EXPECT_NE(output.find(text), std::string::npos) << text << " in\n" << output;
}

TEST_F(ProgramTest, AModeItCannotRunInOrTwoFilesAreACommandLineError) {
    EXPECT_EQ(program("--headless --mode 8"), 64);
    EXPECT_NE(output.find("--mode is 9, 10, 11 or 12"), std::string::npos) << output;
    EXPECT_EQ(program("--headless a.psf b.psf"), 64);
    EXPECT_NE(output.find("one FILE at most"), std::string::npos) << output;
}

}  // namespace
}  // namespace dorven::fonted::testing
#endif
