// Pacing: the program waits when its bus time runs ahead of the wall clock,
// makes good small lags, writes off big ones, and owes nothing for the time
// it spent waiting for a key.
#include <gtest/gtest.h>

#include "frontend/core/pacer.hpp"

namespace dorven::frontend {
namespace {

constexpr int64_t kMs = 1'000'000;

int64_t gWallNs = 0;

class PacerTest : public ::testing::Test {
protected:
    PacerTest() {
        gWallNs = 1000 * kMs;
        pacer.setClockForTest([] { return gWallNs; });
    }
    Pacer pacer;
};

TEST_F(PacerTest, OwesTheDifferenceWhenBusTimeIsAhead) {
    EXPECT_EQ(pacer.owedNs(0), 0);  // sets the base
    gWallNs += 2 * kMs;
    EXPECT_EQ(pacer.owedNs(10 * kMs), 8 * kMs);
    gWallNs += 8 * kMs;
    EXPECT_EQ(pacer.owedNs(10 * kMs), 0);
    // Less ahead than a sleep is worth: not yet.
    EXPECT_EQ(pacer.owedNs(10 * kMs + Pacer::kMinWaitNs - 1), 0);
}

TEST_F(PacerTest, MakesGoodASmallLagAndWritesOffABigOne) {
    pacer.owedNs(0);
    gWallNs += 50 * kMs;  // the program ran slow for a while
    EXPECT_EQ(pacer.owedNs(10 * kMs), 0);
    EXPECT_EQ(pacer.owedNs(53 * kMs), 3 * kMs);  // caught up: paced from the old base

    gWallNs += Pacer::kMaxLagNs + 20 * kMs;  // stopped far too long
    EXPECT_EQ(pacer.owedNs(60 * kMs), 0);
    EXPECT_EQ(pacer.stats(60 * kMs).writtenOffNs, uint64_t(Pacer::kMaxLagNs + 10 * kMs));
    // From here on time counts afresh.
    EXPECT_EQ(pacer.owedNs(65 * kMs), 5 * kMs);
}

// Before a key wait, the front ends pause: what the drawing owes is waited
// for, then the stretch is closed, so the wait is not counted.
TEST_F(PacerTest, PauseWaitsWhatIsOwedThenClosesTheStretch) {
    pacer.owedNs(0);
    gWallNs += 2 * kMs;
    pacer.pause(10 * kMs);  // 8 ms ahead: one wait
    EXPECT_EQ(pacer.stats(10 * kMs).waits, 1u);
    gWallNs += 8 * kMs;  // the test clock does not sleep: move it as the wait did
    const Pacer::Stats closed = pacer.stats(10 * kMs);
    gWallNs += 5000 * kMs;  // at the prompt
    EXPECT_EQ(pacer.stats(10 * kMs).wallNs, closed.wallNs);
    pacer.pause(10 * kMs);  // nothing owed, nothing open: no wait
    EXPECT_EQ(pacer.stats(10 * kMs).waits, 1u);
}

TEST_F(PacerTest, WaitingForAKeyIsNotOwed) {
    pacer.owedNs(0);
    gWallNs += 10 * kMs;
    pacer.stop(10 * kMs);
    gWallNs += 5000 * kMs;  // five seconds at a prompt
    pacer.start(10 * kMs);
    gWallNs += 1 * kMs;
    // Bus time goes on where it was; the five seconds are neither owed nor lag.
    EXPECT_EQ(pacer.owedNs(14 * kMs), 3 * kMs);
    const Pacer::Stats s = pacer.stats(14 * kMs);
    EXPECT_EQ(s.busNs, uint64_t(14 * kMs));
    EXPECT_EQ(s.wallNs, uint64_t(11 * kMs));
    EXPECT_EQ(s.writtenOffNs, 0u);
}

TEST_F(PacerTest, DriftComparesWallTimeWithBusTime) {
    pacer.owedNs(0);
    gWallNs += 102 * kMs;
    pacer.pace(100 * kMs);  // 2 ms behind: no wait
    EXPECT_NEAR(pacer.stats(100 * kMs).drift(), 0.02, 1e-9);
    pacer.resetStats(100 * kMs);
    gWallNs += 50 * kMs;
    EXPECT_NEAR(pacer.stats(150 * kMs).drift(), 0.0, 1e-9);
    EXPECT_EQ(Pacer::Stats{}.drift(), 0.0);
}

TEST_F(PacerTest, CountersSetBackStartAfresh) {
    pacer.owedNs(500 * kMs);
    gWallNs += 1 * kMs;
    EXPECT_EQ(pacer.owedNs(100 * kMs), 0);  // went back: a new base, no huge debt
    gWallNs += 1 * kMs;
    EXPECT_EQ(pacer.owedNs(104 * kMs), 3 * kMs);
}

TEST_F(PacerTest, UnpacedOwesNothing) {
    pacer.setEnabled(false);
    pacer.owedNs(0);
    EXPECT_EQ(pacer.owedNs(1'000'000 * kMs), 0);
    EXPECT_EQ(pacer.stats(1'000'000 * kMs).busNs, 0u);
}

TEST(PacerRealClock, SleepsUntilBusTimeAndWallTimeAgree) {
    Pacer pacer;
    const auto start = Pacer::WallClock::now();
    pacer.pace(0);
    pacer.pace(30 * kMs);
    const auto slept = Pacer::WallClock::now() - start;
    EXPECT_GE(slept, std::chrono::milliseconds(30));
    EXPECT_LT(slept, std::chrono::milliseconds(1000));
}

}  // namespace
}  // namespace dorven::frontend
