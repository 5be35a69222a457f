#include "frontend/core/program_input.hpp"

#include <string>

#include "platform/clock.hpp"

namespace dorven::frontend {

int PollKey(platform::Machine& machine) { return platform::KeyNumber(machine.host.ReadKey()); }

int WaitForKey(platform::Machine& machine) { return platform::WaitForKeyNumber(machine.host); }

int WaitForInput(platform::Machine& machine) {
    for (;;) {
        if (const int key = PollKey(machine)) return key;
        if (machine.mouse.takeNews()) return kKeyNone;
    }
}

bool ShiftHeld(const platform::Machine& machine) { return machine.shiftFlags() & platform::Machine::kShiftBits; }

bool UsePointer(platform::Machine& machine) { return machine.mouse.reset(); }

MouseState ReadPointer(const platform::Machine& machine) { return machine.mouse.state(); }

MouseClicks PointerPresses(platform::Machine& machine, MouseButton button) { return machine.mouse.takePresses(button); }

MouseClicks PointerReleases(platform::Machine& machine, MouseButton button) {
    return machine.mouse.takeReleases(button);
}

int PointerWheel(platform::Machine& machine) { return machine.mouse.takeWheel(); }

void AskingForText(platform::Machine& machine, bool asking) {
    if (platform::Console* console = machine.console()) console->textEntry(machine, asking);
}

void DropTypedKeys(platform::Machine& machine) {
    while (!machine.host.ReadKey().empty()) {
    }
}

double ClockSeconds(const platform::Machine& machine) { return machine.timeOfDay(); }

double SecondsBetween(double earlier, double later) {
    const double d = later - earlier;
    return d < 0 ? d + platform::Clock::kSecondsPerDay : d;
}

// The idle steps of a key wait, without taking keys: the front end paces,
// shows frames and keeps its window alive; the virtual clock moves a step
// each time. The frames are the idle's to show: it does so outside the
// pacer's reckoning, so a paused program's --stats stay true.
void Pause(platform::Machine& machine, double seconds) {
    if (!(seconds > 0)) return;
    if (seconds > platform::Clock::kSecondsPerDay / 2) seconds = platform::Clock::kSecondsPerDay / 2;
    const double start = ClockSeconds(machine);
    while (SecondsBetween(start, ClockSeconds(machine)) < seconds) {
        machine.clock.idlePoll();
        if (platform::Console* console = machine.console()) {
            console->idle(machine);
        }
    }
}

}  // namespace dorven::frontend
