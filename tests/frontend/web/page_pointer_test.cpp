// The page's mouse and touch: CSS pixels on the canvas -> the mode's pixels,
// and the events waiting for the program's key polls.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "frontend/web/page_pointer.hpp"

namespace dorven::frontend {
namespace {

using platform::MouseButton;
using Kind = PagePointerEvent::Kind;

// --- The mapping -------------------------------------------------------------

struct MapCase {
    const char* what;
    PagePoint at;
    int width, height;
    std::optional<ModePixel> expected;
};

class PagePixel : public ::testing::TestWithParam<MapCase> {};

TEST_P(PagePixel, IsTheModesPixelUnderThePoint) {
    const MapCase& c = GetParam();
    EXPECT_EQ(PixelUnder(c.at, c.width, c.height), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Points, PagePixel,
    ::testing::Values(MapCase{"the top left corner", {0, 0, 960, 720}, 640, 350, ModePixel{0, 0}},
                      MapCase{"the middle of a 960 x 720 canvas", {480, 360, 960, 720}, 640, 350, ModePixel{320, 175}},
                      // 1.5 CSS pixels a mode pixel across, 720 / 350 down.
                      MapCase{"inside the second pixel", {2.9, 2.1, 960, 720}, 640, 350, ModePixel{1, 1}},
                      MapCase{"the last CSS pixel", {959.9, 719.9, 960, 720}, 640, 350, ModePixel{639, 349}},
                      MapCase{
                          "the right edge itself is beside the picture", {960, 10, 960, 720}, 640, 350, std::nullopt},
                      MapCase{"above the picture", {10, -0.5, 960, 720}, 640, 350, std::nullopt},
                      MapCase{"left of it", {-3, 10, 960, 720}, 640, 350, std::nullopt},
                      MapCase{"mode 12's lines", {300, 599, 800, 600}, 640, 480, ModePixel{240, 479}},
                      // A text mode's pointer is on the driver's 640 x 200 grid, whatever
                      // the frame's pixels.
                      MapCase{"a text mode", {399, 299, 400, 300}, 640, 200, ModePixel{638, 199}},
                      MapCase{"a canvas not laid out yet", {0, 0, 0, 0}, 640, 350, std::nullopt},
                      MapCase{"NaN from a broken event", {std::nan(""), 5, 960, 720}, 640, 350, std::nullopt}),
    [](const auto& info) { return std::to_string(info.index); });

TEST(PagePixel, BesideThePictureTheNearestIsOnItsEdge) {
    EXPECT_EQ(NearestPixel({-40, 360, 960, 720}, 640, 350), (ModePixel{0, 175}));
    EXPECT_EQ(NearestPixel({2000, -1, 960, 720}, 640, 350), (ModePixel{639, 0}));
    EXPECT_EQ(NearestPixel({960, 720, 960, 720}, 640, 350), (ModePixel{639, 349}));
    EXPECT_EQ(NearestPixel({std::nan(""), 1e300, 960, 720}, 640, 350), (ModePixel{0, 349}));
}

TEST(PagePixel, WheelNotchesAsBrowsersScrollThem) {
    EXPECT_DOUBLE_EQ(WheelNotches(100, 0), 1);   // Chromium's notch, in pixels
    EXPECT_DOUBLE_EQ(WheelNotches(-3, 1), -1);   // Firefox's, in lines
    EXPECT_DOUBLE_EQ(WheelNotches(2, 2), 2);     // pages
    EXPECT_DOUBLE_EQ(WheelNotches(40, 0), 0.4);  // a touchpad's part notch
    EXPECT_DOUBLE_EQ(WheelNotches(100, 7), 0);   // a mode there is not
    EXPECT_DOUBLE_EQ(WheelNotches(std::nan(""), 0), 0);
    EXPECT_DOUBLE_EQ(WheelNotches(1e12, 0), 1000);
}

TEST(PagePixel, TheScriptsNumbersBecomeAnEvent) {
    const auto e = PagePointerEventOf(0, {1, 2, 3, 4}, 2, 1 | 2 | 8, 0, 0);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, Kind::Down);
    EXPECT_EQ(e->button, 2);
    EXPECT_TRUE(e->touch);
    EXPECT_EQ(e->shifts, 0x02 | 0x08);
    const auto wheel = PagePointerEventOf(4, {}, 0, 0, -200, 0);
    ASSERT_TRUE(wheel);
    EXPECT_DOUBLE_EQ(wheel->notches, -2);
    EXPECT_FALSE(PagePointerEventOf(5, {}, 0, 0, 0, 0));
    EXPECT_FALSE(PagePointerEventOf(-1, {}, 0, 0, 0, 0));
}

// --- The events at the program's polls --------------------------------------

// A 640 x 350 mode on a 1280 x 700 CSS pixel canvas: two CSS pixels a pixel.
PagePointerEvent At(Kind kind, double modeX, double modeY, int button = 0, bool touch = false) {
    PagePointerEvent e;
    e.kind = kind;
    e.at = {modeX * 2 + 1, modeY * 2 + 1, 1280, 700};
    e.button = button;
    e.touch = touch;
    return e;
}
PagePointerEvent Wheel(double notches) {
    PagePointerEvent e;
    e.kind = Kind::Wheel;
    e.notches = notches;
    return e;
}

class PagePointerPolls : public ::testing::Test {
protected:
    void SetUp() override {
        machine->mouse.setPresent(true);
        machine->mouse.setLimits(640, 350);
    }
    void usePointer() { ASSERT_TRUE(machine->mouse.reset()); }
    // The polls until nothing acts: what each one gave.
    std::vector<PagePointer::Outcome> pollAll() {
        std::vector<PagePointer::Outcome> outcomes;
        for (;;) {
            const PagePointer::Outcome o = pointer.act(*machine, machine->keyboard);
            if (o == PagePointer::Outcome::Nothing) return outcomes;
            outcomes.push_back(o);
        }
    }

