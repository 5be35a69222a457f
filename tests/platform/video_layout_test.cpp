// Video byte addresses and the span walk the host painter and the library
// share: which bytes a span touches, under which masks, in which order.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/video_layout.hpp"

namespace dorven::platform::vga {
namespace {

TEST(VideoLayout, ByteAddressesWrapInsideTheSegment) {
    EXPECT_EQ(ByteAddress(0, 0), 0);
    EXPECT_EQ(ByteAddress(639, 349), 349 * 80 + 79);
    EXPECT_EQ(ByteAddress(7, 1), 80);
    EXPECT_EQ(ByteAddress(8, 1), 81);
    EXPECT_EQ(ByteAddress(0, 819), 65520);
    EXPECT_EQ(ByteAddress(0, 820), 64);             // 65600 wraps
    EXPECT_EQ(ByteAddress(-1, 1), 79);              // the sign is kept: the byte before
    EXPECT_EQ(ByteAddress(uint16_t(-8), 0), 8191);  // as an unsigned word: far right
    EXPECT_EQ(RowAddress(2), 160);
    EXPECT_EQ(RowAddress(-1), 65456);
}

// The walk written out: "e@address:mask" for an edge byte, "w@address+count"
// for the whole bytes between.
std::string Walk(uint16_t row, int a, int b) {
    std::string out;
    ForEachSpanByte(
        row, a, b,
        [&](uint16_t at, uint8_t mask) {
            char s[24];
            std::snprintf(s, sizeof s, "e@%u:%02X ", unsigned(at), unsigned(mask));
            out += s;
        },
        [&](uint16_t at, int count) { out += "w@" + std::to_string(at) + "+" + std::to_string(count) + " "; });
    return out;
}

TEST(VideoLayout, ASpanIsItsEdgeBytesAndTheWholeBytesBetween) {
    struct Case {
        uint16_t row;
        int a, b;
        const char* walk;
    };
    const Case cases[] = {
        {0, 0, 0, "e@0:80 "},               // one pixel
        {0, 3, 5, "e@0:1C "},               // inside one byte
        {0, 0, 7, "e@0:FF "},               // one whole byte
        {160, 6, 9, "e@160:03 e@161:C0 "},  // neighbours: nothing between
        {160, 0, 15, "e@160:FF e@161:FF "},
        {80, 5, 34, "e@80:07 w@81+3 e@84:E0 "},
        {0, 0, 639, "e@0:FF w@1+78 e@79:FF "},    // a whole row
        {65520, 120, 135, "e@65535:FF e@0:FF "},  // the row wraps
    };
    for (const Case& c : cases)
        EXPECT_EQ(Walk(c.row, c.a, c.b), c.walk) << "row " << c.row << " columns " << c.a << ".." << c.b;
}

}  // namespace
}  // namespace dorven::platform::vga
