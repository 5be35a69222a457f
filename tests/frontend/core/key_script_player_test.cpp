// The key script player, which the headless runner and the web page share:
// a key waits for its time and for a poll that found the buffer empty;
// type-ahead does not; each key is a snapshot point; the end is reported
// only once the trailing wait is over and the buffer is empty.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frontend/core/key_script.hpp"
#include "frontend/core/key_script_player.hpp"
#include "frontend/core/recorder.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {
namespace {

struct Names final : RecordSink {
    bool wantsFrames() const override { return false; }
    bool record(const std::string& name, const platform::Frame*, std::string&) override {
        names.push_back(name);
        return true;
    }
    std::vector<std::string> names;
};

class KeyScriptPlayerTest : public ::testing::Test {
protected:
    KeyScriptPlayer play(const char* text, double start = 0.0) {
        KeyScript script;
        std::string error;
        EXPECT_TRUE(ParseKeyScript(text, script, error)) << error;
        recorder.setSink(&names);
        return KeyScriptPlayer(std::move(script), start);
    }
    // Polls at `now` as the program does, and takes out what went in.
    std::vector<int> poll(KeyScriptPlayer& player, double now, bool* more = nullptr) {
        const bool goesOn = player.poll(*machine, machine->keyboard, recorder, now);
        if (more) *more = goesOn;
        std::vector<int> got;
        platform::Key k;
        while (machine->keyboard.pop(k)) got.push_back(k.character);
        return got;
    }

    std::unique_ptr<platform::Machine> machine = std::make_unique<platform::Machine>();  // 5 MiB
    Recorder recorder;
    Names names;
};

TEST_F(KeyScriptPlayerTest, AKeyWaitsForItsTimeAndForAnEmptyPoll) {
    KeyScriptPlayer player = play("wait:1s a b", 10.0);
    EXPECT_TRUE(poll(player, 10.5).empty());  // its wait is not over
    // That poll found the buffer empty: once the wait is over, the key goes in.
    EXPECT_EQ(poll(player, 11.0), std::vector<int>{'a'});
    // b's wait (none) is over, but the program has not polled an empty
    // buffer since a went in.
    EXPECT_TRUE(poll(player, 11.0).empty());
    EXPECT_EQ(poll(player, 11.0), std::vector<int>{'b'});
    EXPECT_EQ(player.keysDelivered(), 2u);
    EXPECT_EQ(names.names, (std::vector<std::string>{"001-start-a", "002-start-b"}));
}

TEST_F(KeyScriptPlayerTest, TypeAheadGoesInAtOnceAndRepeatsCount) {
    KeyScriptPlayer player = play("type:x type:y z*3");
    EXPECT_EQ(poll(player, 0.0), (std::vector<int>{'x', 'y'}));
    EXPECT_TRUE(poll(player, 0.0).empty());
    EXPECT_EQ(poll(player, 0.0), std::vector<int>{'z'});
    EXPECT_TRUE(poll(player, 0.0).empty());
    EXPECT_EQ(poll(player, 0.0), std::vector<int>{'z'});
    EXPECT_TRUE(poll(player, 0.0).empty());
    EXPECT_EQ(poll(player, 0.0), std::vector<int>{'z'});
    EXPECT_EQ(player.keysDelivered(), 5u);
    EXPECT_TRUE(player.usedUp());
}

TEST_F(KeyScriptPlayerTest, TheEndComesAfterTheTrailingWaitWithTheBufferEmpty) {
    KeyScriptPlayer player = play("a wait:2s");
    bool more = false;
    poll(player, 0.0, &more);
    EXPECT_TRUE(more);
    EXPECT_EQ(poll(player, 0.0, &more), std::vector<int>{'a'});
    EXPECT_TRUE(more);  // a is in the buffer: the program has it to read
    poll(player, 1.9, &more);
    EXPECT_TRUE(more);  // the trailing wait is not over
    poll(player, 2.0, &more);
    EXPECT_FALSE(more);
    // A key typed meanwhile (the visitor's, on the page) keeps it going.
    machine->keyboard.push(platform::Key{'q', 0x10});
    EXPECT_TRUE(player.poll(*machine, machine->keyboard, recorder, 3.0));
}

}  // namespace

