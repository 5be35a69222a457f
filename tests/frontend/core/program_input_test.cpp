// A program's keys and time: key numbers, waits, pauses that keep the keys
// typed meanwhile, and the clock across midnight.
#include "frontend/core/program_input.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {
namespace {

using platform::Key;

// Counts what the machine asks of a front end; hands out its keys at polls.
class CountingConsole final : public platform::Console {
public:
    void present(platform::Machine&) override { ++presents; }
    void pollKeys(platform::Machine&, platform::Keyboard& keyboard) override {
        // A key leaves pending only once push has taken it, so a key that push refuses stays at
        // the front and is offered again at the next poll.
        ++polls;
        while (!pending.empty() && keyboard.push(pending.front())) pending.erase(pending.begin());
    }
    void idle(platform::Machine&) override { ++idles; }
    void tick(platform::Machine&) override {}
    void modeChanged(platform::Machine&, int) override {}

    std::vector<Key> pending;
    int presents = 0, polls = 0, idles = 0;
};

class ProgramInput : public ::testing::Test {
protected:
    void SetUp() override {
        // Nine o'clock is 32400 seconds into the day, far enough from midnight that the short
        // pauses below don't wrap; the midnight test sets its own time.
        m_->clock.configure(platform::Clock::Kind::Virtual, 9 * 3600.0);
        m_->attach(&console_);
    }
    // Members are destroyed in reverse order, so console_ goes before m_. Detaching here keeps the
    // machine from holding a pointer to a console that is gone.
    void TearDown() override { m_->attach(nullptr); }

