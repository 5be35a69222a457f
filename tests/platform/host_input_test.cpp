// Keyboard polling, idle polls, the clock, random numbers and the machine's
// wiring to a front end.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/machine.hpp"

namespace dorven::platform {
namespace {

// A front end that hands over its keys at the next poll and counts calls.
class FakeConsole : public Console {
public:
    // Keys wait here until the next pollKeys, which pushes them in order and then empties the
    // list, so a key is delivered once.
    std::vector<Key> pending;
    int polls = 0, idles = 0, ticks = 0, presents = 0;
    std::vector<int> modes;
    std::vector<std::string> screens;

    void present(Machine&) override { ++presents; }
    void pollKeys(Machine&, Keyboard& keyboard) override {
        ++polls;
        for (const Key& k : pending) keyboard.push(k);
        pending.clear();
    }
    void idle(Machine&) override { ++idles; }
    void tick(Machine&) override { ++ticks; }
    void modeChanged(Machine&, int mode) override { modes.push_back(mode); }
    void screenChanged(Machine&, const char* name) override { screens.push_back(name); }
};

TEST(HostInput, KeysComeOneAPollAsCharacterOrNulAndScanCode) {
    Machine m;
    EXPECT_EQ(m.host.ReadKey(), "");
    m.keyboard.push({' ', 0x39});
    m.keyboard.push({0, 0x48});  // up arrow
    m.keyboard.push({0, 0x13});  // Alt+R
    EXPECT_EQ(m.host.ReadKey(), " ");
    // The explicit length is needed because the string starts with NUL; built from the bare
    // literal it would come out empty.
    EXPECT_EQ(m.host.ReadKey(), std::string("\0\x48", 2));
    EXPECT_EQ(m.host.ReadKey(), std::string("\0\x13", 2));
    EXPECT_EQ(m.host.ReadKey(), "");
}

TEST(HostInput, TheBufferHoldsFifteenKeys) {
    Machine m;
    // The pushes are 'a' to 'p'. A full buffer drops the newest key, so 'p' is lost and the oldest
    // key survives.
    for (int i = 0; i < 16; ++i) m.keyboard.push({uint8_t('a' + i), 0});
    std::string typed;
    for (std::string k; !(k = m.host.ReadKey()).empty();) typed += k;
    EXPECT_EQ(typed, "abcdefghijklmno");
}

TEST(HostInput, AnIdlePollAdvancesTheVirtualClock) {
    Machine m;
    // The start value is in seconds since midnight, so 3600 is one o'clock.
    m.clock.configure(Clock::Kind::Virtual, 3600.0);
    m.host.ReadKey();  // the first poll has nothing to compare with
    // The start is taken after the first poll, so the sums below count only the steps that follow
    // it.
    const uint64_t start = m.clock.idleNs();
    m.host.ReadKey();
    m.host.ReadKey();
    EXPECT_EQ(m.clock.idleNs(), start + 2 * Clock::kIdleStepNs);
    // Drawing between two polls makes the next one busy, not idle.
    m.host.SetScreenMode(9);
    m.host.SetFirstPoint(1, 1);
    m.host.SetPixel(3);
    m.host.ReadKey();
    EXPECT_EQ(m.clock.idleNs(), start + 2 * Clock::kIdleStepNs);
    m.host.ReadKey();
    EXPECT_EQ(m.clock.idleNs(), start + 3 * Clock::kIdleStepNs);
    // A poll that finds a key is not idle either.
    m.keyboard.push({'x', 0x2D});
    EXPECT_EQ(m.host.ReadKey(), "x");
    EXPECT_EQ(m.clock.idleNs(), start + 3 * Clock::kIdleStepNs);
}

TEST(HostInput, PollsAskTheConsoleAndIdlePollsLetItWait) {
    Machine m;
    FakeConsole console;
    m.attach(&console);
    // The key pushed during a poll is returned by the same ReadKey, so that poll is busy. The two
    // after it find nothing, which gives three polls but two idle calls.
    console.pending = {{'q', 0x10}};
    EXPECT_EQ(m.host.ReadKey(), "q");
    EXPECT_EQ(m.host.ReadKey(), "");
    EXPECT_EQ(m.host.ReadKey(), "");
    EXPECT_EQ(console.polls, 3);
    EXPECT_EQ(console.idles, 2);
}

TEST(HostInput, ClockReadsWholeDosTicks) {
    Machine m;
    m.clock.configure(Clock::Kind::Virtual, 45296.0);  // 12:34:56
    const double t = m.host.ReadClock();
    // The clock moves in whole ticks, so the reading may be off the configured time, but by no
    // more than one tick.
    EXPECT_NEAR(t, 45296.0, Clock::kTickSeconds);
    const double ticks = t / Clock::kTickSeconds;
    EXPECT_NEAR(ticks, std::nearbyint(ticks), 1e-6);
}

TEST(HostInput, RandomNumbersAreInRangeAndRepeatForASeed) {
    Machine a, b;
    std::vector<double> first;
    for (int i = 0; i < 1000; ++i) {
        const double v = a.host.RandomNumber();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        first.push_back(v);
        // Both machines draw in step here, so each has drawn 1000 numbers when the loop ends.
        EXPECT_EQ(v, b.host.RandomNumber());  // same start, same sequence
    }
    EXPECT_GT(std::set<double>(first.begin(), first.end()).size(), 990u);

    // After a seed the sequence no longer depends on what was drawn before.
    a.host.SeedRandom(45296.7);
    // This extra draw puts b one step ahead of a. Equal sequences after seeding then show that the
    // seed replaces the whole state instead of mixing with it.
    b.host.RandomNumber();
    b.host.SeedRandom(45296.7);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.host.RandomNumber(), b.host.RandomNumber());
    a.host.SeedRandom(1.0);
    b.host.SeedRandom(2.0);
    EXPECT_NE(a.host.RandomNumber(), b.host.RandomNumber());
}

TEST(HostInput, TheGeneratorIsTheTwentyFourBitCongruence) {
    Machine m;
    uint32_t x = 0x50000;
    for (int i = 0; i < 5; ++i) {
        // Unsigned overflow is harmless, since the mask keeps just the low 24 bits. The first step
        // turns 0x50000 into 1547971, which divided by 2^24 is about 0.0923. That division is
        // exact in a double, so the results can be compared for equality.
        x = (x * 214013u + 2531011u) & 0xFFFFFFu;
        EXPECT_EQ(m.host.RandomNumber(), x / 16777216.0);
    }
}

TEST(MachineWiring, TicksModeChangesAndScreenNamesReachTheConsole) {
    Machine m;
    FakeConsole console;
    m.host.SetScreenMode(9);  // without a console nothing is called
    m.attach(&console);
    m.host.SetScreenMode(12);
    EXPECT_EQ(console.modes, std::vector<int>{12});
    // No key is polled here, so the ticks must come from the adapter reads alone.
    for (int i = 0; i < 20000; ++i) m.adapter.cpuRead(0);
    EXPECT_GE(console.ticks, 1);
    m.host.setScreenName("title");
    EXPECT_EQ(m.host.screenName(), "title");
    EXPECT_EQ(console.screens, std::vector<std::string>{"title"});
    m.attach(nullptr);
    // The count is taken after detaching, and the same number of reads as before must leave it
    // unchanged.
    const int ticks = console.ticks;
    for (int i = 0; i < 20000; ++i) m.adapter.cpuRead(0);
    EXPECT_EQ(console.ticks, ticks);
}

TEST(MachineWiring, TheBiosFontsAreInstalledAtPowerOn) {
    Machine m;
    EXPECT_EQ(m.bios.fontHeight(), 14);
    // An interrupt vector holds the offset in its low word and the segment two bytes higher.
    EXPECT_EQ(m.memory.peek16(Bios::kInt43Vector), m.bios.fontOffset());
    EXPECT_EQ(m.memory.peek16(Bios::kInt43Vector + 2), m.bios.fontSegment());
}

}  // namespace
}  // namespace dorven::platform
