// The font editor demo driven by scripted keys, checked in the demo font's
// bytes and on the screen. A run that stops while the editor still waits
// (the script used up) shows the screen at that moment.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "programs/demo/furniture.hpp"
#include "programs/demo/screens/screens.hpp"
#include "tests/programs/demo/demo_font_fixture.hpp"

namespace dorven::demo::testing {
namespace {

const Key kTab = BiosKey(platform::kKeyTab);
const Key kDown = BiosKey(platform::kKeyDown);
const Key kRight = BiosKey(platform::kKeyRight);
const Key kInsert = BiosKey(platform::kKeyInsert);
const Key kDelete = BiosKey(platform::kKeyDelete);
const Key kHome = BiosKey(platform::kKeyHome);
const Key kEnd = BiosKey(platform::kKeyEnd);
Key Alt(char letter) { return BiosKey(platform::AltKey(letter)); }
std::vector<Key> Times(int n, Key k) { return std::vector<Key>(size_t(n), k); }

using Keys = std::vector<Key>;
using Rows = std::array<uint8_t, 14>;

Keys Join(std::initializer_list<Keys> parts) {
    Keys all;
    for (const Keys& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

const Keys kQuit = {kLeft, kEnter};  // from the menu: Left on Edit marks Quit

class FontEditorTest : public DemoFontFixture {
protected:
    void SetUp() override {
        startWithFont(9);
        DrawScreenFrame(d);
    }

    // The whole screen, ending with Quit.
    void run(const Keys& keys) {
        console.keys.assign(keys.begin(), keys.end());
        FontEditorDemo(d);
        ASSERT_TRUE(console.keys.empty()) << console.keys.size() << " keys left";
    }
    // Stops where the keys run out, the editor still waiting.
    void runUntilKeysEnd(const Keys& keys) {
        console.keys.assign(keys.begin(), keys.end());
        EXPECT_THROW(FontEditorDemo(d), KeysUsedUp);
    }

    static int tableX(int code) { return 16 * (code % 32) + 104; }
    static int tableY(int code) { return 19 * (code / 32) + 140; }

    void expectRomText(const std::string& text, int x, int y, int fg, int bg) {
        for (size_t i = 0; i < text.size(); ++i) expectGlyph(14, uint8_t(text[i]), x + 8 * int(i), y, fg, bg);
    }
    void expectPrintAt(const std::string& text, int row, int column, int fg, int bg) {
        expectRomText(text, 8 * (column - 1), 14 * (row - 1), fg, bg);
    }
    // The outline of the box around a table cell is all `colour`.
    void expectBox(int code, int colour) {
        const int x = tableX(code) - 4, y = tableY(code) - 2;
        for (int i = 0; i <= 16; ++i) {
            ASSERT_EQ(px(x + i, y), colour) << "box of " << code;
            ASSERT_EQ(px(x + i, y + 16), colour) << "box of " << code;
            ASSERT_EQ(px(x, y + i), colour) << "box of " << code;
            ASSERT_EQ(px(x + 16, y + i), colour) << "box of " << code;
        }
    }
    // Every grid cell shows `rows`: a full block in green where a pixel is
    // on, a small square in white where it is off; `cursor` (if any) in red.
    void expectGrid(const Rows& rows, int cursorRow = -1, int cursorColumn = -1) {
        for (int r = 0; r < 14; ++r)
            for (int c = 0; c < 8; ++c) {
                SCOPED_TRACE(::testing::Message() << "grid cell " << r << "," << c);
                const bool on = (rows[size_t(r)] >> (7 - c)) & 1;
                const bool marked = r == cursorRow && c == cursorColumn;
                expectGlyph(14, on ? 219 : 254, 8 * c + 16, 14 * r + 126, marked ? 4 : on ? 2 : 7, 0);
            }
    }
    void expectLabel(int code) {
        char label[16];
        std::snprintf(label, sizeof label, "CHAR %03d", code);
        expectRomText(label, 16, 102, 2, 0);
    }
    // Which menu item is marked: dark text on a light field.
    void expectMarked(int item) {
        static const char* const texts[] = {"[  Edit  ]", "[  Load  ]", "[ System ]", "[  Save  ]", "[  Quit  ]"};
        for (int i = 1; i <= 5; ++i) {
            SCOPED_TRACE(::testing::Message() << "item " << i);
            const bool on = i == item;
            expectPrintAt(texts[i - 1], 9, 13 * (i - 1) + 14, on ? 0 : 7, on ? 7 : 0);
        }
    }
    void expectMessageBoxEmpty() {
        for (int y = 294; y <= 321; ++y)
            for (int x = 101; x <= 629; ++x) ASSERT_EQ(px(x, y), 0) << x << "," << y;
        EXPECT_EQ(px(100, 293), 2);
        EXPECT_EQ(px(630, 322), 2);
    }
};

TEST_F(FontEditorTest, TheSelectionWrapsAtTheEdgesOfTheTable) {
    struct Case {
        const char* name;
        Keys keys;
        int to;
    };
    const std::vector<Case> cases = {
        {"up on 5", Join({Times(5, kRight), {kUp}}), 229},
        {"left on 0", {kLeft}, 255},
        {"right on 255", {kLeft, kRight}, 0},
        {"down on 250", Join({Times(6, kLeft), {kDown}}), 26},
        {"tab on 31", Join({Times(31, kRight), {kTab}}), 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        runUntilKeysEnd(Join({{kEnter}, c.keys}));
        expectLabel(c.to);
        expectBox(c.to, 3);
        expectGrid(fontRows(c.to));
        if (c.to != 0) expectBox(0, 0);  // the first box was erased
    }
}

TEST_F(FontEditorTest, TheMenuWrapsAndEnterChoosesTheMarkedItem) {
    struct Case {
        const char* name;
        Keys keys;
        int marked;
    };
    const std::vector<Case> cases = {
        {"left on Edit", {kLeft}, 5},
        {"right on Quit", {kLeft, kRight}, 1},
        {"tab on Quit", {kLeft, kTab}, 1},
        {"right three times", Times(3, kRight), 4},
        {"other keys move nothing", {kDown, Char('x'), kSpace}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        runUntilKeysEnd(c.keys);
        expectMarked(c.marked);
    }
    // Enter at once chooses Edit: the selection starts at character 0.
    SetUp();
    runUntilKeysEnd({kEnter});
    expectLabel(0);
    expectBox(0, 3);
    expectPrintAt("Use Arrow Keys To Highlight Character, Press ENTER To Edit", 22, 15, 2, 0);
    expectPrintAt("[  Edit  ]   [  Load  ]   [ System ]   [  Save  ]   [  Quit  ] ", 9, 14, 7, 0);
}

TEST_F(FontEditorTest, OperationsGiveTheirResultsAndTheirIdentities) {
    // Character 65, edited with the cursor moved to (2, 3) first.
    const Keys toCell = {kDown, kDown, kRight, kRight, kRight};
    using Change = std::function<Rows(Rows)>;
    const Change same = [](Rows r) { return r; };
    struct Case {
        const char* name;
        Keys keys;
        Change expected;
    };
    const std::vector<Case> cases = {
        {"space twice", {kSpace, kSpace}, same},
        {"space once",
         {kSpace},
         [](Rows r) {
             r[2] ^= 0x10;
             return r;
         }},
        {"insert",
         {kInsert},
         [](Rows r) {
             r[2] |= 0x10;
             return r;
         }},
        {"delete",
         {kDelete},
         [](Rows r) {
             r[2] &= 0xEF;
             return r;
         }},
        {"eight rolls left", Times(8, Alt('l')), same},
        {"eight rolls right", Times(8, Alt('r')), same},
        {"fourteen rolls up", Times(14, Alt('u')), same},
        {"fourteen rolls down", Times(14, Alt('d')), same},
        {"roll up",
         {Alt('u')},
         [](Rows r) {
             std::rotate(r.begin(), r.begin() + 1, r.end());
             return r;
         }},
        {"roll right",
         {Alt('r')},
         [](Rows r) {
             for (auto& v : r) v = uint8_t(v >> 1 | v << 7);
             return r;
         }},
        {"flip twice", {Alt('f'), Alt('f')}, same},
        {"flip",
         {Alt('f')},
         [](Rows r) {
             std::reverse(r.begin(), r.end());
             return r;
         }},
        {"invert twice", {Alt('i'), Alt('i')}, same},
        {"invert",
         {Alt('i')},
         [](Rows r) {
             for (auto& v : r) v ^= 0xFF;
             return r;
         }},
        {"mirror twice", {Alt('m'), Alt('m')}, same},
        {"set then invert", {Alt('s'), Alt('i')}, [](Rows) { return Rows{}; }},
        {"clear", {Alt('c')}, [](Rows) { return Rows{}; }},
        {"home and end", {kHome, kEnd, kEnd}, same},
        {"other keys", {Char('q'), Extended(0x3B)}, same},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const Rows before = fontRows(65);
        run(Join({{kEnter, kDown, kDown, kRight, kEnter}, toCell, c.keys, {kEnter, kEscape}, kQuit}));
        EXPECT_EQ(fontRows(65), c.expected(before));
        if (c.expected(before) != before) {
            EXPECT_NE(fontRows(65), before);
        }
        // The table shows the character from the font, in colour 7 again.
        SelectDemoFont(d);
        expectCell(fontRows(65), tableX(65), tableY(65), 7, 0);
        for (int code = 0; code < 256; ++code)
            for (int r = 0; r < 14 && code != 65; ++r) ASSERT_EQ(DemoFontRow(d, code, r), testRow(code, r)) << code;
    }
}

TEST_F(FontEditorTest, MirrorTurnsTheLeftmostPixelIntoTheRightmost) {
    for (int r = 0; r < 14; ++r) SetDemoFontRow(d, 0, r, r == 4 ? 0x80 : 0);
    run(Join({{kEnter, kEnter, Alt('m'), kEnter, kEscape}, kQuit}));
    Rows expected{};
    expected[4] = 0x01;
    EXPECT_EQ(fontRows(0), expected);
}

TEST_F(FontEditorTest, EscapeRestoresTheFontTheGridAndTheTableCell) {
    const Rows before = fontRows(65);
    runUntilKeysEnd({kEnter, kDown, kDown, kRight, kEnter, Alt('i'), kDown, kSpace, Alt('r'), Alt('f'), kEscape});
    EXPECT_EQ(fontRows(65), before);
    expectGrid(before);  // redrawn unmarked from the restored font
    expectCell(before, tableX(65), tableY(65), 7, 0);
    expectMessageBoxEmpty();
    expectLabel(65);
    expectBox(65, 3);
}

TEST_F(FontEditorTest, EnterAndTabKeepTheEditsWhileTheyAreShownAtOnce) {
    for (const Key end : {kEnter, kTab}) {
        SetUp();
        const Rows before = fontRows(65);
        Rows inverted = before;
        for (auto& v : inverted) v ^= 0xFF;
        // While editing: the font already holds the change, the table cell
        // shows it in colour 4, the grid shows it with the cursor.
        runUntilKeysEnd({kEnter, kDown, kDown, kRight, kEnter, Alt('i')});
        EXPECT_EQ(fontRows(65), inverted);
        expectCell(inverted, tableX(65), tableY(65), 4, 0);
        expectGrid(inverted, 0, 0);
        expectPrintAt("For Demo of Special Functions --> Alt+[RLUDCSFIM]", 23, 15, 2, 0);

        SetUp();
        runUntilKeysEnd({kEnter, kDown, kDown, kRight, kEnter, Alt('i'), end});
        EXPECT_EQ(fontRows(65), inverted);
        expectGrid(inverted, 0, 0);
        expectCell(inverted, tableX(65), tableY(65), 7, 0);
        expectMessageBoxEmpty();
    }
}

TEST_F(FontEditorTest, ASecondEditStartsAtTheCharacterLastSelected) {
    runUntilKeysEnd({kEnter, kDown, kDown, kRight, kEscape, kEnter});
    expectLabel(65);
    expectBox(65, 3);
    expectGrid(fontRows(65));
    // Leaving the selection erased the label and the grid, and the box.
    SetUp();
    runUntilKeysEnd({kEnter, kDown, kDown, kRight, kEscape});
    for (int y = 102; y <= 331; ++y)
        for (int x = 6; x <= 94; ++x) ASSERT_EQ(px(x, y), 0) << x << "," << y;
    expectBox(65, 0);
    expectMarked(1);
}

TEST_F(FontEditorTest, TheMessagesOfLoadSystemAndSaveStandUntilTheSpaceBar) {
    const char* const features[] = {"Loading Fonts from Disk", "Editing System Fonts", "Saving Current Font to Disk"};
    for (int item = 2; item <= 4; ++item) {
        SCOPED_TRACE(item);
        SetUp();
        runUntilKeysEnd(Join({Times(item - 1, kRight), {kEnter, Char('a'), kEnter, kEscape, kUp, Alt('i')}}));
        expectPrintAt(std::string("DORVEN Font Editor Offers Option of ") + features[item - 2], 22, 15, 2, 0);
        expectPrintAt("Feature Not Available in Demo.  Press SPACE BAR To Continue.", 23, 15, 2, 0);
        SetUp();
        runUntilKeysEnd(Join({Times(item - 1, kRight), {kEnter, Char('a'), kSpace}}));
        expectMessageBoxEmpty();
        expectMarked(1);
    }
}

TEST_F(FontEditorTest, QuitLeavesTheEightLineFontTheFrameAndTheEditsInDataBuffer) {
    run(Join({{kEnter, kEnter, Alt('s'), kEnter, kEscape}, kQuit}));
    EXPECT_TRUE(romFontCurrent(8));
    EXPECT_TRUE(m.adapter.atRest());
    EXPECT_EQ(fontRows(0), (Rows{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    // The grid's frame painted over the demo panel's bottom line: drawn again.
    for (int x = 0; x <= 639; ++x) ASSERT_EQ(px(x, 333), 4) << x;
    // The prompt beside the grid (whose bottom row also covers the prompt
    // panel's top two rows under it, at x 8..87).
    expectRomText("proceed with the next demo screen...", 8 + 8 * 16, 335, 14, 8);
    // Text drawn with the demo font later shows the edit.
    SelectDemoFont(d);
    lib::DCHAR(m, 0, 600, 200, 9, 0, 0, lib::kVideoSegment);
    for (int r = 0; r < 14; ++r)
        for (int c = 0; c < 8; ++c) ASSERT_EQ(px(600 + c, 200 + r), 9);
}

// Mode 8 shows only the top 200 lines; the editor draws below them all the
// same, as the library does not clip, and still ends where it should.
TEST_F(FontEditorTest, RunsInEveryMode) {
    for (int mode : {8, 10, 11, 12}) {
        SCOPED_TRACE(mode);
        startWithFont(mode);
        DrawScreenFrame(d);
        run(Join({{kEnter, kDown, kEnter, Alt('i'), kEnter, kEscape, kRight, kEnter, kSpace}, kQuit}));
        EXPECT_TRUE(romFontCurrent(8));
        EXPECT_EQ(fontRows(32)[0], uint8_t(testRow(32, 0) ^ 0xFF));
    }
}

// The instructions are green by role: colour 2 would be black in the
// monochrome modes.
TEST_F(FontEditorTest, TheInstructionsShowInTheMonochromeModes) {
    for (int mode : {10, 11}) {
        SCOPED_TRACE(mode);
        startWithFont(mode);
        DrawScreenFrame(d);
        runUntilKeysEnd({kEnter});
        expectPrintAt("Use Arrow Keys To Highlight Character, Press ENTER To Edit", 22, 15, 1, 0);
        startWithFont(mode);
        DrawScreenFrame(d);
        runUntilKeysEnd({kEnter, kEnter});
        expectPrintAt("Insert = Block On   Delete = Block Off    Space = Swap Block", 22, 15, 1, 0);
        expectPrintAt("For Demo of Special Functions --> Alt+[RLUDCSFIM]", 23, 15, 1, 0);
    }
}

}  // namespace
}  // namespace dorven::demo::testing
