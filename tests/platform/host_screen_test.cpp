// Screen modes, colours and text output on the terminal, the text screen and
// the graphics screen.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/host_error.hpp"
#include "platform/machine.hpp"

namespace dorven::platform {
namespace {

// Gives each test its own machine, with terminal text captured in a string stream and colour
// escapes switched off. Since host is a reference into m, m has to stay declared before it.
class HostScreen : public ::testing::Test {
protected:
    void SetUp() override { host.setTerminal(terminal, false); }
    // Reads the 80 cells of a row and cuts the trailing blanks. On a blank row the search returns
    // npos, and adding 1 wraps it to 0, so the result is empty.
    std::string row(int r) const {
        std::string s;
        for (int c = 0; c < 80; ++c) s += char(host.textCharacter(r, c));
        return s.substr(0, s.find_last_not_of(' ') + 1);
    }
    Machine m;
    Host& host = m.host;
    std::ostringstream terminal;
};

TEST_F(HostScreen, BeforeTheFirstModeSetTextGoesToTheTerminal) {
    EXPECT_TRUE(host.onDosScreen());
    host.SetColors(4, 0);
    host.PrintText("");
    host.PrintText("ERROR!  Unable to load");
    host.SetColors(7);
    host.PrintText("");
    // Each PrintText ends its line, so an empty text yields a bare newline. The colours leave no
    // trace because escapes are off.
    EXPECT_EQ(terminal.str(), "\nERROR!  Unable to load\n\n");
}

TEST_F(HostScreen, TerminalColourUsesAnsiEscapesOnlyWhenAsked) {
    host.setTerminal(terminal, true);
    host.SetColors(4, 0);
    host.PrintText("red");
    host.PrintText("still red");
    host.SetColors(14, 1);
    host.PrintText("yellow on blue");
    host.SetColors(7, 0);
    host.PrintText("plain");
    // An escape is written only when the colours change, so the second red line has none. DOS and
    // ANSI number red and blue the other way round: DOS 4 becomes 31 and DOS background 1 becomes
    // 44. Colour 14 is bright, hence 93, and 7 on 0 is a plain reset.
    EXPECT_EQ(terminal.str(), "\x1b[0;31mred\nstill red\n\x1b[0;93;44myellow on blue\n\x1b[0mplain\n");
}

TEST_F(HostScreen, AModeTheAdapterLacksIsError5AndChangesNothing) {
    for (int mode : {1, 7, 13, -1, 9999}) {
        try {
            host.SetScreenMode(mode);
            ADD_FAILURE() << mode;
        } catch (const HostError& e) {
            EXPECT_EQ(e.code(), kIllegalFunctionCall);
        }
        EXPECT_TRUE(host.onDosScreen());
        // The mode number is -1 until a mode set succeeds, and a rejected mode must not alter it.
        EXPECT_EQ(host.screenMode(), -1);
    }
    host.SetScreenMode(12);
    EXPECT_FALSE(host.onDosScreen());
    EXPECT_EQ(m.adapter.mode().number, 12);
    EXPECT_EQ(m.bios.fontHeight(), 16);
}

TEST_F(HostScreen, ModeSetSelectsTheModesRomFont) {
    // The font height follows the scan lines: mode 8 has 200 lines, which makes 25 rows of 8, and
    // mode 9 has 350, which makes 25 rows of 14.
    const int heights[][2] = {{8, 8}, {9, 14}, {10, 14}, {11, 16}, {12, 16}};
    for (const auto& [mode, height] : heights) {
        host.SetScreenMode(mode);
        EXPECT_EQ(m.bios.fontHeight(), height) << mode;
    }
}

TEST_F(HostScreen, TextModeStartsBlankAndPrintsWithTheCurrentAttribute) {
    host.SetScreenMode(0);
    EXPECT_EQ(host.textCharacter(0, 0), ' ');
    EXPECT_EQ(host.textAttribute(24, 79), 0x07);
    host.PrintText("Hello");
    host.SetColors(14, 1);
    host.PrintText("World");
    EXPECT_EQ(row(0), "Hello");
    EXPECT_EQ(row(1), "World");
    EXPECT_EQ(host.textAttribute(0, 0), 0x07);
    // The attribute holds the background in the high four bits and the foreground in the low four:
    // 1 * 16 + 14 is 0x1E.
    EXPECT_EQ(host.textAttribute(1, 4), 0x1E);
    EXPECT_EQ(host.textAttribute(1, 5), 0x07);  // untouched cells keep theirs
    EXPECT_EQ(terminal.str(), "");
}

TEST_F(HostScreen, TextWrapsAtColumn80AndScrollsPastRow25) {
    host.SetScreenMode(0);
    host.PrintText(std::string(80, 'A'));  // fills a row: one line, not two
    host.PrintText(std::string(85, 'B'));  // wraps onto a second row
    EXPECT_EQ(row(0), std::string(80, 'A'));
    EXPECT_EQ(row(1), std::string(80, 'B'));
    EXPECT_EQ(row(2), "BBBBB");
    // These lines fill rows 3 to 23 and leave the cursor on row 24, the last one, so nothing has
    // scrolled yet.
    for (int i = 3; i < 24; ++i) host.PrintText("line " + std::to_string(i));
    EXPECT_EQ(row(0), std::string(80, 'A'));
    // The new line after row 25 scrolls at once: the cursor waits on a blank row.
    host.PrintText("line 24");
    EXPECT_EQ(row(0), std::string(80, 'B'));
    EXPECT_EQ(row(23), "line 24");
    EXPECT_EQ(row(24), "");
    host.PrintText("one more");
    EXPECT_EQ(row(0), "BBBBB");
    EXPECT_EQ(row(22), "line 24");
    EXPECT_EQ(row(23), "one more");
    EXPECT_EQ(row(24), "");
}

TEST_F(HostScreen, ClearScreenInTextModeBlanksWithTheAttributeAndHomesTheCursor) {
    host.SetScreenMode(0);
    host.PrintText("junk");
    host.SetColors(7, 1);
    host.ClearScreen();
    EXPECT_EQ(row(0), "");
    // Nothing was printed in this cell, so its attribute can only come from the clear.
    EXPECT_EQ(host.textAttribute(12, 40), 0x17);
    host.PrintText("top");
    EXPECT_EQ(row(0), "top");
}

TEST_F(HostScreen, OutOfRangeCellsReadAsZero) {
    host.SetScreenMode(0);
    // Rows run from 0 to 24. Zero, unlike the 0x20 of a blank cell, tells a cell off the screen
    // from an empty one.
    EXPECT_EQ(host.textCharacter(25, 0), 0);
    EXPECT_EQ(host.textAttribute(0, -1), 0);
}

TEST_F(HostScreen, GraphicsTextDrawsTheRomFontInTheForegroundOnBlack) {
    host.SetScreenMode(9);
    host.SetFirstPoint(0, 0);
    host.DrawLine(1, Host::kFilledBox);  // pixel (0,0) blue, to be painted over
    host.SetColors(12);
    host.PrintText("A");
    host.PrintText("B");
    const uint16_t segment = m.bios.fontSegment(), offset = m.bios.fontOffset();
    for (int ch = 0; ch < 2; ++ch) {
        const int code = 'A' + ch;
        for (int r = 0; r < 14; ++r) {
            // A glyph takes 14 bytes, one per pixel row, and is found by its character code: 'A'
            // starts 65 * 14 = 910 bytes into the font. Bit 7 is the leftmost pixel. Clear bits
            // must read 0, which proves that the text also paints its background.
            const uint8_t bits = m.memory.read8(segment, uint16_t(offset + code * 14 + r));
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(m.adapter.pixel(x, ch * 14 + r), (bits & (0x80 >> x)) ? 12 : 0)
                    << char(code) << " row " << r << " x " << x;
        }
    }
    EXPECT_TRUE(m.adapter.atRest());
}

TEST_F(HostScreen, GraphicsTextScrollsThePictureUpPastTheLastRow) {
    host.SetScreenMode(9);
    m.adapter.setPixel(5, 30, 9);  // in the third text row
    for (int i = 0; i < 25; ++i) host.PrintText("");
    EXPECT_EQ(m.adapter.pixel(5, 16), 9);
    EXPECT_EQ(m.adapter.pixel(5, 30), 0);
    EXPECT_TRUE(m.adapter.atRest());
    // A scroll that reads the planes one after another has to put the read plane back to 0 when it
    // is done.
    EXPECT_EQ(m.adapter.graphics().readMapSelect, 0);
}

}  // namespace
}  // namespace dorven::platform
