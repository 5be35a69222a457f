// Code page 437 both ways, and the UTF-8 decoder that typed text and the
// fonts' Unicode tables go through.
#include "codepage/cp437.hpp"

#include <gtest/gtest.h>

namespace dorven::codepage {
namespace {

TEST(Cp437, EveryTypableCodeComesBackFromItsOwnCharacter) {
    for (int code = 0; code < 256; ++code) {
        const auto names = Cp437Unicode(uint8_t(code));
        if (code == 0) {
            EXPECT_TRUE(names.empty());
            continue;
        }
        ASSERT_FALSE(names.empty()) << code;
        const bool typable = (code >= 0x20 && code < 0x7F) || code >= 0x80;
        EXPECT_EQ(Cp437OfTyped(names[0]), typable ? code : -1) << std::hex << code;
    }
    EXPECT_EQ(Cp437OfTyped(U'\u20AC'), -1);  // the euro sign: not in the code page
    EXPECT_EQ(Cp437OfTyped(U'\n'), -1);
}

TEST(Cp437, Utf8TextBecomesCodes) {
    struct Case {
        std::string_view utf8;
        std::string cp437;
    } cases[] = {
        {"Az~", "Az~"},
        {"\xC3\xA9\xE2\x96\x91\xCF\x80", "\x82\xB0\xE3"},  // é, light shade, pi
        {"\xF0\x9F\x98\x80x", "x"},                        // four bytes, no code
        {"\x80"
         "a",
         "a"},  // a stray continuation byte
        {"\xE2\x96"
         "c",
         "c"},                                // cut short before a character
        {"\xC3", ""},                         // cut short at the end
        {std::string_view("a\0b", 3), "ab"},  // NUL is no typed character
    };
    for (const Case& c : cases) EXPECT_EQ(Utf8ToCp437(c.utf8), c.cp437);
}

TEST(Cp437, DecoderStopsAtTheEndItIsGiven) {
    const uint8_t bytes[] = {0xE2, 0x96, 0x91};
    const uint8_t* p = bytes;
    EXPECT_EQ(DecodeUtf8(p, bytes + 2), char32_t(0xFFFD));  // the third byte lies past the end
    EXPECT_EQ(p, bytes + 2);
    p = bytes;
    EXPECT_EQ(DecodeUtf8(p, bytes + 3), char32_t(0x2591));
    EXPECT_EQ(p, bytes + 3);
}

}  // namespace
}  // namespace dorven::codepage
