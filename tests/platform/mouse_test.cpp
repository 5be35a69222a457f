// The mouse driver's state: positions kept inside the mode, presses and
// releases counted with the place of the last, taken once.
#include "platform/mouse.hpp"

#include <gtest/gtest.h>

#include "platform/machine.hpp"

namespace dorven::platform {
namespace {

TEST(Mouse, PositionsStayInsideTheModeAndAModeChangeCentresIt) {
    Mouse mouse;
    // Setting the limits puts the pointer in the middle, at 640 / 2 = 320 and 350 / 2 = 175, and
    // the motion taken below is measured from there.
    mouse.setLimits(640, 350);
    EXPECT_EQ(mouse.state().x, 320);
    EXPECT_EQ(mouse.state().y, 175);
    mouse.moveTo(-5, 9999);
    EXPECT_EQ(mouse.state().x, 0);
    EXPECT_EQ(mouse.state().y, 349);
    int dx = 0, dy = 0;
    mouse.takeMotion(dx, dy);
    // Motion is the distance covered after clamping, not the one asked for: 0 - 320 = -320 and 349
    // - 175 = 174. Taking it empties it, so the next call gives 0.
    EXPECT_EQ(dx, -320);
    EXPECT_EQ(dy, 174);
    mouse.takeMotion(dx, dy);
    EXPECT_EQ(dx, 0);
}

TEST(Mouse, PressesAndReleasesAreCountedWithTheLastPlace) {
    Mouse mouse;
    mouse.setLimits(640, 480);
    EXPECT_FALSE(mouse.takeNews());
    mouse.moveTo(10, 10);
    mouse.press(MouseButton::Left);
    mouse.press(MouseButton::Left);  // already down: no second press
    mouse.release(MouseButton::Left);
    mouse.moveTo(30, 40);
    mouse.press(MouseButton::Left);
    // One call answers for the whole batch of moves and clicks above and clears the flag, but
    // leaves the counts to be taken.
    EXPECT_TRUE(mouse.takeNews());
    EXPECT_FALSE(mouse.takeNews());
    // The place is that of the second press, after the move; the first was at (10, 10).
    const MouseClicks presses = mouse.takePresses(MouseButton::Left);
    EXPECT_EQ(presses.count, 2);
    EXPECT_EQ(presses.x, 30);
    EXPECT_EQ(presses.y, 40);
    EXPECT_EQ(mouse.takePresses(MouseButton::Left).count, 0);
    EXPECT_EQ(mouse.takeReleases(MouseButton::Left).count, 1);
    EXPECT_EQ(mouse.takePresses(MouseButton::Right).count, 0);
    EXPECT_TRUE(mouse.state().held(MouseButton::Left));
    mouse.turnWheel(-2);
    EXPECT_EQ(mouse.takeWheel(), -2);
    EXPECT_EQ(mouse.takeWheel(), 0);
}

TEST(Mouse, TheResetSaysWhetherOneIsThereAndMarksThePointerAsUsed) {
    Machine machine;
    EXPECT_FALSE(machine.mouse.asked());
    EXPECT_FALSE(machine.mouse.reset());  // no front end gave it one
    // A reset that finds no mouse still counts as asking.
    EXPECT_TRUE(machine.mouse.asked());
    machine.mouse.setPresent(true);
    EXPECT_TRUE(machine.mouse.reset());
    machine.host.SetScreenMode(12);
    EXPECT_EQ(machine.mouse.height(), 480);
    machine.host.SetScreenMode(0);
    // The text screen gives the mouse 200 lines, although its frame is 400 pixels high.
    EXPECT_EQ(machine.mouse.height(), 200);
}

}  // namespace
}  // namespace dorven::platform
