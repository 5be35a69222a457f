// The title screen: when it looks at the keyboard, what one animation cycle
// leaves behind (only the fades: the XOR sweeps cancel), where the fades reach,
// and which background a start time gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "formats/run_encoder.hpp"
#include "lib/dorven.hpp"
#include "platform/console.hpp"
#include "platform/machine.hpp"
#include "programs/demo/demo.hpp"
#include "programs/demo/screens/screens.hpp"

namespace dorven::demo {
namespace {

using platform::Clock;
using platform::Key;
using platform::Keyboard;

constexpr Key kSpace{' ', 0x39};
constexpr Key kLetter{'a', 0x1E};
constexpr Key kEscape{0x1B, 0x01};
constexpr Key kRight{0, 0x4D};

// Key checks in one animation cycle: 4 colours x 2 sweeps x 214 vertical
// lines, 15 colours x 3 fade bands, 4 colours x 2 sweeps x 350 horizontal
// lines, and the check that starts the cycle.
constexpr int kChecksPerCycle = 1 + 4 * 2 * 214 + 15 * 3 + 4 * 2 * 350;

using Screen = std::vector<int>;  // colour of each pixel, 640 x 350

// Counts keyboard polls (one per key check) and lets a test act at any of them.
class PollConsole : public platform::Console {
public:
    std::function<void(int poll, Machine&, Keyboard&)> onPoll;
    int polls = 0;
    void present(Machine&) override {}
    void pollKeys(Machine& m, Keyboard& k) override {
        ++polls;
        if (onPoll) onPoll(polls, m, k);
    }
    void idle(Machine&) override {}
    void tick(Machine&) override {}
    void modeChanged(Machine&, int) override {}
};

Screen Capture(const Machine& m) {
    Screen s(640 * 350);
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x) s[size_t(y * 640 + x)] = m.adapter.pixel(x, y);
    return s;
}

int At(const Screen& s, int x, int y) { return s[size_t(y * 640 + x)]; }

// A logo of our own over the white field (100,100)-(538,244): vertical
// stripes of every colour, with colour 9 in its edge columns 100 and 538.
std::vector<uint8_t> TestLogo() {
    formats::RunEncoder encoder;
    for (int y = 100; y <= 244; ++y) {
        encoder.beginRow();
        for (int x = 100; x <= 538; ++x) {
            const bool edge = x == 100 || x == 538;
            encoder.add(uint8_t(edge ? 9 : ((x / 5 + y / 9) % 16)));
        }
    }
    std::vector<uint8_t> image(14, 0);
    const uint16_t corners[4] = {100, 100, 538, 244};
    for (int i = 0; i < 4; ++i) {
        image[size_t(2 * i)] = uint8_t(corners[i]);
        image[size_t(2 * i + 1)] = uint8_t(corners[i] >> 8);
    }
    const std::vector<uint8_t> groups = encoder.finish();
    image.insert(image.end(), groups.begin(), groups.end());
    return image;
}

constexpr double kNine = 9 * 3600.0;

// The program up to the title: the virtual clock at `seconds`, mode 9 set,
// DataBuffer with the test logo at the logo's place, the poll-counting console.
struct TitleRun {
    explicit TitleRun(double seconds = kNine) {
        m.clock.configure(Clock::Kind::Virtual, seconds);
        m.host.SetScreenMode(9);
        d.dataBufferSegment = m.host.AllocateArray(Demo::kDataBufferBytes);
        const std::vector<uint8_t> logo = TestLogo();
        for (size_t i = 0; i < logo.size(); ++i)
            m.memory.write8(d.dataBufferSegment, uint16_t(formats::data_buffer::kLogoOffset + i), logo[i]);
        m.attach(&console);
    }
    ~TitleRun() { m.attach(nullptr); }
    TitleRun(const TitleRun&) = delete;
    TitleRun& operator=(const TitleRun&) = delete;
    void run() { ShowTitleScreen(d); }

    Machine m;
    Demo d{m};
    PollConsole console;
};

int LogoColour(int x, int y) { return (x == 100 || x == 538) ? 9 : (x / 5 + y / 9) % 16; }

TEST(TitleScreen, ASpaceTypedWhileTheBackgroundDrawsEndsItAtTheFirstCheck) {
    TitleRun t;
    t.m.keyboard.push(kSpace);
    t.run();
    EXPECT_EQ(t.console.polls, 1);
    EXPECT_TRUE(t.m.keyboard.empty());
    EXPECT_TRUE(t.m.adapter.atRest());
    // Everything up to the prompt is drawn: the whole logo over the field and
    // the prompt box (its text starts at x = 180).
    const Screen s = Capture(t.m);
    for (int y = 100; y <= 244; ++y)
        for (int x = 100; x <= 538; ++x) ASSERT_EQ(At(s, x, y), LogoColour(x, y)) << x << "," << y;
    for (int y = 320; y <= 336; ++y)
        for (int x : {100, 150, 179, 538}) EXPECT_EQ(At(s, x, y), 8) << x << "," << y;
}

TEST(TitleScreen, OtherKeysAreConsumedOnePerCheck) {
    TitleRun first;
    first.m.keyboard.push(kSpace);
    first.run();
    const Screen before = Capture(first.m);

    // Three other keys ahead of the space: checks 1 to 3 eat them, so three
    // vertical lines (x = 0, 3, 6, colour 1, XOR) are drawn before check 4.
    TitleRun t;
    for (Key k : {kLetter, kEscape, kRight, kSpace}) t.m.keyboard.push(k);
    t.run();
    EXPECT_EQ(t.console.polls, 4);
    EXPECT_TRUE(t.m.keyboard.empty());
    const Screen after = Capture(t.m);
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x) {
            const bool line = x == 0 || x == 3 || x == 6;
            ASSERT_EQ(At(after, x, y), line ? At(before, x, y) ^ 1 : At(before, x, y)) << x << "," << y;
        }
}

