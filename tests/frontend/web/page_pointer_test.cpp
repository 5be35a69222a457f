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
    // Printed when a case fails, since the generated test names carry just an index.
    const char* what;
    // The point's x and y, then the canvas's width and height, all four in CSS pixels.
    PagePoint at;
    // The mode's size in its own pixels, which the canvas may stretch by a different factor across
    // than down.
    int width, height;
    // nullopt where no pixel lies under the point: beside the picture, on a canvas without a size,
    // or for a NaN coordinate.
    std::optional<ModePixel> expected;
};

class PagePixel : public ::testing::TestWithParam<MapCase> {};

// Each axis is scaled by mode size over canvas size and rounded down. For {2.9, 2.1} on 960 x 720,
// 2.9 * 640 / 960 is 1.93 and 2.1 * 350 / 720 is 1.02, which gives pixel 1,1.
TEST_P(PagePixel, IsTheModesPixelUnderThePoint) {
    const MapCase& c = GetParam();
    EXPECT_EQ(PixelUnder(c.at, c.width, c.height), c.expected) << c.what;
}

// Tests are named by index because gtest allows no spaces or punctuation in a parameter's name,
// and the descriptions have both.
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

// Unlike PixelUnder, NearestPixel has an answer for a point off the picture: each axis is held to
// 0 .. size - 1 by itself, so -40,360 keeps its row, 360 * 350 / 720 = 175. NaN goes to 0. A value
// such as 1e300 must be limited before it becomes an int, as C++ leaves that conversion undefined
// when the value does not fit.
TEST(PagePixel, BesideThePictureTheNearestIsOnItsEdge) {
    EXPECT_EQ(NearestPixel({-40, 360, 960, 720}, 640, 350), (ModePixel{0, 175}));
    EXPECT_EQ(NearestPixel({2000, -1, 960, 720}, 640, 350), (ModePixel{639, 0}));
    EXPECT_EQ(NearestPixel({960, 720, 960, 720}, 640, 350), (ModePixel{639, 349}));
    EXPECT_EQ(NearestPixel({std::nan(""), 1e300, 960, 720}, 640, 350), (ModePixel{0, 349}));
}

// The second argument is the browser's deltaMode, and it picks the divisor: 100 pixels, 3 lines or
// 1 page make a notch. An unknown mode or NaN counts as no turn. The result is capped, so 1e12
// pixels give 1000 notches and not 1e10.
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
    // Of the flags, 1 marks a touch and is taken out, while 2 and 8 reach the event as its shifts.
    const auto e = PagePointerEventOf(0, {1, 2, 3, 4}, 2, 1 | 2 | 8, 0, 0);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->kind, Kind::Down);
    EXPECT_EQ(e->button, 2);
    EXPECT_TRUE(e->touch);
    EXPECT_EQ(e->shifts, 0x02 | 0x08);
    // Kind 4 is the wheel, the last number: -200 pixels are two notches back, and 5 and -1 below
    // give no event.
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
    // The + 1 aims at the middle of the pixel: mode pixel 100 covers CSS 200 to 202, and 201
    // cannot round to a neighbour.
    e.at = {modeX * 2 + 1, modeY * 2 + 1, 1280, 700};
    e.button = button;
    e.touch = touch;
    return e;
}
// Has no position, as the wheel tests look at the turns and Shift alone.
PagePointerEvent Wheel(double notches) {
    PagePointerEvent e;
    e.kind = Kind::Wheel;
    e.notches = notches;
    return e;
}

// Plays both sides: push() is the browser's event arriving, poll() the program asking for a key. A
// test that calls usePointer() stands for a program that uses the mouse driver; one that does not
// stands for a program that reads keys only.
class PagePointerPolls : public ::testing::Test {
protected:
    void SetUp() override {
        machine->mouse.setPresent(true);
        machine->mouse.setLimits(640, 350);
    }
    // ASSERT_TRUE leaves just this helper when it fails, so the test that called it runs on.
    void usePointer() { ASSERT_TRUE(machine->mouse.reset()); }
    // The mode's size goes in with the event because a point beside the picture is already turned
    // away here, before any poll.
    void push(const PagePointerEvent& e) { pointer.push(e, 640, 350); }
    // A key poll as the page's console makes it: the pointer, then a tap.
    void poll() {
        pointer.deliver(*machine);
        pointer.typeTap(*machine, machine->keyboard);
    }
    void pollAll() {
        // The limit of 100 ends the loop if an event is never taken, where the test would
        // otherwise hang.
        for (int i = 0; i < 100 && pointer.waiting(); ++i) poll();
    }
    std::unique_ptr<platform::Machine> machine = std::make_unique<platform::Machine>();
    PagePointer pointer;
};

