// DPRINT and DTEXT: cells 8 pixels apart, length, flags, transparency, cost.
#include <gtest/gtest.h>

#include <string>

#include "tests/lib/text_fixture.hpp"

namespace dorven::lib::testing {
namespace {

constexpr int kScreen = 6;

class StringTest : public TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        useCodeFont(8);
        fillScreen(kScreen);
        m.adapter.resetCounters();
    }

    // The code each cell of a row band shows after drawing in colour 15 on
    // 0 with the code font: '.' where the cell was not drawn.
    std::string cells(int x, int y, int count) const {
        std::string out;
        for (int i = 0; i < count; ++i) {
            int code = 0;
            bool drawn = true;
            for (int b = 0; b < 8; ++b) {
                const int c = px(x + 8 * i + b, y);
                if (c == kScreen) drawn = false;
                code = code << 1 | (c == 15);
            }
            out += drawn ? char(code) : '.';
        }
        return out;
    }
};

TEST_F(StringTest, DtextLengthChoosesTheCharacters) {
    struct Case {
        int16_t length;
        const char* drawn;
    };
    const Case cases[] = {{0, "HELLO..."}, {3, "HEL....."},     {5, "HELLO..."},
                          {9, "HELLO..."}, {32767, "HELLO..."}, {-1, "........"}};
    for (const Case& c : cases) {
        fillScreen(kScreen);
        DTEXT(m, "HELLO", c.length, 16, 10, 15, 0, 0, 0, kVideoSegment);
        EXPECT_EQ(cells(16, 10, 8), c.drawn) << c.length;
        EXPECT_TRUE(m.adapter.atRest());
    }
}

TEST_F(StringTest, DtextFlagsChangeCaseAndDropBlanks) {
    using namespace std::string_literals;
    struct Case {
        std::string text;
        int16_t flags;
        std::string drawn;
    };
    const Case cases[] = {
        {"aB3z\x80\xE1", 1, "ab3z\x80\xE1.."},
        {"aB3z\x80\xE1", 2, "AB3Z\x80\xE1.."},
        {"aB3z\x80\xE1", 3, "AB3Z\x80\xE1.."},
        {"@[`{", 3, "@[`{...."},
        {"ab  ", 4, "ab......"},
        {"ab\0\0"s, 4, "ab......"},
        {"  ab", 8, "ab......"},
        {"\0 ab"s, 8, "ab......"},
        {"  ab  ", 12, "ab......"},
        {" a b ", 12, "a b....."},
        {"  \0 "s, 4, "........"},
        {"  \0 "s, 8, "........"},
        {"  \0 "s, 12, "........"},
        {"ab  ", 0x10, "ab  ...."},  // bits above 3 do nothing
    };
    for (const Case& c : cases) {
        fillScreen(kScreen);
        DTEXT(m, c.text, 0, 80, 30, 15, 0, 0, c.flags, kVideoSegment);
        EXPECT_EQ(cells(80, 30, 8), c.drawn) << "flags " << c.flags;
        EXPECT_TRUE(m.adapter.atRest());
    }
}

TEST_F(StringTest, DtextDropsTrailingBlanksOnlyAmongTheCharactersItWasGiven) {
    DTEXT(m, "ab  cd", 4, 0, 0, 15, 0, 0, 4, kVideoSegment);
    EXPECT_EQ(cells(0, 0, 6), "ab....");
}

TEST_F(StringTest, DprintWritesBackground16AsColourZeroDtextLeavesItAlone) {
    DPRINT(m, "A", 8, 8, 14, 16);
    DTEXT(m, "A", 0, 8, 24, 14, 16, 0, 0, kVideoSegment);
    for (int b = 0; b < 8; ++b) {
        const bool on = ('A' >> (7 - b)) & 1;
        EXPECT_EQ(px(8 + b, 8), on ? 14 : 0);
        EXPECT_EQ(px(8 + b, 24), on ? 14 : kScreen);
    }
}

TEST_F(StringTest, CharactersFollowEachOtherLikeSingleDcharCalls) {
    // Any shift: the string equals DCHAR at x + 8i, cell by cell, also when
    // the cells share video bytes.
    useFont(14, [](int code, int row) { return uint8_t(code * 29 + row * 53 + 7); });
    const std::string text = "Xy%\xDB\x01";
    for (int16_t x : {int16_t(0), int16_t(3), int16_t(13), int16_t(590)})
        for (int16_t mode : {int16_t(0), int16_t(3)}) {
            fillScreen(kScreen);
            DTEXT(m, text, 0, x, 40, 11, 16, mode, 0, kVideoSegment);
            Machine& a = m;
            std::vector<int> viaString;
            for (int y = 39; y < 56; ++y)
                for (int px0 = 0; px0 < 640; ++px0) viaString.push_back(a.adapter.pixel(px0, y));
            fillScreen(kScreen);
            for (size_t i = 0; i < text.size(); ++i)
                DCHAR(m, int16_t(uint8_t(text[i])), int16_t(x + 8 * i), 40, 11, 16, mode, kVideoSegment);
            size_t k = 0;
            for (int y = 39; y < 56; ++y)
                for (int px0 = 0; px0 < 640; ++px0)
                    ASSERT_EQ(px(px0, y), viaString[k++]) << x << " " << mode << " " << px0;
        }
}

