// The string and number helpers against BASIC's results.
#include <gtest/gtest.h>

#include <string>

#include "platform/host_error.hpp"
#include "platform/host_strings.hpp"

namespace dorven::platform {
namespace {

// Runs f and returns the code of the HostError it throws, or 0 if it throws nothing. Other
// exceptions pass through. The parameter is a plain function pointer, so the lambdas given to it
// cannot capture anything.
int ErrorCodeOf(void (*f)()) {
    try {
        f();
    } catch (const HostError& e) {
        return e.code();
    }
    return 0;
}

TEST(HostStrings, RoundToIntegerHalvesToEven) {
    struct Case {
        double in;
        int out;
    };
    // A half goes to the even neighbour: 2.5 gives 2, but 3.5 gives 4. For the same reason
    // -32768.5 still fits, as it rounds to -32768.
    const Case cases[] = {{2.5, 2}, {3.5, 4},    {-2.5, -2}, {-3.5, -4},       {0.5, 0},           {1.5, 2},
                          {8.5, 8}, {2.4999, 2}, {-0.4, 0},  {32767.4, 32767}, {-32768.5, -32768}, {32766.5, 32766}};
    for (const Case& c : cases) EXPECT_EQ(RoundToInteger(c.in), c.out) << c.in;
}

TEST(HostStrings, RoundToIntegerOverflowIsError6) {
    // The range is checked on the rounded value: 32767.4 is fine, while 32767.5 rounds to the even
    // 32768 and overflows.
    for (double v : {32767.5, 32768.0, -32768.6, 1e10, -1e10}) {
        try {
            RoundToInteger(v);
            ADD_FAILURE() << v << " did not overflow";
        } catch (const HostError& e) {
            EXPECT_EQ(e.code(), kOverflow) << v;
        }
    }
}

TEST(HostStrings, ParseNumberAsVal) {
    struct Case {
        const char* in;
        double out;
    };
    // Blanks are skipped even between digits, and parsing stops at the first character that cannot
    // continue the number. An exponent without digits is ignored, and D works like E. Hex values
    // of up to 16 bits are signed, so &HFFFF is -1 but &H10000 is 65536. A bare & means octal: &17
    // is 8 + 7 = 15.
    const Case cases[] = {
        {" 1 0", 10},   {"8.5X", 8.5},      {"abc", 0},  {"-1", -1},     {"1e3", 1000},  {"", 0},        {"   42", 42},
        {"+7", 7},      {"- 5", -5},        {".5", 0.5}, {"5.", 5},      {".", 0},       {"1.2.3", 1.2}, {"--5", 0},
        {"10  ,5", 10}, {"2E", 2},          {"2E+", 2},  {"1.5d2", 150}, {"3e-2", 0.03}, {"&H10", 16},   {"&hff", 255},
        {"&HFFFF", -1}, {"&H10000", 65536}, {"&17", 15}, {"&O17", 15},   {"12 X 3", 12}, {"\t 9", 9},    {"7%", 7},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseNumber(c.in), c.out) << '"' << c.in << '"';
}

TEST(HostStrings, ParseNumberOverflowIsError6) {
    EXPECT_EQ(ErrorCodeOf([] { ParseNumber("1e999"); }), kOverflow);
    // Nine hex digits need 33 bits here, one more than a 32-bit value holds.
    EXPECT_EQ(ErrorCodeOf([] { ParseNumber("&H123456789"); }), kOverflow);
}

TEST(HostStrings, NumberToStringAsStr) {
    struct Case {
        double in;
        const char* out;
    };
    // A number that is not negative gets a blank in place of the sign, and the zero before the
    // point is left out. At most seven digits are kept: 9999999 still fits, while 1e7 needs eight
    // and switches to an exponent. The same limit makes .001 plain but 1/300 an exponent form.
    const Case cases[] = {
        {5, " 5"},
        {-5, "-5"},
        {0, " 0"},
        {-0.0, " 0"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {2.5, " 2.5"},
        {32767, " 32767"},
        {1e7, " 1E+07"},
        {9999999, " 9999999"},
        {12345678, " 1.234568E+07"},
        {1234567.8, " 1234568"},
        {-1e7, "-1E+07"},
        {1.0 / 3, " .3333333"},
        {2.0 / 3, " .6666667"},
        {0.001, " .001"},
        {1.0 / 300, " 3.333333E-03"},
        {1e-8, " 1E-08"},
        {123.456, " 123.456"},
        {100, " 100"},
        {3.4e38, " 3.4E+38"},
        {0.1, " .1"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberToString(c.in), c.out) << c.in;
}

TEST(HostStrings, NumberToStringReadsBackThroughParseNumber) {
    for (double v : {0.5, -12.75, 1e7, 123456.0, 0.0025, -3.0}) {
        // The tolerance is relative because the text carries only seven significant digits.
        EXPECT_NEAR(ParseNumber(NumberToString(v)), v, std::abs(v) * 1e-6) << v;
    }
}

TEST(HostStrings, SubstringsClampLikeBasic) {
    // Positions count from 1. A start or length beyond the end is cut short without an error, but
    // a start of 0 or a negative length raises one.
    EXPECT_EQ(Substring("HELLO", 2, 3), "ELL");
    EXPECT_EQ(Substring("HELLO", 4), "LO");
    EXPECT_EQ(Substring("HELLO", 4, 100), "LO");
    EXPECT_EQ(Substring("HELLO", 6, 2), "");
    EXPECT_EQ(Substring("HELLO", 100), "");
    EXPECT_EQ(Substring("HELLO", 1, 0), "");
    EXPECT_EQ(LeftPart("HELLO", 2), "HE");
    EXPECT_EQ(LeftPart("HELLO", 9), "HELLO");
    EXPECT_EQ(LeftPart("HELLO", 0), "");
    EXPECT_EQ(RightPart("HELLO", 2), "LO");
    EXPECT_EQ(RightPart("HELLO", 9), "HELLO");
    EXPECT_EQ(RightPart("", 3), "");
    EXPECT_EQ(ErrorCodeOf([] { Substring("HELLO", 0, 2); }), kIllegalFunctionCall);
    EXPECT_EQ(ErrorCodeOf([] { Substring("HELLO", 1, -1); }), kIllegalFunctionCall);
    EXPECT_EQ(ErrorCodeOf([] { LeftPart("HELLO", -1); }), kIllegalFunctionCall);
    EXPECT_EQ(ErrorCodeOf([] { RightPart("HELLO", -1); }), kIllegalFunctionCall);
}

TEST(HostStrings, FindSubstringIsOneBased) {
    EXPECT_EQ(FindSubstring("/S=10 /S=9", "/S="), 1);
    // The first "/S=10 " takes six characters, so the search from position 2 finds the next match
    // at 7.
    EXPECT_EQ(FindSubstring("/S=10 /S=9", "/S=", 2), 7);
    EXPECT_EQ(FindSubstring("ABC", "X"), 0);
    EXPECT_EQ(FindSubstring("ABC", "C", 4), 0);
    // An empty pattern matches at the start position, except in an empty text, where the result is
    // 0.
    EXPECT_EQ(FindSubstring("ABC", "", 2), 2);
    EXPECT_EQ(FindSubstring("", ""), 0);
    EXPECT_EQ(ErrorCodeOf([] { FindSubstring("ABC", "A", 0); }), kIllegalFunctionCall);
}

TEST(HostStrings, CharactersAndCodes) {
    EXPECT_EQ(CharString(65), "A");
    EXPECT_EQ(CharString(0), std::string(1, '\0'));
    // With two arguments the count comes first and the character code second; 42 is the asterisk.
    EXPECT_EQ(CharString(3, 42), "***");
    EXPECT_EQ(CharCode("A"), 65);
    // The byte has to be read as unsigned; as a signed char it would give -1.
    EXPECT_EQ(CharCode("\xFF"), 255);
    EXPECT_EQ(Spaces(3), "   ");
    EXPECT_EQ(StringLength("abc"), 3);
    EXPECT_EQ(ErrorCodeOf([] { CharString(256); }), kIllegalFunctionCall);
    EXPECT_EQ(ErrorCodeOf([] { CharString(-1); }), kIllegalFunctionCall);
    EXPECT_EQ(ErrorCodeOf([] { CharString(2, 300); }), kIllegalFunctionCall);
    EXPECT_EQ(ErrorCodeOf([] { CharCode(""); }), kIllegalFunctionCall);
    EXPECT_EQ(ErrorCodeOf([] { Spaces(-1); }), kIllegalFunctionCall);
}

TEST(HostStrings, TrimAndCase) {
    EXPECT_EQ(TrimLeft("  a b  "), "a b  ");
    EXPECT_EQ(TrimRight("  a b  "), "  a b");
    EXPECT_EQ(TrimLeft("   "), "");
    // The byte 0x82 lies outside ASCII and must pass through unchanged.
    EXPECT_EQ(UpperCase("/s=10 \x82x"), "/S=10 \x82X");
}

TEST(HostStrings, StringToIntegerIsLowByteFirst) {
    // The second byte is the high one: 0x34 + 0x12 * 256 is 0x1234. The result is a signed 16-bit
    // value, bytes after the second are ignored, and fewer than two are an error.
    EXPECT_EQ(StringToInteger(std::string("\x34\x12", 2)), 0x1234);
    EXPECT_EQ(StringToInteger(std::string("\xFF\xFF", 2)), -1);
    EXPECT_EQ(StringToInteger(std::string("\x01\x00\x05", 3)), 1);
    EXPECT_EQ(ErrorCodeOf([] { StringToInteger("A"); }), kIllegalFunctionCall);
}

TEST(HostStrings, Arithmetic) {
    // Rounding goes towards minus infinity, not towards zero, so -2.5 becomes -3.
    EXPECT_EQ(RoundDown(-2.5), -3);
    EXPECT_EQ(RoundDown(2.9), 2);
    EXPECT_DOUBLE_EQ(Power(2, 10), 1024);
    EXPECT_DOUBLE_EQ(Power(-2, 3), -8);
    // A negative base is allowed with a whole exponent, but the square root of -2 has no real
    // value.
    EXPECT_EQ(ErrorCodeOf([] { Power(-2, 0.5); }), kIllegalFunctionCall);
    int16_t a = 1, b = 2;
    SwapIntegers(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

}  // namespace
}  // namespace dorven::platform
