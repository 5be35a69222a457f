// The message box's lines: broken at blanks, never inside a word that fits
// a line, and every newline kept.
#include "programs/fonted/message_text.hpp"

#include <gtest/gtest.h>

namespace dorven::fonted {
namespace {

struct WrapCase {
    const char* text;
    // The most characters in a line; text of exactly this length stays whole, as the case of 11
    // shows.
    size_t width;
    std::vector<std::string> lines;
};

TEST(MessageTextTest, LinesBreakAtBlanks) {
    // Runs of blanks shrink to one, and blanks at either end go. A word longer than the width is
    // cut: at 4, "bytes" gives "byte" and "s", and "too" starts anew since "s too" needs 5. Empty
    // text still gives one empty line.
    const WrapCase cases[] = {
        {"short", 10, {"short"}},
        {"", 10, {""}},
        {"Permission denied", 13, {"Permission", "denied"}},
        {"26 bytes too short", 4, {"26", "byte", "s", "too", "shor", "t"}},
        {"exactly ten", 11, {"exactly ten"}},
        {"a  b   c", 3, {"a b", "c"}},
        {"  leading and trailing  ", 8, {"leading", "and", "trailing"}},
        {"one\ntwo three", 7, {"one", "two", "three"}},
        {"one\n\ntwo", 7, {"one", "", "two"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
    };
    for (const WrapCase& c : cases) EXPECT_EQ(WrapText(c.text, c.width), c.lines) << '"' << c.text << '"';
}

TEST(MessageTextTest, ShownNamesAreTheLastPartInPrintableCharacters) {
    EXPECT_EQ(ShownName("/some/folder/font.psf"), "font.psf");
    // Replacement goes by bytes: the accented letter's two in UTF-8 and the escape character make
    // three question marks.
    EXPECT_EQ(ShownName("caf\xc3\xa9\x1b.bdf"), "caf???.bdf");
}

}  // namespace
}  // namespace dorven::fonted
