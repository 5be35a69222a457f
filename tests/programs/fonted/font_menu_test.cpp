// The Font menu through dorven-fonted itself, headless with a key script:
// glyphs added and removed, the cell resized, every glyph shifted, Unicode
// values set; the saved file against the font changed here by hand, and
// read back by outside readers (kbd's psfgettable; bdftopcf and pcf2bdf;
// FontForge). In the editor on its machine: each change is one step of the
// undo history, and what a format cannot hold is refused with the reason.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "fonts/bdf_common.hpp"
#include "fonts/font_baseline.hpp"
#include "tests/programs/fonted/editor_fixture.hpp"

namespace dorven::fonted::testing {
namespace {

namespace fs = std::filesystem;

// The Font menu's item in a key script, from wherever the bar is.
const std::string kFontItem = "home right right right right right enter ";

// Each glyph's ink by code: (column, rows above the baseline) of every
// pixel set, so that fonts whose cells lie differently against the baseline
// (as FontForge writes them) compare.
using Ink = std::map<int32_t, std::set<std::pair<int64_t, int64_t>>>;
Ink InkByCode(const fonts::Font& f) {
    int64_t cell[4] = {f.width, f.height, 0, 0};
    fonts::bdf::HeaderCell(f.bdf.lines, cell);
    const int baseline = std::max(0, fonts::BaselineRow(f));
    Ink ink;
    for (size_t g = 0; g < f.glyphCount(); ++g) {
        if (f.code(g) < 0) continue;
        auto& set = ink[f.code(g)];
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x)
                if (f.pixel(g, x, y)) set.insert({cell[2] + x, baseline - y});
    }
    return ink;
}

// A pattern font whose glyph 32 is blank, as the console wants it (the
// notice on saving stays one page), and glyph 35 too, which is glyph 32
// once three glyphs before it are gone.
fonts::Font ConsoleFont(fonts::FontFormat origin) {
    fonts::Font f = PatternFont(8, 16, 256);
    for (size_t g : {32, 35}) std::fill(f.glyph(g).begin(), f.glyph(g).end(), uint8_t(0));
    f.origin = origin;
    f.psf.version = origin == fonts::FontFormat::Psf1 ? 1 : 2;
    return f;
}

using FontMenuProgram = EditorFixture;

#ifdef DORVEN_FONTED_PROGRAM  // built with the front ends
// A PSF2 font without a table: three glyphs added, glyphs 10 to 12
// removed, the cell made 10 x 18 at the bottom, every glyph shifted right,
// and glyph 65 given two Unicode values; saved. The file is the font
// changed by hand, and kbd reads its new table.
TEST_F(FontMenuProgram, EveryChangeOfAPsfFontIsSavedAsMadeByHand) {
    const fonts::Font font = ConsoleFont(fonts::FontFormat::Psf2);
    Save("font.psf", font);
    const std::string keys = kFontItem + "1 3 enter " +                          // add 3
                             kFontItem + "2 backspace*3 1 0 minus 1 2 enter " +  // remove 10-12
                             kFontItem + "3 1 0 x 1 8 enter b " +                // 10 x 18 at the bottom
                             kFontItem + "4 r " +                                // shift right
                             "home enter A esc " +                               // select glyph 65
                             kFontItem + "5 U plus 0 0 C 4 space A enter " +     // its values
                             "home right right right enter space end enter";     // save, quit
    ASSERT_EQ(shell(std::string(DORVEN_FONTED_PROGRAM) + " --headless --keys '" + keys + "' font.psf"), 0) << output;

    fonts::Font want = fonts::MakeBlankFont(10, 18, 256, fonts::FontFormat::Psf2);
    for (size_t g = 0; g < 253; ++g) {
        const size_t from = g < 10 ? g : g + 3;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 8; ++x) want.setPixel(g, x + 1, y + 2, font.pixel(from, x, y));
    }
    const fonts::Font got = Load("font.psf");
    ASSERT_EQ(got.width, 10);
    ASSERT_EQ(got.height, 18);
    ASSERT_EQ(got.glyphCount(), 256u);
    for (size_t g = 0; g < 256; ++g)
        for (int y = 0; y < 18; ++y)
            for (int x = 0; x < 10; ++x)
                ASSERT_EQ(got.pixel(g, x, y), want.pixel(g, x, y)) << g << " " << x << "," << y;
    ASSERT_TRUE(got.hasUnicodeTable);
    EXPECT_EQ(got.unicode[65].values, (std::vector<char32_t>{0xC4, U'A'}));
    for (size_t g = 0; g < 256; ++g) {
        EXPECT_TRUE(g == 65 || got.unicode[g].values.empty()) << g;
    }

