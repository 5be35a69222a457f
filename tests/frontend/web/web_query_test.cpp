// The page's address query -> the run's options.
#include <gtest/gtest.h>

#include "frontend/core/key_script.hpp"
#include "frontend/web/page_query.hpp"

namespace dorven::frontend {
namespace {

using platform::Clock;

// Parses the page's query into Options and checks the fields a run is started from: command tail,
// clock, start time, speed and key script. ParsePageQuery also takes the page's built-in script,
// which it uses for keys=tour alone. It returns false with a message for a bad value, yet still
// applies the valid ones.
TEST(PageQuery, NothingAskedIsThePeriodRunOnTheRealClock) {
    Options o;
    std::string error;
    ASSERT_TRUE(ParsePageQuery("", "", o, error));
    EXPECT_EQ(o.commandTail, "");
    EXPECT_EQ(o.clock, Clock::Kind::Real);
    EXPECT_EQ(o.speed, Speed::Period);
}

TEST(PageQuery, ModeClockStartAndSpeed) {
    Options o;
    std::string error;
    // The leading ? is optional, %3A is decoded to a colon, and the unknown name `other` is no
    // error.
    ASSERT_TRUE(ParsePageQuery("?s=10&clock=virtual&start=09%3A30%3A05&speed=max&other=1", "", o, error)) << error;
    EXPECT_EQ(o.commandTail, "/S=10");
    EXPECT_EQ(o.clock, Clock::Kind::Virtual);
    // The start is kept as seconds since midnight, here 34205.
    EXPECT_DOUBLE_EQ(o.startTime, 9 * 3600 + 30 * 60 + 5);
    EXPECT_EQ(o.speed, Speed::Max);
    EXPECT_EQ(CostsOf(o).writeNs, 1000u);  // the clocks still go by the period costs

    // The same Options are parsed into again, so each speed has to replace the one before.
    ASSERT_TRUE(ParsePageQuery("speed=clone", "", o, error));
    EXPECT_EQ(CostsOf(o).writeNs, platform::BusCosts::clone().writeNs);
    ASSERT_TRUE(ParsePageQuery("speed=250", "", o, error));
    EXPECT_EQ(o.speed, Speed::Custom);
    EXPECT_EQ(CostsOf(o).readNs, 250u);
    ASSERT_TRUE(ParsePageQuery("speed=9999999", "", o, error)) << error;  // the command line's range
    EXPECT_EQ(o.customNs, 9'999'999u);
}

TEST(PageQuery, NamesIgnoreCaseValuesKeepIt) {
    Options o;
    std::string error;
    // A plus sign stands for a space and %2B for a real plus, so the script reads "wait:1s A
    // alt+r". The wait is no key of its own but belongs to the A, which leaves two keys.
    ASSERT_TRUE(ParsePageQuery("S=12&Clock=virtual&KEYS=wait:1s+A+alt%2Br", "", o, error)) << error;
    EXPECT_EQ(o.commandTail, "/S=12");
    EXPECT_EQ(o.clock, Clock::Kind::Virtual);
    ASSERT_EQ(o.keyScript.keys.size(), 2u);
    EXPECT_EQ(o.keyScript.keys[0].key.character, 'A');
    EXPECT_DOUBLE_EQ(o.keyScript.keys[0].waitSeconds, 1.0);
    EXPECT_EQ(o.keyScript.keys[1].key.scanCode, 0x13);
}

// keys=tour plays the program's own built-in script: the demo's tour on the
// demo's page, the font editor's script on its page.
TEST(PageQuery, TheTourIsTheProgramsOwnScript) {
    for (const char* builtIn : {"wait:1s space space", "wait:500ms enter esc n"}) {
        Options o;
        std::string error;
        ASSERT_TRUE(ParsePageQuery("keys=tour", builtIn, o, error)) << error;
        KeyScript want;
        // The expected keys come from parsing the built-in script directly, so the test holds for
        // whatever the script contains.
        ASSERT_TRUE(ParseKeyScript(builtIn, want, error)) << error;
        ASSERT_EQ(o.keyScript.keys.size(), want.keys.size()) << builtIn;
        for (size_t i = 0; i < want.keys.size(); ++i) EXPECT_EQ(o.keyScript.keys[i].word, want.keys[i].word);
    }
    Options o;
    std::string error;
    EXPECT_FALSE(ParsePageQuery("keys=tour", "", o, error));
    EXPECT_NE(error.find("no built-in script"), std::string::npos) << error;
}

TEST(PageQuery, NonsenseIsReportedAndTheRestStillApplies) {
    struct Bad {
        const char* query;
        const char* says;
    };
    // Several values sit just past a limit: 24:00:00, 0 and 10000000.
    for (const Bad& b :
         {Bad{"s=7", "s=7"}, Bad{"s=13", "s=13"}, Bad{"s=ten", "s=ten"}, Bad{"clock=sundial", "clock=sundial"},
          Bad{"start=24:00:00", "start="}, Bad{"start=9:00", "start="}, Bad{"speed=0", "speed=0"},
          Bad{"speed=10000000", "from 1 to 9999999"}, Bad{"speed=99999999999", "speed="},
          Bad{"keys=wait:1s+nokey", "keys: "}}) {
        Options o;
        std::string error;
        // The valid s=12 comes after the bad value, so parsing must go on past the error to reach
        // it.
        EXPECT_FALSE(ParsePageQuery(std::string(b.query) + "&s=12", "", o, error)) << b.query;
        EXPECT_NE(error.find(b.says), std::string::npos) << b.query << ": " << error;
        EXPECT_EQ(o.commandTail, "/S=12") << b.query;
        EXPECT_EQ(o.speed, Speed::Period) << b.query;  // a bad speed leaves the page's own
        EXPECT_FALSE(o.speedGiven) << b.query;
    }
}

}  // namespace
}  // namespace dorven::frontend
