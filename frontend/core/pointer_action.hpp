// One thing the pointer does, as a key script's step or a front end's event
// kept for the next poll, and what it does to the machine's mouse.
#pragma once

#include <cstdint>

#include "platform/machine.hpp"
#include "platform/mouse.hpp"

namespace dorven::frontend {

struct PointerAction {
    enum class Kind { Move, Press, Release, Wheel };
    Kind kind = Kind::Move;
    int x = 0, y = 0;  // the place it happens (Move, Press, Release)
    platform::MouseButton button = platform::MouseButton::Left;
    int wheel = 0;       // Wheel: steps, negative up
    uint8_t shifts = 0;  // the BIOS shift flags held meanwhile
};

// Into the machine's mouse: a press or a release where it happens, with its
// shift flags (as the wheel's turn); a move leaves the flags as they are.
void ApplyPointerAction(platform::Machine& machine, const PointerAction& action);

}  // namespace dorven::frontend