    ASSERT_EQ(shell("psfgettable font.psf table.txt"), 0) << "no psfgettable (./dev test installs kbd)";
    std::ifstream in("table.txt");
    std::stringstream table;
    table << in.rdbuf();
    EXPECT_NE(table.str().find("\n0x041\tU+00c4 U+0041\n"), std::string::npos) << table.str();
    EXPECT_NE(table.str().find("\n0x042\t\n"), std::string::npos) << table.str();
}

// An X font from xfonts-base as pcf2bdf writes it (ISO10646, glyphs in
// their ink boxes, 5 x 8 with one row below the baseline): its cell made
// 6 x 10 on the baseline, two glyphs added, the first of them given U+E000,
// glyph 0 removed; saved as BDF. bdftopcf takes the file, and what pcf2bdf
// and FontForge read from it is the font changed by hand.
TEST_F(FontMenuProgram, AResizedBdfFontIsReadByOutsideToolsAsMadeByHand) {
    const std::string pcf = "/usr/share/fonts/X11/misc/5x8.pcf.gz";
    ASSERT_TRUE(fs::exists(pcf)) << "no xfonts-base (./dev test installs it)";
    ASSERT_EQ(shell("pcf2bdf -o font.bdf " + pcf), 0) << "no pcf2bdf (./dev test installs it)";
    const fonts::Font font = Load("font.bdf");
    ASSERT_EQ(font.width, 5);
    ASSERT_EQ(fonts::BaselineRow(font), 7);
    const size_t n = font.glyphCount();
    const std::string keys = kFontItem + "3 6 x 1 0 enter l " +               // 6 x 10 on the baseline
                             kFontItem + "1 2 enter " +                       // add 2, the first selected
                             kFontItem + "5 U plus E 0 0 0 enter " +          // U+E000
                             kFontItem + "2 backspace*4 0 enter " +           // remove glyph 0
                             "home right right right enter space end enter";  // save, quit
    ASSERT_EQ(shell(std::string(DORVEN_FONTED_PROGRAM) + " --headless --keys '" + keys + "' font.bdf"), 0) << output;

    // By hand: every glyph's ink where it was against the baseline, glyph
    // 0 gone, a blank glyph of U+E000 and one of no code at the end.
    Ink want = InkByCode(font);
    want.erase(font.code(0));
    ASSERT_EQ(want.count(0xE000), 0u);
    want[0xE000] = {};
    const fonts::Font saved = Load("font.bdf");
    EXPECT_EQ(saved.width, 6);
    EXPECT_EQ(saved.height, 10);
    EXPECT_EQ(fonts::BaselineRow(saved), 9);  // round(10 * 7 / 8) rows above it
    ASSERT_EQ(saved.glyphCount(), n + 1);
    EXPECT_EQ(saved.code(n), -1);
    EXPECT_EQ(saved.find(0xE000), long(n - 1));
    EXPECT_TRUE(InkByCode(saved) == want);

    ASSERT_EQ(shell("bdftopcf -o back.pcf font.bdf && pcf2bdf -o back.bdf back.pcf"), 0) << output;
    const fonts::Font back = Load("back.bdf");
    EXPECT_EQ(back.width, 6);
    EXPECT_EQ(back.height, 10);
    EXPECT_TRUE(InkByCode(back) == want);

    ASSERT_EQ(shell("/usr/bin/python3 -c \"import fontforge, sys; fontforge.open(sys.argv[1]).generate(sys.argv[2], "
                    "bitmap_type='bdf')\" font.bdf ff."),
              0)
        << "FontForge's Python (python3-fontforge) is needed: " << output;
    // It finds the pixel size, the name and the cell in agreement.
    EXPECT_EQ(output.find("do not match"), std::string::npos) << output;
    std::string fromFontForge;
    for (const auto& e : fs::directory_iterator("."))
        if (e.path().filename().string().rfind("ff-", 0) == 0) fromFontForge = e.path().string();
    ASSERT_FALSE(fromFontForge.empty());
    const fonts::Font ff = Load(fromFontForge);
    // FontForge files the glyph of no code under a code of its own: the
    // one blank glyph more.
    Ink ffInk = InkByCode(ff);
    size_t spare = 0;
    for (auto at = ffInk.begin(); at != ffInk.end();)
        if (!want.count(at->first) && at->second.empty())
            at = ffInk.erase(at), ++spare;
        else
            ++at;
    EXPECT_EQ(spare, 1u);
    EXPECT_TRUE(ffInk == want);
}
#endif