    std::unique_ptr<platform::Machine> machine = std::make_unique<platform::Machine>();
    PagePointer pointer;
};

TEST_F(PagePointerPolls, AClickIsAPressAndAReleaseWhereItLanded) {
    usePointer();
    pointer.push(At(Kind::Down, 100, 50));
    pointer.push(At(Kind::Up, 100, 50));
    EXPECT_EQ(pointer.act(*machine, machine->keyboard), PagePointer::Outcome::Pointer);
    EXPECT_TRUE(machine->mouse.state().held(MouseButton::Left));  // the program sees it held first
    EXPECT_EQ(pointer.act(*machine, machine->keyboard), PagePointer::Outcome::Pointer);
    EXPECT_FALSE(pointer.waiting());
    const platform::MouseClicks presses = machine->mouse.takePresses(MouseButton::Left);
    const platform::MouseClicks releases = machine->mouse.takeReleases(MouseButton::Left);
    EXPECT_EQ(presses.count, 1);
    EXPECT_EQ(presses.x, 100);
    EXPECT_EQ(presses.y, 50);
    EXPECT_EQ(releases.count, 1);
    EXPECT_EQ(releases.x, 100);
    EXPECT_TRUE(machine->keyboard.empty());
}

TEST_F(PagePointerPolls, TheButtonsAndATouchAreTheirs) {
    usePointer();
    pointer.push(At(Kind::Down, 10, 10, 2));
    pointer.push(At(Kind::Down, 10, 10, 1));
    pointer.push(At(Kind::Down, 20, 20, 4));  // Forward: the browser's
    pollAll();
    EXPECT_EQ(machine->mouse.state().buttons, 0b110);
    pointer.push(At(Kind::Up, 10, 10, 2));
    pointer.push(At(Kind::Up, 10, 10, 1));
    pointer.push(At(Kind::Down, 30, 40, 0, true));
    pollAll();
    EXPECT_EQ(machine->mouse.state().buttons, 0b001);
    const platform::MouseClicks touch = machine->mouse.takePresses(MouseButton::Left);
    EXPECT_EQ(touch.count, 1);
    EXPECT_EQ(touch.x, 30);
    EXPECT_EQ(touch.y, 40);
}

TEST_F(PagePointerPolls, AStrokeIsSeenAPlaceAPollAndAHoverOnlyWhereItEnds) {
    usePointer();
    for (int x = 0; x < 5; ++x) pointer.push(At(Kind::Move, 10 + x, 10));  // no button: merged
    pointer.push(At(Kind::Down, 20, 20));
    for (int x = 1; x <= 5; ++x) pointer.push(At(Kind::Move, 20 + x, 20));
    pointer.push(At(Kind::Up, 25, 20));
    EXPECT_EQ(pointer.act(*machine, machine->keyboard), PagePointer::Outcome::Pointer);
    EXPECT_EQ(machine->mouse.state().x, 14);
    pointer.act(*machine, machine->keyboard);  // the press
    for (int x = 1; x <= 5; ++x) {
        EXPECT_EQ(pointer.act(*machine, machine->keyboard), PagePointer::Outcome::Pointer);
        EXPECT_EQ(machine->mouse.state().x, 20 + x);
        EXPECT_TRUE(machine->mouse.state().held(MouseButton::Left));
    }
    EXPECT_EQ(pointer.act(*machine, machine->keyboard), PagePointer::Outcome::Pointer);
    EXPECT_FALSE(machine->mouse.state().held(MouseButton::Left));
    EXPECT_EQ(pointer.act(*machine, machine->keyboard), PagePointer::Outcome::Nothing);
}

TEST_F(PagePointerPolls, MotionWithinOnePixelIsNoNews) {
    usePointer();
    pointer.push(At(Kind::Down, 50, 50));
    PagePointerEvent e = At(Kind::Move, 50, 50);
    e.at.x += 0.5;  // still pixel 50
    pointer.push(e);
    pointer.push(At(Kind::Up, 50, 50));
    EXPECT_EQ(pollAll().size(), 2u);  // the press and the release
}

TEST_F(PagePointerPolls, BesideThePictureIsOutsideButAStrokeHoldsAtTheEdge) {
    usePointer();
    PagePointerEvent outside = At(Kind::Down, 0, 0);
    outside.at.x = -5;
    pointer.push(outside);
    outside.kind = Kind::Up;
    pointer.push(outside);
    PagePointerEvent hover = At(Kind::Move, 0, 0);
    hover.at.y = 900;
    pointer.push(hover);
    EXPECT_TRUE(pollAll().empty());
    EXPECT_EQ(machine->mouse.takePresses(MouseButton::Left).count, 0);

    pointer.push(At(Kind::Down, 600, 300));
    PagePointerEvent out = At(Kind::Move, 0, 0);
    out.at = {1500, 800, 1280, 700};
    pointer.push(out);
    out.kind = Kind::Up;
    out.at = {1400, -20, 1280, 700};
    pointer.push(out);
    pollAll();
    EXPECT_EQ(machine->mouse.state().buttons, 0);  // no button stays down
    const platform::MouseClicks released = machine->mouse.takeReleases(MouseButton::Left);
    EXPECT_EQ(released.count, 1);
    EXPECT_EQ(released.x, 639);
    EXPECT_EQ(released.y, 0);
}

TEST_F(PagePointerPolls, AReleaseWithoutItsPressIsNobodys) {
    usePointer();
    pointer.push(At(Kind::Up, 10, 10));
    pointer.push(At(Kind::Cancel, 10, 10, 0, true));
    EXPECT_FALSE(pointer.waiting());
    // A cancelled touch ends where it was: the browser took it for a scroll.
    pointer.push(At(Kind::Down, 10, 10, 0, true));
    pointer.push(At(Kind::Cancel, 300, 300, 0, true));
    pollAll();
    const platform::MouseClicks released = machine->mouse.takeReleases(MouseButton::Left);
    EXPECT_EQ(released.count, 1);
    EXPECT_EQ(released.x, 10);
}

TEST_F(PagePointerPolls, ShiftAtThePressIsTheProgramsToSee) {
    usePointer();
    PagePointerEvent e = At(Kind::Down, 5, 5);
    e.shifts = 0x02;
    pointer.push(e);
    pointer.act(*machine, machine->keyboard);
    EXPECT_EQ(machine->shiftFlags() & 0x0F, 0x02);
    pointer.push(At(Kind::Up, 5, 5));
    pointer.act(*machine, machine->keyboard);
    EXPECT_EQ(machine->shiftFlags() & 0x0F, 0x00);
}

TEST_F(PagePointerPolls, TheWheelTurnsByWholeNotchesAndKeepsTheRest) {
    usePointer();
    pointer.push(Wheel(0.4));
    EXPECT_EQ(pointer.act(*machine, machine->keyboard), PagePointer::Outcome::Nothing);
    pointer.push(Wheel(0.4));
    pointer.push(Wheel(0.4));  // merged with the one before
    EXPECT_EQ(pointer.act(*machine, machine->keyboard), PagePointer::Outcome::Pointer);
    EXPECT_EQ(machine->mouse.takeWheel(), 1);
    // Turned back, the part notch down is no part notch up.
    pointer.push(Wheel(-0.9));
    EXPECT_EQ(pointer.act(*machine, machine->keyboard), PagePointer::Outcome::Nothing);
    pointer.push(Wheel(-2.2));
    pointer.act(*machine, machine->keyboard);
    EXPECT_EQ(machine->mouse.takeWheel(), -3);
}

TEST_F(PagePointerPolls, WithoutThePointerATapIsTheSpaceBarAndTheMouseNothing) {
    pointer.push(At(Kind::Down, 100, 100));
    pointer.push(At(Kind::Up, 100, 100));
    pointer.push(Wheel(3));
    pointer.push(At(Kind::Down, 100, 100, 0, true));
    pointer.push(At(Kind::Move, 120, 100, 0, true));
    pointer.push(At(Kind::Up, 120, 100, 0, true));
    EXPECT_EQ(pointer.act(*machine, machine->keyboard), PagePointer::Outcome::Space);
    platform::Key key;
    ASSERT_TRUE(machine->keyboard.pop(key));
    EXPECT_EQ(key, (platform::Key{' ', 0x39, 0}));
    EXPECT_FALSE(pointer.waiting());
    EXPECT_FALSE(machine->mouse.takeNews());
    EXPECT_EQ(machine->mouse.takePresses(MouseButton::Left).count, 0);
    EXPECT_EQ(machine->mouse.takeWheel(), 0);
    // A touch the browser took for a scroll is no tap.
    pointer.push(At(Kind::Down, 100, 100, 0, true));
    pointer.push(At(Kind::Cancel, 100, 100, 0, true));
    EXPECT_EQ(pointer.act(*machine, machine->keyboard), PagePointer::Outcome::Nothing);
    EXPECT_TRUE(machine->keyboard.empty());
}

// Whether a tap is a click is the program's at the poll where it acts, not
// when it was tapped: a program that asks for the pointer meanwhile gets it.
TEST_F(PagePointerPolls, TheProgramAtThePollDecidesWhatATapIs) {
    pointer.push(At(Kind::Down, 7, 8, 0, true));
    pointer.push(At(Kind::Up, 7, 8, 0, true));
    usePointer();
    EXPECT_EQ(pollAll().size(), 2u);
    EXPECT_TRUE(machine->keyboard.empty());
    EXPECT_EQ(machine->mouse.takeReleases(MouseButton::Left).x, 7);
}

TEST_F(PagePointerPolls, AProgramThatPollsNoMoreLosesMotionAndPressesNotReleases) {
    usePointer();
    pointer.push(At(Kind::Down, 0, 0));
    for (size_t i = 0; i < PagePointer::kMostWaiting * 4; ++i)
        pointer.push(At(Kind::Move, double(i % 640), double(i % 350)));
    pointer.push(At(Kind::Down, 1, 1, 2));  // no room: dropped, and so its release
    pointer.push(At(Kind::Up, 1, 1, 2));
    pointer.push(At(Kind::Up, 300, 200));  // the held button's: kept
    pointer.push(Wheel(5));                // no room
    const std::vector<PagePointer::Outcome> outcomes = pollAll();
    EXPECT_LE(outcomes.size(), PagePointer::kMostWaiting + 1);
    EXPECT_EQ(machine->mouse.state().buttons, 0);
    EXPECT_EQ(machine->mouse.takePresses(MouseButton::Right).count, 0);
    const platform::MouseClicks released = machine->mouse.takeReleases(MouseButton::Left);
    EXPECT_EQ(released.count, 1);
    EXPECT_EQ(released.x, 300);
    EXPECT_EQ(machine->mouse.takeWheel(), 0);
}

}  // namespace
}  // namespace dorven::frontend
