/*
 * Switches on a pointer action's kind to drive the machine's mouse and shift flags.
 */
#include "frontend/core/pointer_action.hpp"

namespace dorven::frontend {

void ApplyPointerAction(platform::Machine& machine, const PointerAction& a) {
    using Kind = PointerAction::Kind;
    platform::Mouse& mouse = machine.mouse;
    switch (a.kind) {
    case Kind::Move: mouse.moveTo(a.x, a.y); break;
    case Kind::Wheel:
        // No moveTo here: PointerQueue stores wheel turns with x and y 0.
        machine.setShiftFlags(a.shifts);
        mouse.turnWheel(a.wheel);
        break;
    case Kind::Press:
    case Kind::Release:
        // The press and release calls take only the button, so the place goes in first.
        mouse.moveTo(a.x, a.y);
        machine.setShiftFlags(a.shifts);
        if (a.kind == Kind::Press)
            mouse.press(a.button);
        else
            mouse.release(a.button);
        break;
    }
}

}  // namespace dorven::frontend