// In the editor on its machine: Ctrl+Z in the table takes back one whole
// change at a time, Ctrl+Y makes it again, among the glyph edits; a font
// taken back and forth to what was saved has nothing left to save.
TEST_F(FontMenuProgram, EachChangeIsOneStepOfTheUndoHistory) {
    const fonts::Font font = ConsoleFont(fonts::FontFormat::Psf2);
    Save("font.psf", font);
    const Keys resize = Join({kFont, {Ch('3')}, Typed("12x20"), {kEnter, Ch('t')}});
    const Keys add = Join({kFont, {Ch('1')}, Typed("4"), {kEnter}});
    const Keys unicode = Join({kFont, {Ch('5')}, Typed("U+0041"), {kEnter}});
    // Resize, add, a pixel of glyph 0 swapped, values; then undo the
    // values, the pixel and the add, and redo the add: 12 x 20, 260 glyphs.
    run(Join({resize,
              add,
              kEdit,
              {kEnter, kSpace, kEnter, kEsc},
              unicode,
              kEdit,
              {kCtrlZ, kCtrlZ, kCtrlZ, kCtrlY, kEsc},
              kSaveAs,
              Typed("once.psf"),
              {kEnter, kSpace},
              // Back to 8 x 16 and forth again: as saved, so Quit asks nothing.
              kEdit,
              {kCtrlZ, kCtrlZ, kCtrlY, kCtrlY, kEsc},
              kQuit}),
        "font.psf");
    const fonts::Font once = Load("once.psf");
    EXPECT_EQ(once.width, 12);
    EXPECT_EQ(once.height, 20);
    EXPECT_EQ(once.glyphCount(), 260u);
    EXPECT_FALSE(once.hasUnicodeTable);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(once.pixel(0, x, y), x < 8 && y < 16 && font.pixel(0, x, y)) << x << "," << y;
    EXPECT_EQ(errors.str(), "");
}

// A value typed as the character itself: Ä is 8Eh on the keyboard of code
// page 437, U+00C4 in the table.
TEST_F(FontMenuProgram, AValueTypedAsTheCharacterIsItsUnicodeValue) {
    Save("font.psf", ConsoleFont(fonts::FontFormat::Psf2));
    run(Join({kEdit, {Ch('B'), kEsc}, kFont, {Ch('5'), Ch(char(0x8E)), kEnter}, kSave, {kSpace}, kQuit}), "font.psf");
    const fonts::Font got = Load("font.psf");
    ASSERT_TRUE(got.hasUnicodeTable);
    EXPECT_EQ(got.unicode[66].values, (std::vector<char32_t>{0xC4}));
}

// The grid holds the glyph at the cell's size: there Ctrl+Z leaves a change
// of the cell alone (and says so), the table takes it back.
TEST_F(FontMenuProgram, TheGridLeavesAWholeFontStepToTheTable) {
    Save("font.psf", ConsoleFont(fonts::FontFormat::Psf2));
    const Keys resize = Join({kFont, {Ch('3')}, Typed("10x16"), {kEnter}});
    run(Join({resize,
              kEdit,
              {kEnter, kCtrlZ, kEnter, kEsc},
              kSave,
              {kSpace},
              kEdit,
              {kCtrlZ, kEsc},
              kSaveAs,
              Typed("back.psf"),
              {kEnter, Ch('2'), kSpace},  // PSF2
              kQuit}),
        "font.psf");
    EXPECT_EQ(Load("font.psf").width, 10);
    EXPECT_EQ(Load("back.psf").width, 8);
}

// What the format cannot hold is refused, saying why, and nothing changes:
// a PSF1 font of 256 glyphs takes 256 more, not 3, and stays 8 wide.
TEST_F(FontMenuProgram, WhatTheFormatCannotHoldIsRefused) {
    Save("font.psf", ConsoleFont(fonts::FontFormat::Psf1));
    run(Join({kFont,
              {Ch('1')},
              Typed("3"),
              {kEnter, kSpace},
              kFont,
              {Ch('3')},
              Typed("9x16"),
              {kEnter, kSpace},
              kFont,
              {Ch('1')},
              Typed("256"),
              {kEnter},
              kSave,
              {kSpace},
              kQuit}),
        "font.psf");
    const fonts::Font got = Load("font.psf");
    EXPECT_EQ(got.origin, fonts::FontFormat::Psf1);
    EXPECT_EQ(got.glyphCount(), 512u);
    EXPECT_EQ(got.width, 8);
    EXPECT_NE(errors.str().find("a PSF1 font has 256 or 512 glyphs, not 259"), std::string::npos) << errors.str();
    EXPECT_NE(errors.str().find("8 pixels wide"), std::string::npos) << errors.str();
}

}  // namespace
}  // namespace dorven::fonted::testing
