#include "platform/key_codes.hpp"

#include <gtest/gtest.h>

#include <string>

namespace dorven::platform {
namespace {

TEST(KeyCodes, AKeyIsItsCharacterOrItsScanCodeTimes256) {
    struct Case {
        std::string key;
        int number;
    };
    const Case cases[] = {
        {"", kKeyNone},
        {"a", 'a'},
        {"\r", kKeyEnter},
        {"\x1b", kKeyEscape},
        {"\xE0", 0xE0},  // a CP437 character above 127 is not negative
        {std::string("\0H", 2), kKeyUp},
        {std::string("\0\x13", 2), AltKey('r')},
        {std::string("\0\x44", 2), kKeyF10},
        {std::string("\0", 1), 0},  // NUL without its scan code
    };
    for (const Case& c : cases) EXPECT_EQ(KeyNumber(c.key), c.number) << c.number;
}

TEST(KeyCodes, LettersFollowTheRowsOfThePcKeyboard) {
    // Each row of letter keys has consecutive scan codes from its left end.
    const char* rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    const uint8_t starts[] = {0x10, 0x1E, 0x2C};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; rows[r][i] != '\0'; ++i) {
            const char letter = rows[r][i];
            EXPECT_EQ(LetterScanCode(letter), starts[r] + i) << letter;
            EXPECT_EQ(LetterScanCode(char(letter - 'a' + 'A')), starts[r] + i) << letter;
        }
    EXPECT_EQ(LetterScanCode('1'), 0);
    EXPECT_EQ(LetterScanCode('@'), 0);  // just below 'A'
    EXPECT_EQ(LetterScanCode('['), 0);  // just past 'Z'
}

TEST(KeyCodes, AltAndCtrlWithALetter) {
    EXPECT_EQ(AltKey('r'), 0x1300);
    EXPECT_EQ(AltKey('M'), 0x3200);
    EXPECT_EQ(CtrlKey('a'), 1);
    EXPECT_EQ(CtrlKey('Z'), 26);
    EXPECT_EQ(CtrlKey('c'), 3);
}

}  // namespace
}  // namespace dorven::platform
