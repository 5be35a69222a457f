// The colour changing screen, stopped at its waits: the star field and bars
// after the four plane clears, the white staircase (also for a colour with
// no star left), the paired-colour swaps of the final loop, and mode 8.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "programs/demo/furniture.hpp"
#include "programs/demo/screens/screens.hpp"
#include "tests/programs/demo/text_demo_fixture.hpp"

namespace dorven::demo::testing {
namespace {

// The screen's waits, in order: its introduction (wait 0), the four plane clears, the
// "any key" prompt, the second routine, the fifteen colours, the staircase
// and the final loop.
constexpr size_t kFirstPlaneKey = 1;   // plane 3; planes 2, 1, 0 follow
constexpr size_t kFirstColourKey = 7;  // colour 1; colours 2..15 follow
constexpr size_t kStaircaseKey = 22;
constexpr size_t kFinalKey = 23;

// Field (2,170)-(637,260), bar i at y = 100 + 4i from x = 2 to 637.
constexpr int kFieldX1 = 2, kFieldY1 = 170, kFieldX2 = 637, kFieldY2 = 260;
int BarY(int i) { return 100 + 4 * i; }

class ColourScreenTest : public DemoFixture {
protected:
    void start(int mode = 9) {
        startIn(mode);
        DrawScreenFrame(d);
    }

    // Types `count` spaces (and then `more`); the screen is left waiting at
    // the next wait, or returns when the keys reach its end.
    bool runWith(size_t count, std::deque<Key> more = {}) {
        console.keys.assign(count, kSpace);
        console.keys.insert(console.keys.end(), more.begin(), more.end());
        try {
            ColorChangingScreen(d);
        } catch (const KeysUsedUp&) {
            return false;
        }
        EXPECT_TRUE(console.keys.empty());
        return true;
    }

