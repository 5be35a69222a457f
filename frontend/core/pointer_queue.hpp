// What the user did with the pointer between two of the program's key polls,
// kept for the next one: the mouse moves at polls, as keys arrive. A poll
// takes what waits up to and with the first press or release, so each change
// of a button reaches the program at a poll of its own (a quick click is a
// press at one poll and a release at the next, as a key script's click), the
// moves before it at once. Pure: a front end maps its events to the mode's
// pixels and feeds them in; nothing here knows where they came from.
#pragma once

#include <cstdint>
#include <deque>

#include "frontend/core/pointer_action.hpp"
#include "platform/machine.hpp"
#include "platform/mouse.hpp"

namespace dorven::frontend {

class PointerQueue {
public:
    // Presses (and what comes between them) kept for a program that does
    // not poll; more are dropped, as a full keyboard buffer drops keys.
    static constexpr size_t kCapacity = 64;

    // In the mode's pixels; `shifts` are the BIOS shift flags held then.
    void move(int x, int y);
    // A press not kept (the queue full) drops its release too, so no button
    // is left down that the user let go.
    void press(platform::MouseButton button, int x, int y, uint8_t shifts);
    // Only for a button whose press was kept: a press outside the picture
    // that never reached the program has no release either.
    void release(platform::MouseButton button, int x, int y, uint8_t shifts);
    // Releases every button held, where the pointer last was (the window
    // lost the keyboard and mouse with a button down).
    void releaseAll(uint8_t shifts);
    // With the shift flags held as it turned: Shift with the wheel is the
    // program's to read, not the flags of the last press.
    void turnWheel(int steps, uint8_t shifts);
    // Whether a press of `button` was kept and not yet released.
    bool held(platform::MouseButton button) const { return (held_ >> int(button)) & 1; }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }

    // At a key poll: what waits, into the machine's mouse, to the first press
    // or release (with it); the shift flags of that press or release, or
    // of the wheel's turn.
    void deliver(platform::Machine& machine);

private:
    using Entry = PointerAction;
    std::deque<Entry> entries_;
    int held_ = 0;
    int lastX_ = 0, lastY_ = 0;
};

}  // namespace dorven::frontend