TEST_F(PagePointerPolls, AClickIsAPressAndAReleaseWhereItLanded) {
    usePointer();
    push(At(Kind::Down, 100, 50));
    push(At(Kind::Up, 100, 50));
    // One deliver() hands over one event. If both went at once, a program that looks at the button
    // state between polls would never find the button down.
    EXPECT_TRUE(pointer.deliver(*machine));
    EXPECT_TRUE(machine->mouse.state().held(MouseButton::Left));  // the program sees it held first
    EXPECT_TRUE(pointer.deliver(*machine));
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

// The browser numbers the buttons left 0, middle 1, right 2, but the driver's state has right in
// bit 1 and middle in bit 2. Buttons 2 and 1 together therefore give 0b110, and button 4 adds
// nothing.
TEST_F(PagePointerPolls, TheButtonsAndATouchAreTheirs) {
    usePointer();
    push(At(Kind::Down, 10, 10, 2));
    push(At(Kind::Down, 10, 10, 1));
    push(At(Kind::Down, 20, 20, 4));  // Forward: the browser's
    pollAll();
    EXPECT_EQ(machine->mouse.state().buttons, 0b110);
    push(At(Kind::Up, 10, 10, 2));
    push(At(Kind::Up, 10, 10, 1));
    // A touch acts as the left button, bit 0.
    push(At(Kind::Down, 30, 40, 0, true));
    pollAll();
    EXPECT_EQ(machine->mouse.state().buttons, 0b001);
    const platform::MouseClicks touch = machine->mouse.takePresses(MouseButton::Left);
    EXPECT_EQ(touch.count, 1);
    EXPECT_EQ(touch.x, 30);
    EXPECT_EQ(touch.y, 40);
}

// What counts is where the press began. One that starts beside the picture is dropped with its
// release, and so is a hover there. One that starts on the picture keeps its moves and release,
// moved to the nearest edge.
TEST_F(PagePointerPolls, BesideThePictureIsOutsideButAStrokeHoldsAtTheEdge) {
    usePointer();
    PagePointerEvent outside = At(Kind::Down, 0, 0);
    outside.at.x = -5;
    push(outside);
    outside.kind = Kind::Up;
    push(outside);
    PagePointerEvent hover = At(Kind::Move, 0, 0);
    hover.at.y = 900;
    push(hover);
    EXPECT_FALSE(pointer.waiting());

    push(At(Kind::Down, 600, 300));
    PagePointerEvent out = At(Kind::Move, 0, 0);
    // At two CSS pixels a mode pixel this is 750,400, held to 639,349.
    out.at = {1500, 800, 1280, 700};
    push(out);
    pollAll();
    EXPECT_EQ(machine->mouse.state().x, 639);
    EXPECT_EQ(machine->mouse.state().y, 349);
    out.kind = Kind::Up;
    out.at = {1400, -20, 1280, 700};
    push(out);
    pollAll();
    EXPECT_EQ(machine->mouse.state().buttons, 0);  // no button stays down
    const platform::MouseClicks released = machine->mouse.takeReleases(MouseButton::Left);
    EXPECT_EQ(released.count, 1);
    EXPECT_EQ(released.x, 639);
    EXPECT_EQ(released.y, 0);
    EXPECT_EQ(machine->mouse.takePresses(MouseButton::Left).count, 1);  // the one on the picture
}

TEST_F(PagePointerPolls, ATouchTheBrowserTookEndsWhereItWas) {
    usePointer();
    push(At(Kind::Cancel, 10, 10, 0, true));  // nothing held: nothing
    EXPECT_FALSE(pointer.waiting());
    push(At(Kind::Down, 10, 10, 0, true));
    push(At(Kind::Move, 12, 10, 0, true));
    // The cancel's own 300,300 is not used: the release comes at 12,10, the last place the touch
    // was seen.
    push(At(Kind::Cancel, 300, 300, 0, true));
    pollAll();
    EXPECT_EQ(machine->mouse.state().buttons, 0);
    const platform::MouseClicks released = machine->mouse.takeReleases(MouseButton::Left);
    EXPECT_EQ(released.count, 1);
    EXPECT_EQ(released.x, 12);
    EXPECT_TRUE(machine->keyboard.empty());
}

TEST_F(PagePointerPolls, ShiftAtThePressIsTheProgramsToSee) {
    usePointer();
    PagePointerEvent e = At(Kind::Down, 5, 5);
    e.shifts = 0x02;
    push(e);
    poll();
    // The mask keeps the BIOS flags for the two Shifts, Ctrl and Alt, and leaves out the lock
    // keys. 0x02 is the left Shift.
    EXPECT_EQ(machine->shiftFlags() & 0x0F, 0x02);
    push(At(Kind::Up, 5, 5));
    poll();
    EXPECT_EQ(machine->shiftFlags() & 0x0F, 0x00);
}

TEST_F(PagePointerPolls, TheWheelTurnsByWholeNotchesAndKeepsTheRest) {
    usePointer();
    push(Wheel(0.4));
    EXPECT_FALSE(pointer.waiting());
    push(Wheel(0.4));
    // Three times 0.4 is 1.2: one notch is delivered and 0.2 stays behind.
    push(Wheel(0.4));
    pollAll();
    EXPECT_EQ(machine->mouse.takeWheel(), 1);
    // Turned back, the part notch down is no part notch up.
    push(Wheel(-0.9));
    EXPECT_FALSE(pointer.waiting());
    // The 0.2 left from turning the other way was dropped, so -0.9 and -2.2 make -3.1, three
    // notches. Had it been kept, the sum would be -2.9 and give only two.
    push(Wheel(-2.2));
    pollAll();
    EXPECT_EQ(machine->mouse.takeWheel(), -3);
    // Each turn has the Shift it was made with.
    PagePointerEvent shifted = Wheel(1);
    shifted.shifts = 0x02;
    push(shifted);
    pollAll();
    EXPECT_EQ(machine->shiftFlags() & 0x0F, 0x02);
    push(Wheel(1));
    pollAll();
    EXPECT_EQ(machine->shiftFlags() & 0x0F, 0x00);
}

TEST_F(PagePointerPolls, WithoutThePointerATapIsTheSpaceBarAndAClickNoKey) {
    push(At(Kind::Down, 100, 100));
    push(At(Kind::Up, 100, 100));
    pollAll();
    EXPECT_TRUE(machine->keyboard.empty());
    push(At(Kind::Down, 100, 100, 0, true));
    // Moving 20 mode pixels during the touch does not stop it from being a tap.
    push(At(Kind::Move, 120, 100, 0, true));
    push(At(Kind::Up, 120, 100, 0, true));
    // No deliver() comes first: typeTap() works through the waiting touch events by itself.
    EXPECT_TRUE(pointer.typeTap(*machine, machine->keyboard));
    platform::Key key;
    ASSERT_TRUE(machine->keyboard.pop(key));
    EXPECT_EQ(key, (platform::Key{' ', 0x39, 0}));
    EXPECT_FALSE(pointer.typeTap(*machine, machine->keyboard));  // one tap, one space
    // A touch the browser took for a scroll is no tap, nor one beside the picture.
    push(At(Kind::Down, 100, 100, 0, true));
    push(At(Kind::Cancel, 100, 100, 0, true));
    PagePointerEvent beside = At(Kind::Down, 0, 0, 0, true);
    beside.at.x = -1;
    push(beside);
    beside.kind = Kind::Up;
    push(beside);
    pollAll();
    EXPECT_TRUE(machine->keyboard.empty());
}

TEST_F(PagePointerPolls, TapsTheProgramDidNotTakeAreKeptAsKeysAre) {
    // Five taps over the limit are pushed without a poll between them, so the queue itself has to
    // drop the excess.
    for (int i = 0; i < PagePointer::kMostTaps + 5; ++i) {
        push(At(Kind::Down, 7, 8, 0, true));
        push(At(Kind::Up, 7, 8, 0, true));
    }
    int spaces = 0;
    while (pointer.typeTap(*machine, machine->keyboard)) ++spaces;
    EXPECT_EQ(spaces, PagePointer::kMostTaps);
}

// Whether a tap is a click is the program's at the poll where it arrives,
// not when it was tapped: a program that asks for the pointer meanwhile
// gets a click only.
TEST_F(PagePointerPolls, TheProgramAtThePollDecidesWhatATapIs) {
    push(At(Kind::Down, 7, 8, 0, true));
    push(At(Kind::Up, 7, 8, 0, true));
    // The driver's reset must leave the waiting touch alone, or the click would be lost along with
    // the space.
    usePointer();
    pollAll();
    EXPECT_TRUE(machine->keyboard.empty());
    EXPECT_EQ(machine->mouse.takeReleases(MouseButton::Left).x, 7);
}

}  // namespace
}  // namespace dorven::frontend
