// dorven-fonted itself, as a user runs it: headless with a key script, the
// saved file against the font changed here by hand; --help; a bad command line.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fonts/charset.hpp"
#include "platform/bios.hpp"
#include "programs/fonted/glyph_rows.hpp"
#include "tests/golden/indexed_png.hpp"
#include "tests/programs/fonted/editor_fixture.hpp"
#include "tests/programs/fonted/sample_line.hpp"

#ifdef DORVEN_FONTED_PROGRAM  // built with the front ends
namespace dorven::fonted::testing {
namespace {

class ProgramTest : public EditorFixture {
protected:
    // Runs the program in the scratch folder; its exit code, with its
    // standard output and error in `output`.
    int program(const std::string& arguments) { return shell(std::string(DORVEN_FONTED_PROGRAM) + " " + arguments); }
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
        "space end enter";  // the bar stays on Save; End is Quit
    ASSERT_EQ(program("--headless --keys '" + keys + "' font.psf"), 0) << output;

    fonts::Font want = font;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) want.setPixel(1, x, y, !want.pixel(1, x, y));
    for (int x = 0; x < 8; ++x) want.setPixel(2, x, 3, true);
    const auto a = want.glyph('A');
    std::copy(a.begin(), a.end(), want.glyph('B').begin());
    EXPECT_TRUE(Load("font.psf") == want);
}

// An X font from xfonts-base, as pcf2bdf writes it and as its PCF: 'A'
// typed in the table, one pixel set on its grid, saved (as BDF). Read back
// by outside tools (bdftopcf, then pcf2bdf), the saved font differs from
// the original in that one pixel of that one glyph.
TEST_F(ProgramTest, AnEditByKeyScriptIsTheOnlyChangeOutsideToolsSee) {
    const std::string pcf = "/usr/share/fonts/X11/misc/6x13-ISO8859-1.pcf.gz";
    ASSERT_TRUE(std::filesystem::exists(pcf)) << "no xfonts-base (./dev test installs it)";
    ASSERT_EQ(std::system(("pcf2bdf -o original.bdf " + pcf).c_str()), 0) << "no pcf2bdf (./dev test installs it)";
    std::filesystem::copy_file("original.bdf", "edited.bdf");
    // Edit, A, Enter: the grid; Insert at its top left; Enter keeps it; Esc
    // to the menu; Save; Space; Quit. A PCF is saved as BDF by Save As.
    const std::string edit = "enter A enter ins enter esc";
    ASSERT_EQ(program("--headless --keys '" + edit + " right right right enter space end enter' edited.bdf"), 0)
        << output;
    ASSERT_EQ(program("--headless --keys '" + edit +
                      " right right right right enter f r o m p c f period b d f enter space end enter' " + pcf),
              0)
        << output;
    auto throughOutsideTools = [&](const std::string& bdf) {
        const std::string command = "bdftopcf -o back.pcf " + bdf + " && pcf2bdf -o back.bdf back.pcf";
        EXPECT_EQ(std::system((command + " >tools.txt 2>&1").c_str()), 0) << "outside tools refuse " << bdf;
        return Load("back.bdf");
    };
    const fonts::Font want = throughOutsideTools("original.bdf");
    const long a = fonts::GlyphForCharacter(want, U'A');  // by its Latin-1 code
    ASSERT_GE(a, 0);
    for (const char* saved : {"edited.bdf", "frompcf.bdf"}) {
        const fonts::Font got = throughOutsideTools(saved);
        ASSERT_EQ(got.glyphCount(), want.glyphCount()) << saved;
        ASSERT_EQ(got.codes, want.codes) << saved;
        for (size_t g = 0; g < want.glyphCount(); ++g)
            for (int y = 0; y < want.height; ++y)
                for (int x = 0; x < want.width; ++x) {
                    const bool changed = size_t(a) == g && x == 0 && y == 0;
                    ASSERT_EQ(got.pixel(g, x, y), want.pixel(g, x, y) != changed)
                        << saved << ": glyph " << g << " at " << x << "," << y;
                }
    }
}

// Tab goes to the sample line, Enter types it, Enter keeps it: the last
// picture of the run shows what was typed, in the ROM 8 x 16 font.
TEST_F(ProgramTest, ASampleLineTypedByKeyScriptStaysOnTheScreen) {
    ASSERT_EQ(program("--headless --keys 'enter tab enter H i x backspace enter esc esc end enter' --snapshots shots"),
              0)
        << output;
    std::string last;
    for (const auto& entry : std::filesystem::directory_iterator("shots"))
        if (entry.path().string().ends_with("-exit.png")) last = entry.path().string();
    ASSERT_NE(last, "") << "no picture of the end";
    golden::IndexedImage picture;
    std::string error;
    ASSERT_TRUE(golden::ReadIndexedPng(last, picture, error)) << error;
    fonts::Font rom = fonts::MakeBlankFont(8, 16, 256, fonts::FontFormat::Raw);
    rom.bits = m->bios.romFont(16).glyphs;
    EXPECT_EQ(SampleDifference(picture.pixels, picture.width, LayoutFor(480, 8, 16, 256), rom, {'H', 'i'}), "");
}

TEST_F(ProgramTest, HelpNamesTheKeysAndTheFile) {
    ASSERT_EQ(program("--help"), 0);
    for (const char* text :
         {"[FILE]", "Ctrl+Z", "Alt+M", "--mode N", "--rom-font14", "FILE is the font to open", "FIRST-LAST", "Save As",
          "baseline", "glyph 32", "sample line", "Alt+B", "Shift+press", "romWxH.psf"})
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
