#include "platform/clock.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/adapter.hpp"
#include "platform/host_error.hpp"

namespace dorven::platform {
namespace {

TEST(Clock, VirtualMovesWithBusTimeAndIdlePolls) {
    Clock c;
    c.configure(Clock::Kind::Virtual, 3600.0);
    EXPECT_DOUBLE_EQ(c.now(0), 3600.0);
    EXPECT_DOUBLE_EQ(c.now(1'500'000'000), 3601.5);
    c.idlePoll();
    c.idlePoll();
    EXPECT_EQ(c.idleNs(), 2 * Clock::kIdleStepNs);
    EXPECT_NEAR(c.now(0), 3600.002, 1e-9);
    c.configure(Clock::Kind::Virtual, 100.0);
    EXPECT_EQ(c.idleNs(), 0u) << "a new start forgets the idle time";
}

TEST(Clock, VirtualWrapsAtMidnight) {
    Clock c;
    c.configure(Clock::Kind::Virtual, 86399.5);
    EXPECT_NEAR(c.now(1'000'000'000), 0.5, 1e-9);
    EXPECT_NEAR(c.now(uint64_t(86400) * 3 * 1'000'000'000 + 250'000'000), 86399.75, 1e-6);
    c.configure(Clock::Kind::Virtual, 86400.0 + 10.0);
    EXPECT_DOUBLE_EQ(c.now(0), 10.0);
    c.configure(Clock::Kind::Virtual, -10.0);
    EXPECT_DOUBLE_EQ(c.now(0), 86390.0);
}

TEST(Clock, TicksRoundDownToWholeDosTicks) {
    Clock c;
    for (double start : {0.0, 10.0, 12345.678, 86399.99}) {
        c.configure(Clock::Kind::Virtual, start);
        const double t = c.ticks(0);
        const double n = t / Clock::kTickSeconds;
        EXPECT_NEAR(n, std::round(n), 1e-6) << start;
        EXPECT_LE(t, start);
        EXPECT_GT(t, start - Clock::kTickSeconds);
    }
    c.configure(Clock::Kind::Virtual, 0.0);
    EXPECT_EQ(c.ticks(50'000'000), 0.0) << "under one tick (about 55 ms)";
    EXPECT_NEAR(c.ticks(60'000'000), Clock::kTickSeconds, 1e-12);
}

TEST(Clock, RealFollowsTheSystemClock) {
    Clock c;
    c.configure(Clock::Kind::Real, 0.0);
    const double before = SystemTimeOfDay();
    const double now = c.now(123'000'000'000);
    EXPECT_GE(now, 0.0);
    EXPECT_LT(now, 86400.0);
    const double diff = std::fabs(now - before);
    EXPECT_TRUE(diff < 1.0 || diff > 86399.0) << "bus time does not move the real clock";
}

TEST(BusCosts, ChargeEachKindOfAccess) {
    BusCounters n;
    n.reads = 2;
    n.writes = 3;
    n.graphicsWrites[8] = 4;
    n.graphicsWrites[0x40] = 1;
    n.sequencerWrites[2] = 1;
    EXPECT_EQ(BusCosts::period().of(n), 11u * 1000);
    EXPECT_EQ(BusCosts::clone().of(n), 2u * 625 + 3u * 375 + 6u * 375);
    EXPECT_EQ((BusCosts{7, 0, 0}).of(n), 14u);
}

TEST(HostError, CarriesCodeRoutineAndTheHostsText) {
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {{4, "Out of DATA"},         {5, "Illegal function call"},  {6, "Overflow"},
                          {7, "Out of memory"},       {9, "Subscript out of range"}, {13, "Type mismatch"},
                          {53, "File not found"},     {54, "Bad file mode"},         {0, "Unprintable error"},
                          {255, "Unprintable error"}, {-1, "Unprintable error"}};
    for (const Case& c : cases) EXPECT_STREQ(HostErrorMessage(c.code), c.text) << c.code;
    const HostError e(kFileNotFound, "BLOAD");
    EXPECT_EQ(e.code(), 53);
    EXPECT_EQ(e.routine(), "BLOAD");
    EXPECT_STREQ(e.what(), "File not found");
}

}  // namespace
}  // namespace dorven::platform