TEST(TitleScreen, ASpaceAtAnyLaterCheckEndsItThere) {
    // In the first vertical sweep, between two fade bands, in the last
    // horizontal sweep, and at the start of the second cycle.
    for (int at : {2, 1 + 1712 + 2, kChecksPerCycle, kChecksPerCycle + 1}) {
        TitleRun t;
        t.console.onPoll = [at](int poll, Machine&, Keyboard& k) {
            if (poll == at) k.push(kSpace);
        };
        t.run();
        EXPECT_EQ(t.console.polls, at);
    }
}

TEST(TitleScreen, OneCycleChangesTheScreenOnlyByItsFades) {
    // Checks of the cycle: the one that starts it, then after each line or band.
    constexpr int kFadesDone = 1 + 4 * 2 * 214 + 15 * 3;
    constexpr int kFirstDownSweepDone = kFadesDone + 350;
    constexpr int kFirstUpSweepDone = kFadesDone + 700;
    TitleRun t;
    Screen before, faded, down, up, after;
    t.console.onPoll = [&](int poll, Machine& m, Keyboard& k) {
        if (poll == 1) before = Capture(m);
        if (poll == kFadesDone) faded = Capture(m);
        if (poll == kFirstDownSweepDone) down = Capture(m);
        if (poll == kFirstUpSweepDone) up = Capture(m);
        if (poll == 1 + kChecksPerCycle) {
            after = Capture(m);
            k.push(kSpace);
        }
    };
    t.run();
    ASSERT_EQ(t.console.polls, 1 + kChecksPerCycle);
    // Columns 101..537 of rows 100..244 keep the logo's colours; the edge
    // columns 100 and 538 (colour 9 in the test logo) fade with the rest.
    // The vertical sweeps have cancelled before the fades end, the
    // horizontal ones (colour 1 down, 2 up, ...) by the end of the cycle.
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x) {
            const int was = At(before, x, y);
            const bool inside = y >= 100 && y <= 244 && x >= 101 && x <= 537;
            const int want = inside ? was : (was == 0 ? 0 : was - 1);
            ASSERT_EQ(At(faded, x, y), want) << x << "," << y;
            ASSERT_EQ(At(down, x, y), want ^ 1) << x << "," << y;
            ASSERT_EQ(At(up, x, y), want ^ 1 ^ 2) << x << "," << y;
            ASSERT_EQ(At(after, x, y), want) << x << "," << y;
        }
    for (int y = 100; y <= 244; ++y)
        for (int x : {100, 538}) {
            ASSERT_EQ(At(before, x, y), 9);
            ASSERT_EQ(At(after, x, y), 8);
        }
    EXPECT_TRUE(t.m.adapter.atRest());
}

enum class Background { Circles, Outlines, FilledBoxes };

// Tells the backgrounds apart by what they leave outside the field and the
// prompt box: filled boxes cover most of it; outlines are only level and
// upright lines, while circles step diagonally, leaving pixels whose only
// neighbour of their colour is a diagonal one.
Background Classify(const Screen& s) {
    int lit = 0, area = 0, diagonalOnly = 0;
    for (int y = 1; y < 319; ++y) {
        if (y >= 99 && y <= 245) continue;
        for (int x = 1; x < 639; ++x) {
            ++area;
            const int c = At(s, x, y);
            if (c == 0) continue;
            ++lit;
            const bool right = At(s, x + 1, y) == c, below = At(s, x, y + 1) == c;
            if (At(s, x + 1, y + 1) == c && !right && !below) ++diagonalOnly;
        }
    }
    if (lit * 2 > area) return Background::FilledBoxes;
    return diagonalOnly > 200 ? Background::Circles : Background::Outlines;
}

// The start times the README gives for reaching each background with the
// virtual clock (the clock seeds the random numbers).
TEST(TitleScreen, EachDocumentedStartTimeGivesItsBackground) {
    struct Case {
        double seconds;
        Background want;
    } const cases[] = {
        {kNine + 2, Background::Circles},      // 09:00:02
        {kNine + 3, Background::Outlines},     // 09:00:03
        {kNine + 0, Background::FilledBoxes},  // 09:00:00, the headless default
    };
    for (const Case& c : cases) {
        TitleRun t(c.seconds);
        t.m.keyboard.push(kSpace);
        t.run();
        EXPECT_EQ(Classify(Capture(t.m)), c.want) << c.seconds;
    }
}

}  // namespace
}  // namespace dorven::demo