// The pointer's steps: one action a poll, so the program sees every place of
// a drag, and the run does not end before it has seen the last one.
TEST_F(KeyScriptPlayerTest, PointerStepsActOneAPollAndTheRunSeesTheLast) {
    machine->mouse.setLimits(640, 480);
    KeyScriptPlayer player = play("click:10,20 drag:0,0-3,0:right");
    poll(player, 0.0);  // the program's first poll finds nothing waiting
    poll(player, 0.0);  // the move to 10,20
    EXPECT_EQ(machine->mouse.state().x, 10);
    EXPECT_EQ(machine->mouse.state().buttons, 0);
    poll(player, 0.0);  // the press
    EXPECT_TRUE(machine->mouse.state().held(platform::MouseButton::Left));
    poll(player, 0.0);  // the release
    const platform::MouseClicks presses = machine->mouse.takePresses(platform::MouseButton::Left);
    EXPECT_EQ(presses.count, 1);
    EXPECT_EQ(presses.y, 20);
    EXPECT_EQ(machine->mouse.takeReleases(platform::MouseButton::Left).count, 1);
    std::vector<int> xs;
    bool more = true;
    for (int i = 0; i < 6; ++i) {
        poll(player, 0.0, &more);
        EXPECT_TRUE(more);
        xs.push_back(machine->mouse.state().x * 10 + machine->mouse.state().buttons);
    }
    // Move to 0, press the right button (2), a pixel a poll to 3, release there.
    EXPECT_EQ(xs, (std::vector<int>{0, 2, 12, 22, 32, 30}));
    poll(player, 0.0, &more);
    EXPECT_FALSE(more);
    EXPECT_EQ(names.names, (std::vector<std::string>{"001-start-click", "002-start-drag"}));
}

// A wait before a pointer step is before its first action: a click after
// wait:1s is a move, a press and a release at the polls after that second,
// not a second before each.
TEST_F(KeyScriptPlayerTest, AWaitComesBeforeAPointerStepNotEachOfItsActions) {
    machine->mouse.setLimits(640, 480);
    KeyScriptPlayer player = play("wait:1s click:10,20 wait:1s a");
    poll(player, 0.5);
    EXPECT_EQ(machine->mouse.state().x, 320);  // the wait is not over
    poll(player, 1.0);
    EXPECT_EQ(machine->mouse.state().x, 10);
    poll(player, 1.01);
    EXPECT_TRUE(machine->mouse.state().held(platform::MouseButton::Left));
    poll(player, 1.02);
    EXPECT_EQ(machine->mouse.state().buttons, 0);
    EXPECT_EQ(machine->mouse.takeReleases(platform::MouseButton::Left).count, 1);
    // The next step's wait counts from the click's last action.
    EXPECT_TRUE(poll(player, 1.9).empty());
    EXPECT_TRUE(poll(player, 2.0).empty());
    EXPECT_EQ(poll(player, 2.02), std::vector<int>{'a'});
}

TEST_F(KeyScriptPlayerTest, ShiftWithAPointerStepOrAKeyReachesTheFlags) {
    KeyScriptPlayer player = play("shift+click:5,5 shift+down down");
    poll(player, 0.0);
    poll(player, 0.0);
    EXPECT_EQ(machine->shiftFlags() & 3, 2);
    poll(player, 0.0);
    poll(player, 0.0);  // the click is done; the shifted key goes in next
    EXPECT_TRUE(player.poll(*machine, machine->keyboard, recorder, 0.0));
    machine->setShiftFlags(0);
    // Reading the key gives the flags as they were when it was typed.
    EXPECT_EQ(machine->host.ReadKey(), std::string("\0\x50", 2));
    EXPECT_EQ(machine->shiftFlags() & 3, 2);
    EXPECT_TRUE(machine->host.ReadKey().empty());
    EXPECT_TRUE(player.poll(*machine, machine->keyboard, recorder, 0.0));  // finds it empty
    EXPECT_TRUE(player.poll(*machine, machine->keyboard, recorder, 0.0));
    EXPECT_EQ(machine->host.ReadKey(), std::string("\0\x50", 2));
    EXPECT_EQ(machine->shiftFlags() & 3, 0);
}

}  // namespace dorven::frontend
