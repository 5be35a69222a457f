// The screen's text for screen readers: the host's lines in reading order,
// emptied with the screen, moved with its scrolling, bounded.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/machine.hpp"

namespace dorven::platform {
namespace {

// Each test gets a fresh machine already in mode 12. The reference text is bound to a member of m,
// so m has to be declared before it.
class ScreenTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        m.host.setTerminal(terminal, false);
        m.host.SetScreenMode(12);
    }
    Machine m;
    ScreenText& text = m.screenText;
    std::ostringstream terminal;
};

// Strings with the same y share a line, joined by a space in order of x, and outer blanks are
// trimmed.
TEST_F(ScreenTextTest, LinesReadTopToBottomThenLeftToRightWhateverOrderTheyWereDrawn) {
    text.note(300, 40, "right");
    text.note(8, 40, "left");
    text.note(200, 10, "top");
    text.note(0, 100, "  bottom  ");
    EXPECT_EQ(text.text(), "top\nleft right\nbottom");
}

// The starting place identifies a string, so a shorter one replaces all of a longer one, and one
// of blanks removes the entry.
TEST_F(ScreenTextTest, AStringDrawnWhereAnotherBeganReplacesIt) {
    text.note(16, 16, "Press SPACE BAR");
    const uint64_t serial = text.serial();
    text.note(16, 16, "Press SPACE BAR");
    EXPECT_EQ(text.serial(), serial) << "the same string again is no change";
    text.note(16, 16, "Saved.");
    EXPECT_EQ(text.text(), "Saved.");
    text.note(16, 16, "    ");
    EXPECT_EQ(text.text(), "");
}

TEST_F(ScreenTextTest, TheHostsLinesAreNotedAndAModeSetOrAClearEmptiesThem) {
    m.host.PrintText("first");
    m.host.PrintText("second");
    EXPECT_EQ(text.text(), "first\nsecond");
    m.host.ClearScreen();
    EXPECT_EQ(text.text(), "");
    m.host.PrintText("again");
    m.host.SetScreenMode(9);
    EXPECT_EQ(text.text(), "");
}

TEST_F(ScreenTextTest, ClearingTheViewportDropsOnlyTheStringsInIt) {
    text.note(8, 8, "outside");
    // (208, 208) lies within the viewport from (200, 200) to (400, 300) set next, while (8, 8)
    // lies outside it.
    text.note(208, 208, "inside");
    m.host.SetViewport(200, 200, 400, 300, -1, -1);
    m.host.ClearScreen();
    EXPECT_EQ(text.text(), "outside");
}

TEST_F(ScreenTextTest, TheTextScreenScrollsItsLinesAlong) {
    m.host.SetScreenMode(0);
    for (int i = 0; i < 26; ++i) m.host.PrintText("line " + std::to_string(i));
    // Each line ends with a new line: the last two scrolled the screen.
    const std::string t = text.text();
    ASSERT_EQ(std::string(1, char(m.host.textCharacter(0, 5))), "2");
    EXPECT_EQ(t.substr(0, t.find('\n')), "line 2");
    EXPECT_EQ(t.substr(t.rfind('\n') + 1), "line 25");
}

TEST_F(ScreenTextTest, CodePage437ComesOutAsUnicode) {
    // In code page 437, 82h is é, E9h is Θ and B3h is the single vertical line.
    text.note(0, 0, "\x82t\xE9 \xB3");
    EXPECT_EQ(text.text(), "\u00E9t\u0398 \u2502");
}

// A string moved across the screen leaves no unbounded trail.
TEST_F(ScreenTextTest, AMovingStringKeepsOnlyItsLatestPlaces) {
    // Every x is a new starting place, so replacement never trims the list and the limit has to.
    for (int x = 0; x < 100000; ++x) text.note(x, 0, "moving");
    const std::string t = text.text();
    // Room for 256 strings of six letters with a separator each, 1792 characters at most.
    EXPECT_LT(t.size(), 256u * 7u + 1u);
    EXPECT_NE(t.find("moving"), std::string::npos);
}

}  // namespace
}  // namespace dorven::platform
