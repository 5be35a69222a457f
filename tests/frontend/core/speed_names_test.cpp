// The speeds by name and the range of a speed of the user's own, which the
// command line, the page's address and the window's F11 all use.
#include <gtest/gtest.h>

#include "frontend/core/speed_names.hpp"

namespace dorven::frontend {
namespace {

TEST(SpeedNames, NamesAndTheRangeEdges) {
    // An ns of 0 means that customNs must keep the value it had, which holds for the named speeds
    // as well as for refused words. The digits are read as decimal even after a leading zero, so
    // "0250" is 250 and not octal 168. The word of twenty digits is too large for 64 bits and must
    // be refused, not wrapped into the range.
    const struct {
        const char* word;
        bool ok;
        Speed speed;
        uint32_t ns;
    } cases[] = {
        {"period", true, Speed::Period, 0},
        {"clone", true, Speed::Clone, 0},
        {"max", true, Speed::Max, 0},
        {"1", true, Speed::Custom, 1},
        {"9999999", true, Speed::Custom, 9'999'999},
        {"0250", true, Speed::Custom, 250},
        {"0", false, Speed::Period, 0},
        {"0000", false, Speed::Period, 0},
        {"10000000", false, Speed::Period, 0},
        {"99999999999999999999", false, Speed::Period, 0},
        {"", false, Speed::Period, 0},
        {"-5", false, Speed::Period, 0},
        {"+5", false, Speed::Period, 0},
        {"5 ", false, Speed::Period, 0},
        {"Max", false, Speed::Period, 0},
        {"custom", false, Speed::Period, 0},
    };
    for (const auto& c : cases) {
        Options o;
        // A value that no row asks for, so a write to customNs that should not happen is noticed.
        o.customNs = 1234;
        EXPECT_EQ(ParseSpeed(c.word, o), c.ok) << c.word;
        EXPECT_EQ(o.speedGiven, c.ok) << c.word;
        EXPECT_EQ(o.speed, c.speed) << c.word;  // untouched when refused
        EXPECT_EQ(o.customNs, c.ns ? c.ns : 1234u) << c.word;
    }
    EXPECT_NE(SpeedChoices().find("1 to 9999999"), std::string::npos) << SpeedChoices();
}

TEST(SpeedNames, F11GoesRoundTheNamedSpeeds) {
    EXPECT_EQ(NextSpeed(Speed::Period), Speed::Clone);
    EXPECT_EQ(NextSpeed(Speed::Clone), Speed::Max);
    EXPECT_EQ(NextSpeed(Speed::Max), Speed::Period);
    // A custom speed is not part of the round: F11 leaves it for the first named speed and does
    // not come back to it.
    EXPECT_EQ(NextSpeed(Speed::Custom), Speed::Period);
    // Each word must lead back to the speed it came from, so what is shown to the user can also be
    // typed.
    for (const SpeedName& s : kSpeedNames) {
        EXPECT_STREQ(SpeedWord(s.speed), s.word);
        Options o;
        ASSERT_TRUE(ParseSpeed(SpeedWord(s.speed), o));
        EXPECT_EQ(o.speed, s.speed);
    }
    // This word is for showing only; ParseSpeed refuses it, as the table above checks.
    EXPECT_STREQ(SpeedWord(Speed::Custom), "custom");
}

}  // namespace
}  // namespace dorven::frontend
