// dorven-fonted by key scripts with the pointer's steps, headless as a user
// runs it, the saved file against the font changed here by hand: a press
// selects and a second edits, a drag paints, the menu bar and the message
// box's answers run where pressed, the wheel and the arrows go across pages,
// a ROM font is offered a name, and runs of glyphs change and undo whole.
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "fonts/rom_font.hpp"
#include "glyph_editing/character_rows.hpp"
#include "platform/bios.hpp"
#include "programs/editor_keys/editor_keys.hpp"
#include "programs/fonted/editor.hpp"
#include "programs/fonted/glyph_rows.hpp"
#include "tests/programs/fonted/editor_fixture.hpp"

#ifdef DORVEN_FONTED_PROGRAM  // built with the front ends
namespace dorven::fonted::testing {
namespace {

// The screen of mode 12 for a font of 8 x 16, one page or two of 256.
const EditorLayout kLayout = LayoutFor(480, 8, 16, 256);

std::string Point(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
// The middle of the table's glyph in place `slot` of the page.
std::string Glyph(int slot) {
    return Point(kLayout.tableX + kLayout.pitchX * (slot % kLayout.columns) + 4,
                 kLayout.tableY + kLayout.pitchY * (slot / kLayout.columns) + 8);
}
std::string Cell(int row, int column) {
    return Point(kLayout.gridX + kLayout.cellWidth * column + kLayout.cellWidth / 2,
                 kLayout.gridY + kLayout.cellHeight * row + kLayout.cellHeight / 2);
}
std::string Item(const char* name) {
    const HitBox b = MenuBarItemBox(kLayout.menuY, name);
    return Point((b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2);
}
// The middle of `part` of the message box's line `line` (0 to 2) reading `text`.
std::string Answer(int line, const std::string& text, const std::string& part) {
    const size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    return Point(kLayout.messageX + 8 * int(at) + 8, kLayout.boxY + 1 + 14 * line + 7);
}

const std::string kQuitQuestion = "Y = Save Them    N = Drop Them    Esc = Back";
// From the table: the menu, Save, its notice, Quit.
const std::string kSaveAndQuit = " esc click:" + Item("Save") + " space click:" + Item("Quit");

class PointerTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        original = PatternFont(8, 16, 512);
        // A blank space, as the console wants it: the saved notice is one line.
        std::fill(original.glyph(32).begin(), original.glyph(32).end(), uint8_t(0));
        original.psf.version = 2;
        Save("font.psf", original);
        original = Load("font.psf");
    }
    // Runs the program headless on `file` with the key script; its exit code.
    int program(const std::string& keys, const std::string& file = "font.psf", int mode = 12) {
        return shell(std::string(DORVEN_FONTED_PROGRAM) + " --headless --mode " + std::to_string(mode) + " --keys '" +
                     keys + "' " + file);
    }
    // The original font with `command` applied to each of `glyphs`.
    fonts::Font changed(std::initializer_list<size_t> glyphs, const editor_keys::EditCommand& command) const {
        fonts::Font f = original;
        for (size_t g : glyphs) apply(f, g, command);
        return f;
    }
    static void apply(fonts::Font& f, size_t glyph, const editor_keys::EditCommand& command) {
        glyph_editing::CharacterRows rows = RowsOfGlyph(f, glyph);
        editor_keys::ApplyEdit(rows, command, {});
        const std::vector<uint8_t> bytes = GlyphBytesWithRows(f, glyph, rows);
        std::copy(bytes.begin(), bytes.end(), f.glyph(glyph).begin());
    }
    static editor_keys::EditCommand Invert() { return editor_keys::WholeGlyphCommandForKey(platform::AltKey('i')); }

    fonts::Font original;
};

struct SelectCase {
    const char* name;
    std::string keys;  // from the menu; the glyphs edited are inverted
    std::vector<size_t> inverted;
};

class PointerSelectTest : public PointerTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(PointerSelectTest, APressSelectsAndASecondEdits) {
    ASSERT_EQ(program(GetParam().keys + kSaveAndQuit), 0) << output;
    fonts::Font want = original;
    for (size_t g : GetParam().inverted) apply(want, g, Invert());
    EXPECT_TRUE(Load("font.psf") == want) << output;
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PointerSelectTest,
    ::testing::Values(
        // From the menu a press on a glyph goes to the table and selects it;
        // the second press on it edits it.
        SelectCase{"a_second_press_edits", "click:" + Glyph(65) + " click:" + Glyph(65) + " alt+i enter", {65}},
        SelectCase{"a_double_click_edits", "click:" + Item("Edit") + " dclick:" + Glyph(66) + " alt+i enter", {66}},
        // The menu's press on the glyph selected only selects: Enter edits.
        // A double click on the glyph already selected: its first press
        // edits, its second, on the glyph being edited, goes on editing.
        SelectCase{"a_double_click_on_the_selected_glyph_edits",
                   "click:" + Glyph(65) + " dclick:" + Glyph(65) + " alt+i enter",
                   {65}},
        // A press on the grid's frame, or between it and the cells, is no
        // press outside: the glyph stays in the grid.
        SelectCase{
            "a_press_on_the_grids_frame_stays",
            "click:" + Glyph(65) + " click:" + Glyph(65) + " click:" + Point(kLayout.gridX - 3, kLayout.gridY + 20) +
                " click:" + Point(kLayout.gridX + 8 * kLayout.cellWidth + 1, kLayout.gridY + 20) + " alt+i enter",
            {65}},
        SelectCase{"the_first_press_only_selects", "click:" + Glyph(0) + " enter alt+i enter", {0}},
        // A press outside the grid keeps the glyph (as Enter) and selects
        // the glyph pressed; Alt+I in the table without a run is nothing.
        SelectCase{
            "a_press_outside_keeps_and_selects",
            "click:" + Glyph(65) + " click:" + Glyph(65) + " alt+i click:" + Glyph(80) + " alt+i enter alt+i enter",
            {65, 80}},
        // The menu bar pressed on the grid keeps the glyph and runs the item.
        // A press on the sample line types it: A is text there, not a jump
        // to glyph 65; one on a glyph keeps the text and selects that glyph.
        SelectCase{"a_press_types_the_sample_line",
                   "click:" + Point(kLayout.sampleX + 20, kLayout.sampleY + 4) + " A enter tab enter alt+i enter",
                   {0}},
        SelectCase{"a_press_leaves_the_sample_line",
                   "click:" + Point(kLayout.sampleX + 20, kLayout.sampleY + 4) + " H i click:" + Glyph(70) +
                       " enter alt+i enter",
                   {70}},
        SelectCase{"the_menu_bar_from_the_grid",
                   "click:" + Glyph(7) + " click:" + Glyph(7) + " alt+i click:" + Item("Save") + " space enter",
                   {7}}),
    [](const auto& info) { return std::string(info.param.name); });

// Strokes on glyph 0 of a blank font, begun by a press on the grid from the
// table: along row 0 and down column 7 (the pointer jumping from end to end
// of each: the cells between are painted too), one begun on a set pixel
// that clears, one that leaves the grid, one undone whole by one Ctrl+Z,
// and a diagonal.
TEST_F(PointerTest, ADragPaintsEveryCellOnTheWayWithTheFirstCellsNewValue) {
    Save("blank.psf", fonts::MakeBlankFont(8, 16, 256, fonts::FontFormat::Psf2));
    const fonts::Font blank = Load("blank.psf");
    const std::string outside =
        std::to_string(kLayout.tableX + 200) + "," + std::to_string(kLayout.gridY + kLayout.cellHeight * 7 + 3);
    const std::string keys = "enter press:" + Cell(0, 0) + " move:" + Cell(0, 7) + " move:" + Cell(5, 7) +
                             " release:" + Cell(5, 7) + " press:" + Cell(0, 2) + " move:" + Cell(0, 5) +
                             " release:" + Cell(0, 5) + " press:" + Cell(7, 0) + " release:" + outside +
                             " drag:" + Cell(9, 0) + "-" + Cell(9, 7) + " ctrl+z press:" + Cell(10, 0) +
                             " move:" + Cell(13, 7) + " release:" + Cell(13, 7) + " enter" + kSaveAndQuit;
    ASSERT_EQ(program(keys, "blank.psf"), 0) << output;
    fonts::Font want = blank;
    const uint8_t rows[16] = {0xC3, 0x01, 0x01, 0x01, 0x01, 0x01, 0, 0xFF, 0, 0, 0xC0, 0x30, 0x0C, 0x03, 0, 0};
    std::copy(rows, rows + 16, want.glyph(0).begin());
    const fonts::Font got = Load("blank.psf");
    EXPECT_TRUE(got == want) << output;
    for (int r = 0; r < 16; ++r) EXPECT_EQ(int(got.glyph(0)[size_t(r)]), int(rows[r])) << "row " << r;
}

struct AnswerCase {
    const char* name;
    std::string answer;  // after Quit with a change made
    bool saved;
};

class PointerAnswerTest : public PointerTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PointerAnswerTest, TheQuestionsAnswersArePressed) {
    const std::string keys = "enter enter alt+i enter esc click:" + Item("Quit") + " " + GetParam().answer;
    ASSERT_EQ(program(keys), 0) << output;
    EXPECT_EQ(Load("font.psf") == original, !GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Answers, PointerAnswerTest,
                         ::testing::Values(AnswerCase{"Y_saves", "click:" + Answer(1, kQuitQuestion, "Y = ") + " space",
                                                      true},
                                           AnswerCase{"N_drops", "click:" + Answer(1, kQuitQuestion, "N = "), false},
                                           // Esc goes back to the menu; a press beside the answers is none.
                                           AnswerCase{"Esc_goes_back",
                                                      "click:" + Answer(1, kQuitQuestion, "    N") + " click:" +
                                                          Answer(1, kQuitQuestion, "Esc = ") + " end enter n",
                                                      false}),
                         [](const auto& info) { return std::string(info.param.name); });

// System's 1 / 2 / 3 and Save As's PSF1 / PSF2 pressed: the 8 x 8 ROM font
// saved under the name offered for it, as PSF2, by Enter and presses only.
TEST_F(PointerTest, TheRomChoiceAndThePsfVersionArePressed) {
    const std::string system = "1 = 8 x 8    2 = 8 x 14    3 = 8 x 16    Esc = Back";
    const std::string version = "1 = PSF1    2 = PSF2    Esc = Back";
    const std::string keys = "click:" + Item("System") + " click:" + Answer(1, system, "1 = ") +
                             " click:" + Item("Save") + " enter click:" + Answer(1, version, "2 = ") +
                             " space click:" + Item("Quit");
    ASSERT_EQ(program(keys, ""), 0) << output;
    const fonts::Font saved = Load("rom8x8.psf");
    EXPECT_EQ(saved.origin, fonts::FontFormat::Psf2);
    EXPECT_EQ(saved.height, 8);
    platform::Machine machine;
    EXPECT_EQ(saved.bits, machine.bios.romFont(8).glyphs);
}

struct PageCase {
    const char* name;
    std::string keys;  // in the table, from glyph 0 of 512
    size_t glyph;      // the one selected then
};

class PointerPageTest : public PointerTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PointerPageTest, TheWheelAndTheArrowsGoAcrossPages) {
    ASSERT_EQ(program("enter " + GetParam().keys + " enter alt+i enter" + kSaveAndQuit), 0) << output;
    EXPECT_TRUE(Load("font.psf") == changed({GetParam().glyph}, Invert())) << output;
}

INSTANTIATE_TEST_SUITE_P(Pages, PointerPageTest,
                         ::testing::Values(PageCase{"wheel_down", "wheel:down", 256},
                                           PageCase{"wheel_down_twice", "wheel:down wheel:down", 0},
                                           PageCase{"wheel_up_from_the_second", "pgdn right wheel:up", 1},
                                           PageCase{"right_from_255", "down*7 right*31 right", 256},
                                           PageCase{"down_from_the_last_row", "down*8", 256},
                                           PageCase{"left_from_256", "pgdn left", 255},
                                           // Past the font's ends the arrows wrap, as they did on one page.
                                           PageCase{"right_from_511", "pgdn down*7 right*31 right", 0},
                                           PageCase{"left_from_0", "left", 511}, PageCase{"up_from_0", "up", 480}),
                         [](const auto& info) { return std::string(info.param.name); });

// From the menu the wheel goes to the table and turns its page, as a
// press on a glyph goes there and selects it.
TEST_F(PointerTest, TheWheelOnTheMenuTurnsTheTablesPage) {
    ASSERT_EQ(program("wheel:down enter alt+i enter" + kSaveAndQuit), 0) << output;
    EXPECT_TRUE(Load("font.psf") == changed({256}, Invert())) << output;
}

// A page taller than the screen (16 x 32: 8 of its 16 rows shown): the
// wheel goes by the rows shown, across pages, so the pointer reaches them all.
TEST_F(PointerTest, TheWheelGoesByTheRowsShownWhereAPageDoesNotFit) {
    fonts::Font big = PatternFont(16, 32, 512);
    big.psf.version = 2;
    Save("big.psf", big);
    big = Load("big.psf");
    const struct {
        std::string wheel;
        size_t glyph;
    } cases[] = {{"wheel:down", 128}, {"wheel:down wheel:down", 256}, {"wheel:up", 384}};
    for (const auto& c : cases) {
        Save("big.psf", big);
        ASSERT_EQ(program("enter " + c.wheel + " enter alt+i enter" + kSaveAndQuit, "big.psf"), 0) << output;
        fonts::Font want = big;
        apply(want, c.glyph, Invert());
        EXPECT_TRUE(Load("big.psf") == want) << c.wheel;
    }
}

struct RomNameCase {
    const char* name;
    int mode;
    std::string typed;  // at the prompt of Save, which offers the name
    std::string file;
    int height;
};

class RomNameTest : public PointerTest, public ::testing::WithParamInterface<RomNameCase> {};

// Enter takes the name offered; Backspace edits it; a character typed
// replaces it (the other tests type whole names).
TEST_P(RomNameTest, SaveOfARomFontOffersANameOfItsSize) {
    const RomNameCase& c = GetParam();
    const bool psf = c.file.ends_with(".psf");
    ASSERT_EQ(
        program("right right right enter " + c.typed + " enter " + (psf ? "1 " : "") + "space end enter", "", c.mode),
        0)
        << output;
    platform::Machine machine;
    const codepage::RomFont& rom = machine.bios.romFont(c.height);
    if (psf) {
        const fonts::Font saved = Load(c.file);
        EXPECT_EQ(saved.origin, fonts::FontFormat::Psf1);
        EXPECT_EQ(saved.bits, rom.glyphs);
    } else {
        codepage::RomFont read;
        std::string error;
        ASSERT_TRUE(fonts::LoadRomFont(c.file, c.height, read, error)) << error;
        EXPECT_EQ(read.glyphs, rom.glyphs);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, RomNameTest,
                         ::testing::Values(RomNameCase{"m12", 12, "", "rom8x16.psf", 16},
                                           RomNameCase{"m9", 9, "", "rom8x14.psf", 14},
                                           RomNameCase{"edited", 12, "backspace*3 f 1 6", "rom8x16.f16", 16},
                                           RomNameCase{"replaced", 12, "m y period f 1 6", "my.f16", 16}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RangeCase {
    const char* key;  // the whole-glyph key
    editor_keys::EditCommand command;
};

class RangeTest : public PointerTest, public ::testing::WithParamInterface<RangeCase> {};

// Glyphs 3 to 39 by Shift with the arrows: the key changes all of them;
// one Ctrl+Z takes all back, Ctrl+Y makes them again.
TEST_P(RangeTest, AWholeGlyphKeyChangesTheRunAndOneUndoTakesItBack) {
    std::vector<size_t> run;
    for (size_t g = 3; g <= 39; ++g) run.push_back(g);
    const std::string select = "enter right*3 shift+right*4 shift+down ";
    for (const std::string after : {"", " ctrl+z", " ctrl+z ctrl+y"}) {
        Save("font.psf", original);
        ASSERT_EQ(program(select + GetParam().key + after + " esc" + kSaveAndQuit), 0) << output;
        fonts::Font want = original;
        if (after != " ctrl+z")
            for (size_t g : run) apply(want, g, GetParam().command);
        EXPECT_TRUE(Load("font.psf") == want) << GetParam().key << after;
    }
}

editor_keys::EditCommand Whole(char letter) { return editor_keys::WholeGlyphCommandForKey(platform::AltKey(letter)); }

INSTANTIATE_TEST_SUITE_P(Keys, RangeTest,
                         ::testing::Values(RangeCase{"alt+u", Whole('u')}, RangeCase{"alt+d", Whole('d')},
                                           RangeCase{"alt+l", Whole('l')}, RangeCase{"alt+r", Whole('r')},
                                           RangeCase{"alt+f", Whole('f')}, RangeCase{"alt+m", Whole('m')},
                                           RangeCase{"alt+i", Whole('i')}, RangeCase{"alt+c", Whole('c')},
                                           RangeCase{"alt+s", Whole('s')}, RangeCase{"alt+b", Whole('b')}),
                         [](const auto& info) { return std::string(info.param.key).substr(4); });

// Other ways to a run: a press and a Shift+press, Shift+Right across the
// page's end; and what ends one: a move without Shift, Esc.
TEST_F(PointerTest, RunsByShiftPressAcrossPagesAndTheirEnds) {
    struct Case {
        std::string keys;
        size_t from, to;  // the glyphs inverted
    };
    const Case cases[] = {
        {"click:" + Glyph(3) + " shift+click:" + Glyph(40) + " alt+i", 3, 40},
        {"click:" + Glyph(40) + " shift+click:" + Glyph(3) + " alt+i", 3, 40},
        {"down*7 right*26 shift+right*10 alt+i", 250, 260},
        {"shift+right*3 right alt+i", 1, 0},                  // the run ended: nothing inverted
        {"shift+right*3 esc alt+i enter alt+i enter", 3, 3},  // Esc ended it; Enter edits glyph 3
        {"alt+i", 1, 0},                                      // no run: Alt+I in the table is nothing
        // The wheel with Shift stretches the run a page on; without, it ends
        // it, whatever Shift the press before had.
        {"click:" + Glyph(3) + " shift+click:" + Glyph(5) + " shift+wheel:down alt+i", 3, 261},
        {"click:" + Glyph(3) + " shift+click:" + Glyph(5) + " wheel:down alt+i", 1, 0},
    };
    for (const Case& c : cases) {
        Save("font.psf", original);
        ASSERT_EQ(program("enter " + c.keys + kSaveAndQuit), 0) << output;
        fonts::Font want = original;
        for (size_t g = c.from; g <= c.to; ++g) apply(want, g, Invert());
        EXPECT_TRUE(Load("font.psf") == want) << c.keys;
    }
}

}  // namespace
}  // namespace dorven::fonted::testing
#endif