    std::vector<int> field() const {
        std::vector<int> f;
        for (int y = kFieldY1; y <= kFieldY2; ++y)
            for (int x = kFieldX1; x <= kFieldX2; ++x) f.push_back(px(x, y));
        return f;
    }
    static int lit(const std::vector<int>& f) {
        int n = 0;
        for (int v : f) n += v != 0;
        return n;
    }
};

TEST_F(ColourScreenTest, AfterThePlaneClearsTheFieldIsBlackAndEachBlockKeepsTheBarsWithoutItsPlane) {
    start();
    int stars = 0;
    console.beforeKey = [&](size_t key) {
        if (key == kFirstPlaneKey) stars = lit(field());
    };
    ASSERT_FALSE(runWith(kFirstPlaneKey + 4));
    EXPECT_GT(stars, 250);  // 300 stars, a few on the same pixel
    EXPECT_EQ(lit(field()), 0);
    EXPECT_EQ(px(kFieldX1 - 1, kFieldY1 - 1), d.ColorGreen);  // the frame stays

    struct Block {
        int plane, x1, x2;
    };
    const Block blocks[] = {{3, 72, 176}, {2, 192, 296}, {1, 312, 416}, {0, 432, 536}};
    for (int i = 1; i <= 15; ++i)
        for (int x = 2; x <= 637; ++x) {
            int want = i;
            for (const Block& b : blocks)
                if (x >= b.x1 && x <= b.x2 && ((i >> b.plane) & 1)) want = 0;
            ASSERT_EQ(px(x, BarY(i)), want) << "bar " << i << " x " << x;
            ASSERT_EQ(px(x, BarY(i) + 1), 0);
        }
    // The prompt after the clears: the only line, in yellow.
    EXPECT_EQ(textAt(24, 295, 50, 14), std::string(25, ' ') + "Press Any Key To Continue");
}

TEST_F(ColourScreenTest, TheFourPlanePromptsPileUpOneLineEach) {
    start();
    ASSERT_FALSE(runWith(kFirstPlaneKey + 3));  // waiting to clear plane 0
    EXPECT_EQ(textAt(24, 275, 70, 2), " Press the SPACE BAR to clear bit plane 3 (the INTENSITY bit plane)...");
    EXPECT_EQ(textAt(24, 305, 65, 2), " Press the SPACE BAR to clear bit plane 0 (the BLUE bit plane)...");
}

TEST_F(ColourScreenTest, AColourWithNoStarLeftKeepsTheFieldButStillTurnsItsDashWhite) {
    start();
    std::vector<int> before;
    console.beforeKey = [&](size_t key) {
        if (key != kFirstColourKey) return;
        lib::DCHANGE2(m, kFieldX1, kFieldY1, kFieldX2, kFieldY2, 0, 1);  // no blue star left
        before = field();
    };
    ASSERT_FALSE(runWith(kFirstColourKey + 1));  // waiting for colour 2
    EXPECT_EQ(field(), before);
    for (int x = 2; x <= 637; ++x) ASSERT_EQ(px(x, BarY(1)), x >= 82 && x <= 102 ? 15 : 1) << x;
    EXPECT_EQ(textAt(24, 295, 59, 2), std::string(12, ' ') + "Press the SPACE BAR to Change Color 2 To White.");
}

TEST_F(ColourScreenTest, FifteenColoursToWhiteLeaveAStaircaseAndAWhiteStarField) {
    start();
    int stars = 0;
    console.beforeKey = [&](size_t key) {
        if (key == kFirstColourKey) stars = lit(field());
    };
    ASSERT_FALSE(runWith(kStaircaseKey));
    for (int n = 1; n <= 15; ++n)
        for (int x = 2; x <= 637; ++x)
            ASSERT_EQ(px(x, BarY(n)), x >= 30 * n + 52 && x <= 30 * n + 72 ? 15 : n) << "bar " << n << " x " << x;
    const std::vector<int> f = field();
    for (int v : f) ASSERT_TRUE(v == 0 || v == 15) << v;
    EXPECT_EQ(lit(f), stars);
}

TEST_F(ColourScreenTest, TheFinalLoopSwapsPairedColoursAndEndsOnlyOnTheSpaceBar) {
    start();
    std::vector<int> stars;
    console.beforeKey = [&](size_t key) {
        if (key == kFinalKey) stars = field();
    };
    ASSERT_TRUE(runWith(kFinalKey, {Char('a'), kEscape, kEnter, kUp, kSpace}));
    EXPECT_TRUE(m.adapter.atRest());

    // Each star keeps its colour or has its partner's (a pass turns 16 - a into a).
    const std::vector<int> now = field();
    ASSERT_EQ(now.size(), stars.size());
    int lit = 0;
    for (size_t i = 0; i < now.size(); ++i) {
        if (stars[i] == 0) {
            ASSERT_EQ(now[i], 0);
            continue;
        }
        ++lit;
        ASSERT_TRUE(now[i] == stars[i] || now[i] == 16 - stars[i]) << stars[i] << " " << now[i];
    }
    EXPECT_GT(lit, 250);
    // Between the black blocks the bars swap the same way; outside them they
    // keep their colours.
    for (int i = 1; i <= 15; ++i)
        for (int x = 2; x <= 637; ++x) {
            const int v = px(x, BarY(i));
            if ((x >= 150 && x <= 170) || (x >= 470 && x <= 490))
                ASSERT_EQ(v, 0) << x;
            else if (x > 170 && x < 470)
                ASSERT_TRUE(v == i || v == 16 - i) << "bar " << i << " x " << x << ": " << v;
            else
                ASSERT_EQ(v, i) << "bar " << i << " x " << x;
        }
    // The black blocks cover the rows between the bars too.
    EXPECT_EQ(px(160, 100), 0);
    EXPECT_EQ(px(480, 160), 0);
}

// The final loop runs flat out: a paced front end must still get its ticks,
// and the keyboard must be looked at after every pass, so that the space bar
// is answered at once. Measured in bus time at the period's costs.
class FinalLoopConsole : public ScriptedConsole {
public:
    bool recording = false;
    std::vector<uint64_t> pollsAt;  // bus time of each keyboard poll
    int ticks = 0;
    void tick(Machine&) override { ticks += recording; }
    void pollKeys(Machine& m, Keyboard& k) override {
        if (recording) pollsAt.push_back(m.busNs());
        ScriptedConsole::pollKeys(m, k);
    }
};

TEST_F(ColourScreenTest, TheFinalLoopGivesTheFrontEndTicksAndLooksAtTheKeyboardEveryPass) {
    start();
    m.costs = platform::BusCosts::period();
    FinalLoopConsole timing;
    m.attach(&timing);
    timing.keys.assign(kFinalKey, kSpace);
    timing.keys.insert(timing.keys.end(), 10, Char('a'));
    timing.keys.push_back(kSpace);
    timing.beforeKey = [&](size_t key) {
        if (key == kFinalKey) timing.recording = true;
    };
    ColorChangingScreen(d);
    EXPECT_TRUE(timing.keys.empty());

    ASSERT_GE(timing.pollsAt.size(), 20u);
    uint64_t longest = 0;
    for (size_t i = 1; i < timing.pollsAt.size(); ++i)
        longest = std::max(longest, timing.pollsAt[i] - timing.pollsAt[i - 1]);
    EXPECT_GT(longest, 0u);
    EXPECT_LT(longest, 50'000'000u);  // one pass: well under a twentieth of a second
    // Several ticks a pass: the window paces inside the loop, not only at polls.
    EXPECT_GE(timing.ticks, 4 * int(timing.pollsAt.size()));
}

TEST_F(ColourScreenTest, Mode8LeavesOutTheStarsAndTheBoxButClearsTheBars) {
    start(8);
    ASSERT_FALSE(runWith(kFirstPlaneKey + 4));
    for (int y = 165; y <= 199; ++y)
        for (int x = 1; x <= 638; ++x) ASSERT_EQ(px(x, y), 0) << x << "," << y;
    // The plane 0 block lost the odd bars, the plane 3 block bars 8 to 15.
    EXPECT_EQ(px(500, BarY(1)), 0);
    EXPECT_EQ(px(500, BarY(2)), 2);
    EXPECT_EQ(px(100, BarY(7)), 7);
    EXPECT_EQ(px(100, BarY(8)), 0);
    EXPECT_EQ(px(20, BarY(15)), 15);
}

}  // namespace
}  // namespace dorven::demo::testing
