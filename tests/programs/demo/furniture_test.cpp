// The screen furniture: panels, clearing, prompts, the space-bar wait and the
// information pages with their data blocks.
#include <gtest/gtest.h>

#include <string>

#include "programs/demo/furniture.hpp"
#include "tests/programs/demo/text_demo_fixture.hpp"

namespace dorven::demo::testing {
namespace {

// These tests draw on the machine's screen in mode 9 or 8 and read back what the furniture
// routines left there. Each one begins with startIn, and those that look at pixels then call
// DrawScreenFrame, because clearing, prompts and pages paint into the panels it lays out. Key
// tests script console.keys and judge a wait by the keys that are left. Page tests place the
// host's data read position with RestoreData and then take titles, colours and texts in stored
// order.
class FurnitureTest : public DemoFixture {};

TEST_F(FurnitureTest, TheFrameFillsThreePanelsInsideRedFrames) {
    for (int mode : {9, 8}) {
        startIn(mode);
        DrawScreenFrame(d);
        SCOPED_TRACE(mode);
        // The lower edges follow from the last black row. Mode 9 has black to 332, red at 333,
        // gray 334 to 348 and red at 349; mode 8 has 182, 183, 184 to 198 and 199.
        const int demoBottom = mode == 8 ? 182 : 332;
        const int promptTop = demoBottom + 2, promptBottom = mode == 8 ? 198 : 348;
        for (int x : {0, 639}) {
            EXPECT_EQ(px(x, 3), 4);
            EXPECT_EQ(px(x, 50), 4);
            // Row 200 in mode 9 but row 100 in mode 8, whose rows end at 199.
            EXPECT_EQ(px(x, 200 - (mode == 8) * 100), 4);
            EXPECT_EQ(px(x, promptBottom), 4);
        }
        // Columns 1 and 638 touch the side frames, so a fill that is one pixel too narrow shows
        // here.
        for (int x : {1, 320, 638}) {
            EXPECT_EQ(px(x, 3), 4);
            EXPECT_EQ(px(x, 4), 8);
            EXPECT_EQ(px(x, 98), 8);
            EXPECT_EQ(px(x, 99), 4);  // shared by the info and demo frames
            EXPECT_EQ(px(x, 100), 0);
            EXPECT_EQ(px(x, demoBottom), 0);
            EXPECT_EQ(px(x, demoBottom + 1), 4);
            EXPECT_EQ(px(x, promptTop), 8);
            EXPECT_EQ(px(x, promptBottom), 8);
            EXPECT_EQ(px(x, promptBottom + 1), 4);
        }
        EXPECT_EQ(px(320, 2), 0);
        EXPECT_TRUE(m.adapter.atRest());
    }
}

TEST_F(FurnitureTest, ClearingRoutinesFillJustInsideTheirPanels) {
    startIn(9);
    DrawScreenFrame(d);
    // Dirty all three panels and the frames.
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x) m.adapter.setPixel(x, y, 13);
    // With everything set to 13, a pixel that still reads 13 was left alone by all three routines.
    ClearInfoPanel(d);
    ClearDemoPanel(d);
    ClearPromptPanel(d);
    // The info panel is cleared from (2,5) to (637,97), which leaves a rim one pixel wide of its
    // gray area untouched.
    EXPECT_EQ(px(2, 5), 8);
    EXPECT_EQ(px(637, 97), 8);
    EXPECT_EQ(px(1, 5), 13);
    EXPECT_EQ(px(638, 97), 13);
    EXPECT_EQ(px(2, 98), 13);
    // The demo panel has no such rim: black reaches columns 1 and 638 and row 332, right up to the
    // frames.
    EXPECT_EQ(px(1, 100), 0);
    EXPECT_EQ(px(638, 332), 0);
    EXPECT_EQ(px(0, 100), 13);
    EXPECT_EQ(px(1, 333), 13);
    // The prompt panel is cleared from its top row 334 down to 347, but only between columns 2 and
    // 637.
    EXPECT_EQ(px(2, 334), 8);
    EXPECT_EQ(px(637, 347), 8);
    EXPECT_EQ(px(2, 348), 13);
    EXPECT_EQ(px(1, 334), 13);
}

TEST_F(FurnitureTest, ShowPromptDrawsYellowOnGrayInTheFourteenLineFontAndRestoresTheFont) {
    startIn(9);
    DrawScreenFrame(d);
    // Makes the 8-line font current, so that the check after the prompt can tell a restored font
    // from one left at 14 lines.
    lib::DFONT(m, 8);
    ShowPrompt(d, "Press");
    expectGlyph(14, 'P', 8, 335, 14, 8);
    // Cells are 8 pixels wide from x = 8, so the fifth letter starts at 8 + 4 * 8 = 40 and the
    // first free cell at 48.
    expectGlyph(14, 's', 40, 335, 14, 8);
    EXPECT_EQ(px(48, 340), 8);
    EXPECT_TRUE(romFontCurrent(8));
    EXPECT_TRUE(m.adapter.atRest());
}

TEST_F(FurnitureTest, ModeEightPromptFallsBelowTheVisibleScreen) {
    startIn(8);
    DrawScreenFrame(d);
    ShowPrompt(d, "Press the space bar");
    for (int y = 184; y <= 198; ++y)
        for (int x = 1; x <= 638; ++x) ASSERT_EQ(px(x, y), 8) << x << "," << y;
}

TEST_F(FurnitureTest, WaitForSpaceBarIgnoresEveryOtherKeyAndKeysTypedBefore) {
    startIn(9);
    // A space typed while the screen was drawn must not end the wait.
    m.keyboard.push(kSpace);
    // Keys pushed here are already waiting when the wait begins; those in console.keys arrive only
    // while it runs.
    m.keyboard.push(Char('a'));
    // The extended key with code 20h shares its number with the space character but must not count
    // as one.
    console.keys = {kEnter, kEscape, Char('a'), Char('Z'), kUp, kLeft, Extended(0x20), Char('\0'), kSpace, Char('x')};
    WaitForSpaceBar(d);
    // Only the 'x' may be left. A return on the space typed earlier would leave all ten keys.
    ASSERT_EQ(console.keys.size(), 1u);  // returned at the scripted space
    EXPECT_EQ(console.keys.front(), Char('x'));
}

TEST_F(FurnitureTest, WaitForSpaceBarWithoutASpaceNeverReturns) {
    startIn(9);
    m.keyboard.push(kSpace);
    console.keys = {kEnter, kEscape, Char('q'), kUp, Extended(0x39)};
    // The console throws KeysUsedUp when the script runs dry, which turns an endless wait into
    // something a test can check.
    EXPECT_THROW(WaitForSpaceBar(d), KeysUsedUp);
}

TEST_F(FurnitureTest, PromptsShowTheirTextThenWait) {
    startIn(9);
    DrawScreenFrame(d);
    console.keys = {kSpace};
    PromptNextScreen(d);
    expectGlyph(14, 'P', 8, 335, 14, 8);
    expectGlyph(14, 'r', 16, 335, 14, 8);
    expectGlyph(14, 'h', 64, 335, 14, 8);  // "Press the"
    console.keys = {kEnter, kSpace};
    PromptContinue(d);
    // The seventh cell, 8 + 6 * 8 = 56, held the small 't' of the first prompt, so a capital 'S'
    // proves that the text was replaced.
    expectGlyph(14, 'S', 56, 335, 14, 8);  // "Press SPACE"
    EXPECT_TRUE(console.keys.empty());
}

TEST_F(FurnitureTest, InfoPageDrawsTitleSignatureAndSixLines) {
    startIn(9);
    DrawScreenFrame(d);
    d.ColorGreen = 1;  // to tell the colour-2 lines from literal 2
    // ShowInfoPage reads on from the current position, so the block has to be selected first.
    m.host.RestoreData("CharacterPage1Data");
    ShowInfoPage(d);
    expectGlyph(16, 'D', 8, 5, 14, 8);
    expectGlyph(16, 'R', 24, 5, 14, 8);
    expectGlyph(8, 'M', 500, 10, 1, 8);
    expectGlyph(8, 'e', 500 + 8 * 14, 10, 1, 8);
    // Lines at y = 28, 40, ...: transparent background, so the gray stays.
    struct Line {
        int y, firstX;
        uint8_t code;
        int colour;
    };
    // Leading blanks in the stored text move the first letter: x = 48 is 8 plus five blank cells.
    const Line lines[] = {{28, 8, 'T', 7},   {40, 8, 'Q', 7},  {52, 48, 'D', 1},
                          {64, 104, 'D', 1}, {76, 40, 'T', 1}, {88, 72, 'D', 1}};
    for (const Line& l : lines) {
        expectGlyph(8, l.code, l.firstX, l.y, l.colour, 8);
        for (int x = 8; x < l.firstX; ++x)
            for (int y = l.y; y < l.y + 8; ++y) ASSERT_EQ(px(x, y), 8);
    }
    EXPECT_TRUE(romFontCurrent(8));
    EXPECT_TRUE(m.adapter.atRest());
    // The read position is just after the page: the next block's title.
    EXPECT_EQ(m.host.ReadText(), "DORVEN CHARACTER ROUTINES - SCREEN 2");
}

TEST_F(FurnitureTest, InfoPagesHoldTheirTitlesAndSixLinesInBlockOrder) {
    startIn(9);
    struct Page {
        const char* block;
        const char* title;
        // Pairs stored after the six lines, each the colour 7 with an empty text.
        int extraPairs;
    };
    const Page pages[] = {
        {"CharacterPage1Data", "DORVEN CHARACTER ROUTINES - SCREEN 1", 0},
        {"CharacterPage2Data", "DORVEN CHARACTER ROUTINES - SCREEN 2", 1},
        {"ColorDemoData", "DORVEN COLOR CHANGING DEMO", 0},
        {"ImageDemoData", "DORVEN IMAGE HANDLING DEMO", 0},
        {"StrokePageData", "DORVEN STROKE CHARACTERS", 1},
        {"FontPage1Data", "DORVEN FONT HANDLING - SCREEN 1", 0},
        {"FontPage2Data", "DORVEN FONT HANDLING - SCREEN 2", 0},
        {"IntroPageData", "DORVEN Graphics Library for Microsoft QuickBasic:", 0},
    };
    for (const Page& p : pages) {
        m.host.RestoreData(p.block);
        EXPECT_EQ(m.host.ReadText(), p.title);
        for (int k = 0; k < 6; ++k) {
            const int colour = m.host.ReadInteger();
            EXPECT_TRUE(colour == 7 || colour == 2) << p.block << " " << k;
            // From x = 8, 79 cells of 8 pixels end at column 639, the last one on the screen.
            EXPECT_LE(m.host.ReadText().size(), 79u) << p.block << " " << k;
        }
        for (int k = 0; k < p.extraPairs; ++k) {
            EXPECT_EQ(m.host.ReadInteger(), 7);
            EXPECT_EQ(m.host.ReadText(), "");
        }
    }
    // Pages run into each other in the table's order.
    m.host.RestoreData("CharacterPage1Data");
    // One title and six pairs make 13 items, so the next read gives the following page's title.
    for (int i = 0; i < 13; ++i) m.host.ReadText();
    EXPECT_EQ(m.host.ReadText(), "DORVEN CHARACTER ROUTINES - SCREEN 2");
}

TEST_F(FurnitureTest, InfoPageTextsKeepTheirBlanksAndTheDegreeSign) {
    startIn(9);
    // Returns the text of line n, counted from 1: it skips the title, then reads n pairs and keeps
    // the last text.
    auto line = [&](const char* block, int n) {
        m.host.RestoreData(block);
        m.host.ReadText();
        std::string text;
        for (int k = 1; k <= n; ++k) {
            m.host.ReadInteger();
            text = m.host.ReadText();
        }
        return text;
    };
    EXPECT_EQ(line("CharacterPage1Data", 2),
              "QuickBASIC's graphics-mode character deficiencies. Some features include:     ");
    // F8h is the degree sign in the PC character set. A hex escape swallows any hex digits after
    // it, so each one here is followed by a blank, a comma or a bracket.
    EXPECT_EQ(line("CharacterPage2Data", 4),
              "to be displayed rotated to any multiple of 90\xF8 (0\xF8, 90\xF8, 270\xF8, 360\xF8) without");
    EXPECT_EQ(line("ImageDemoData", 6), "that allow an image to be separated into its respective bit plane images. ");
    // A line of one blank and an empty line are different data, so the texts must not be trimmed.
    EXPECT_EQ(line("IntroPageData", 1), " ");
    EXPECT_EQ(line("IntroPageData", 6), " ");
    EXPECT_EQ(line("FontPage1Data", 6), "");
    EXPECT_EQ(line("FontPage2Data", 6), "");
    m.host.RestoreData("CharacterPage1Data");
    m.host.ReadText();
    int colours[6];
    for (int& c : colours) {
        c = m.host.ReadInteger();
        m.host.ReadText();
    }
    EXPECT_EQ(std::vector<int>(colours, colours + 6), (std::vector<int>{7, 7, 2, 2, 2, 2}));
}

}  // namespace
}  // namespace dorven::demo::testing