TEST_F(StringTest, DprintMatchesDtextInReplaceModeWithOpaqueColours) {
    useFont(16, [](int code, int row) { return uint8_t(code ^ (row * 17)); });
    DPRINT(m, "Any text", 5, 0, 4, 9);
    DTEXT(m, "Any text", 0, 5, 20, 4, 9, 0, 0, kVideoSegment);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 80; ++x) ASSERT_EQ(px(x, y), px(x, y + 20)) << x << "," << y;
}

TEST_F(StringTest, EightyCharactersCoverTheWholeRowBand) {
    useFont(8, [](int, int) { return uint8_t(0xFF); });
    DPRINT(m, std::string(80, 'W'), 0, 100, 13, 0);
    for (int x = 0; x < 640; ++x) {
        ASSERT_EQ(px(x, 100), 13) << x;
        ASSERT_EQ(px(x, 107), 13) << x;
        ASSERT_EQ(px(x, 99), kScreen) << x;
        ASSERT_EQ(px(x, 108), kScreen) << x;
    }
}

TEST_F(StringTest, DtextXorTwiceRestores) {
    useFont(14, [](int code, int row) { return uint8_t(code * 13 + row); });
    for (int x = 0; x < 200; ++x)
        for (int y = 60; y < 80; ++y) m.adapter.setPixel(x, y, (x + y) % 16);
    std::vector<int> before;
    for (int y = 60; y < 80; ++y)
        for (int x = 0; x < 200; ++x) before.push_back(px(x, y));
    for (int pass = 0; pass < 2; ++pass) DTEXT(m, "XOR me!", 0, 21, 62, 12, 5, 3, 0, kVideoSegment);
    size_t i = 0;
    for (int y = 60; y < 80; ++y)
        for (int x = 0; x < 200; ++x) ASSERT_EQ(px(x, y), before[i++]) << x << "," << y;
}

TEST_F(StringTest, DprintAlwaysDrawsInTheVideoSegment) {
    // Background 16 and foreground 0x1F: only bits 0..3 reach the screen.
    DPRINT(m, "\xFF", 0, 0, 0x1F, 16);
    EXPECT_EQ(cells(0, 0, 1), "\xFF");
}

TEST_F(StringTest, RegistersAreSetUpOncePerStringAndRestedAfter) {
    struct Case {
        const char* name;
        std::function<void()> draw;
        uint64_t rows;
    };
    const Case cases[] = {
        {"DPRINT", [&] { DPRINT(m, "twelve chars", 8, 8, 1, 2); }, 12 * 8},
        {"DTEXT", [&] { DTEXT(m, "twelve chars", 0, 8, 8, 1, 2, 3, 0, kVideoSegment); }, 12 * 8},
        {"DPRINT empty", [&] { DPRINT(m, "", 8, 8, 1, 2); }, 0},
        {"DPRINT negative", [&] { DPRINT(m, "abc", -8, 8, 1, 2); }, 0},
        {"DTEXT negative", [&] { DTEXT(m, "abc", 0, 8, -1, 1, 2, 0, 0, kVideoSegment); }, 0},
        {"DTEXT blanks", [&] { DTEXT(m, "   ", 0, 8, 8, 1, 2, 0, 12, kVideoSegment); }, 0},
    };
    for (const Case& c : cases) {
        m.adapter.resetCounters();
        c.draw();
        SCOPED_TRACE(c.name);
        EXPECT_EQ(counters().graphicsWrites[5], 2u);
        EXPECT_EQ(counters().graphicsWrites[3], 2u);
        EXPECT_EQ(counters().graphicsWrites[7], 2u);
        EXPECT_EQ(bitMaskLoads(), 2 * c.rows + 1);  // x = 8: two loads a row
        EXPECT_EQ(counters().reads, 2 * c.rows);
        EXPECT_EQ(counters().writes, 2 * c.rows);
        EXPECT_TRUE(m.adapter.atRest());
    }
}

TEST_F(StringTest, UnalignedRowsCostFourLoadsAndFourReadModifyWrites) {
    m.adapter.resetCounters();
    DTEXT(m, "abcd", 0, 9, 8, 1, 2, 0, 0, kVideoSegment);
    EXPECT_EQ(bitMaskLoads(), 4u * 8 * 4 + 1);
    EXPECT_EQ(counters().reads, 4u * 8 * 4);
    EXPECT_EQ(counters().writes, 4u * 8 * 4);
}

// What a screen reader is offered: the strings the routines draw, where
// they begin.
TEST_F(StringTest, TheDrawnStringsAreNotedForTheScreensText) {
    DPRINT(m, "below", 16, 100, 15, 0);
    DTEXT(m, "  above  ", 9, 40, 20, 15, 0, 0, kDropLeadingBlanks | kDropTrailingBlanks, kVideoSegment);
    EXPECT_EQ(m.screenText.text(), "above\nbelow");
}

}  // namespace
}  // namespace dorven::lib::testing