    std::unique_ptr<platform::Machine> m_ = std::make_unique<platform::Machine>();
    CountingConsole console_;
};

struct KeyCase {
    Key key;
    int number;
};

// Rows with character 0 can be told apart only by their scan code. The last row has the scan code
// of the up arrow, 0x48, yet must give 0xE0, so the character has to be looked at first.
const KeyCase kKeys[] = {
    {{'a', 0x1E}, 'a'},
    {{'A', 0x1E}, 'A'},
    {{13, 0x1C}, kKeyEnter},
    {{27, 0x01}, kKeyEscape},
    {{' ', 0x39}, kKeySpace},
    {{8, 0x0E}, kKeyBackspace},
    {{0, 0x48}, kKeyUp},
    {{0, 0x50}, kKeyDown},
    {{0, 0x4B}, kKeyLeft},
    {{0, 0x4D}, kKeyRight},
    {{0, 0x3B}, kKeyF1},
    {{0, 0x44}, kKeyF10},
    {{0, 0x13}, ExtendedKey(0x13)},  // Alt+R
    {{0xE0, 0x48}, 0xE0},            // a character key is its character, whatever its scan code
};

TEST_F(ProgramInput, KeysAreTheirCharacterOrScanCodeTimes256) {
    for (const KeyCase& c : kKeys) {
        console_.pending = {c.key};
        EXPECT_EQ(WaitForKey(*m_), c.number) << int(c.key.character) << "/" << int(c.key.scanCode);
        // WaitForKey has used up the key, so it is handed out again: both calls must give the same
        // number for it.
        console_.pending = {c.key};
        EXPECT_EQ(PollKey(*m_), c.number) << int(c.key.character) << "/" << int(c.key.scanCode);
    }
}

TEST_F(ProgramInput, PollFindsNothingAndIdlesWaitWaitsUntilAKeyComes) {
    EXPECT_EQ(PollKey(*m_), kKeyNone);
    EXPECT_EQ(PollKey(*m_), kKeyNone);
    EXPECT_GE(console_.idles, 1);
    // The key arrives only at the fifth poll of the wait.
    class LateConsole final : public platform::Console {
    public:
        void present(platform::Machine&) override {}
        void pollKeys(platform::Machine&, platform::Keyboard& k) override {
            // Pushing at exactly the fifth poll lets the count below show both that the wait kept
            // polling while nothing came and that it stopped as soon as the key was there.
            if (++polls == 5) k.push({'x', 0x2D});
        }
        void idle(platform::Machine&) override {}
        void tick(platform::Machine&) override {}
        void modeChanged(platform::Machine&, int) override {}
        int polls = 0;
    } late;
    m_->attach(&late);
    EXPECT_EQ(WaitForKey(*m_), 'x');
    EXPECT_EQ(late.polls, 5);
}

TEST_F(ProgramInput, DropTypedKeysEmptiesTheBuffer) {
    // The keys are still with the console, not in the buffer. DropTypedKeys has to fetch them
    // before throwing them away, or the PollKey below would be given 'a'.
    console_.pending = {{'a', 0x1E}, {'b', 0x30}, {0, 0x48}};
    DropTypedKeys(*m_);
    EXPECT_TRUE(m_->keyboard.empty());
    EXPECT_EQ(PollKey(*m_), kKeyNone);
}

TEST_F(ProgramInput, PauseLetsTheClockPassAndKeepsTheKeysTypedMeanwhile) {
    // Pushed straight into the buffer rather than through pending, so the key is there before the
    // pause starts and the poll count can stay at zero.
    m_->keyboard.push({'q', 0x10});
    const double before = ClockSeconds(*m_);
    Pause(*m_, 0.25);
    const double passed = SecondsBetween(before, ClockSeconds(*m_));
    EXPECT_GE(passed, 0.25);
    EXPECT_LT(passed, 0.25 + 0.002);  // a step of the virtual clock, not more
    EXPECT_GE(console_.presents, 1);  // the front end showed frames meanwhile
    // At least 250 idles in 0.25 s means that the clock moves on by about 1 ms or less for each
    // idle call.
    EXPECT_GE(console_.idles, 250);
    // Read before the PollKey below, which may ask the console for keys itself.
    EXPECT_EQ(console_.polls, 0);  // and took no keys from anyone
    EXPECT_EQ(PollKey(*m_), 'q');
}

TEST_F(ProgramInput, PauseOfNothingTakesNoTime) {
    for (double seconds : {0.0, -1.0, -1e300}) {
        const double before = ClockSeconds(*m_);
        Pause(*m_, seconds);
        // An exact comparison: the pause must end before it moves the clock at all, and reading
        // the virtual clock must not move it either.
        EXPECT_EQ(ClockSeconds(*m_), before) << seconds;
    }
}

TEST_F(ProgramInput, PauseAcrossMidnightEnds) {
    // The clock starts at 86399.9 s. After 0.3 s it has wrapped and reads about 0.2, so a pause
    // that waited for a reading of 86400.2 would not end.
    m_->clock.configure(platform::Clock::Kind::Virtual, 86400.0 - 0.1);
    Pause(*m_, 0.3);
    EXPECT_NEAR(ClockSeconds(*m_), 0.2, 0.002);
}

TEST_F(ProgramInput, PauseWithoutAFrontEndStillEnds) {
    // With no console there is nobody to call for idling or frames, so the pause has to get the
    // virtual clock forward by itself.
    m_->attach(nullptr);
    const double before = ClockSeconds(*m_);
    Pause(*m_, 0.05);
    EXPECT_GE(SecondsBetween(before, ClockSeconds(*m_)), 0.05);
}

TEST(SecondsBetween, CountsAcrossMidnight) {
    EXPECT_DOUBLE_EQ(SecondsBetween(10.0, 12.5), 2.5);
    // The plain difference is 1 - 86399 = -86398; adding the day's 86400 seconds gives 2. Equal
    // times, as in the next check, must stay 0 and not become a whole day.
    EXPECT_DOUBLE_EQ(SecondsBetween(86399.0, 1.0), 2.0);
    EXPECT_DOUBLE_EQ(SecondsBetween(5.0, 5.0), 0.0);
}

}  // namespace
}  // namespace dorven::frontend
