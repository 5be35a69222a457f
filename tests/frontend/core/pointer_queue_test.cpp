// The pointer as a front end hands it over: what the user did between two
// key polls, reaching the program at its polls, one change of a button a
// poll, through the helpers a program reads it with.
#include "frontend/core/pointer_queue.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "frontend/core/program_input.hpp"
#include "platform/console.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {
namespace {

using platform::MouseButton;

class QueueConsole final : public platform::Console {
public:
    void present(platform::Machine&) override {}
    void pollKeys(platform::Machine& machine, platform::Keyboard&) override {
        ++polls;
        queue.deliver(machine);
    }
    void idle(platform::Machine&) override {}
    void tick(platform::Machine&) override {}
    void modeChanged(platform::Machine&, int) override {}

    PointerQueue queue;
    int polls = 0;
};

class PointerQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_->attach(&console_);
        m_->host.SetScreenMode(9);
        m_->mouse.setPresent(true);
        ASSERT_TRUE(UsePointer(*m_));
    }
    void TearDown() override { m_->attach(nullptr); }

    std::unique_ptr<platform::Machine> m_ = std::make_unique<platform::Machine>();
    QueueConsole console_;
    PointerQueue& queue_ = console_.queue;
};

// A quick click with Shift, between two polls: the program sees the press
// where it was, with Shift, at one poll; the release where that was at the
// next; the moves at the place they ended.
TEST_F(PointerQueueTest, AClickBetweenPollsIsAPressAtOnePollAndItsReleaseAtTheNext) {
    queue_.move(10, 10);
    queue_.move(100, 50);
    queue_.press(MouseButton::Left, 100, 50, 0x02);
    queue_.move(110, 55);
    queue_.move(120, 60);
    queue_.release(MouseButton::Left, 120, 60, 0x00);
    queue_.move(130, 70);

    EXPECT_EQ(WaitForInput(*m_), kKeyNone);
    EXPECT_EQ(console_.polls, 1);
    EXPECT_TRUE(ReadPointer(*m_).held(MouseButton::Left));
    EXPECT_TRUE(ShiftHeld(*m_));
    const MouseClicks press = PointerPresses(*m_);
    EXPECT_EQ(press.count, 1);
    EXPECT_EQ(press.x, 100);
    EXPECT_EQ(press.y, 50);
    EXPECT_EQ(PointerReleases(*m_).count, 0);

    EXPECT_EQ(WaitForInput(*m_), kKeyNone);
    EXPECT_EQ(ReadPointer(*m_).buttons, 0);
    EXPECT_FALSE(ShiftHeld(*m_));
    const MouseClicks release = PointerReleases(*m_);
    EXPECT_EQ(release.count, 1);
    EXPECT_EQ(release.x, 120);
    EXPECT_EQ(release.y, 60);

    EXPECT_EQ(WaitForInput(*m_), kKeyNone);
    EXPECT_EQ(ReadPointer(*m_).x, 130);
    EXPECT_EQ(ReadPointer(*m_).y, 70);
    EXPECT_TRUE(queue_.empty());
    EXPECT_EQ(console_.polls, 3);
}

// A press the front end did not pass on (on the bars) has no release;
// a release for a kept press goes wherever it happens; losing the window
// with a button down lets it go where the pointer was.
TEST_F(PointerQueueTest, OnlyKeptPressesAreReleased) {
    queue_.release(MouseButton::Left, 5, 5, 0);
    EXPECT_TRUE(queue_.empty());
    queue_.press(MouseButton::Right, 40, 30, 0);
    queue_.press(MouseButton::Right, 41, 31, 0);  // already down: no second press
    queue_.move(639, 349);
    queue_.releaseAll(0);
    EXPECT_FALSE(queue_.held(MouseButton::Right));
    PollKey(*m_);
    PollKey(*m_);
    EXPECT_EQ(PointerPresses(*m_, MouseButton::Right).count, 1);
    const MouseClicks release = PointerReleases(*m_, MouseButton::Right);
    EXPECT_EQ(release.count, 1);
    EXPECT_EQ(release.x, 639);
    EXPECT_EQ(release.y, 349);
    EXPECT_EQ(ReadPointer(*m_).buttons, 0);
    EXPECT_TRUE(queue_.empty());
}

// A program that never polls while the user clicks away: the queue stays
// bounded, and once the program polls again no button is left down.
TEST_F(PointerQueueTest, StaysBoundedAndLeavesNoButtonDown) {
    for (int i = 0; i < 100000; ++i) {
        const MouseButton b = MouseButton(i % platform::Mouse::kButtons);
        queue_.move(i % 640, i % 350);
        queue_.press(b, i % 640, i % 350, 0);
        queue_.turnWheel(1, 0);
        if (i % 7 != 0) queue_.release(b, i % 640, i % 350, 0);
        ASSERT_LE(queue_.size(), PointerQueue::kCapacity + platform::Mouse::kButtons);
    }
    queue_.releaseAll(0);
    for (int polls = 0; !queue_.empty(); ++polls) {
        ASSERT_LT(polls, 1000);
        PollKey(*m_);
    }
    EXPECT_EQ(ReadPointer(*m_).buttons, 0);
    for (int b = 0; b < platform::Mouse::kButtons; ++b)
        EXPECT_EQ(PointerPresses(*m_, MouseButton(b)).count, PointerReleases(*m_, MouseButton(b)).count) << b;
}

// The wheel's steps add up at one poll; up is negative, as the driver said.
TEST_F(PointerQueueTest, WheelStepsAddUp) {
    queue_.turnWheel(-1, 0);
    queue_.turnWheel(-1, 0);
    queue_.turnWheel(0, 0);
    queue_.turnWheel(-1, 0);
    queue_.move(20, 20);
    queue_.turnWheel(1, 0);
    EXPECT_EQ(WaitForInput(*m_), kKeyNone);
    EXPECT_EQ(PointerWheel(*m_), -2);
    EXPECT_EQ(console_.polls, 1);
}

}  // namespace
}  // namespace dorven::frontend
