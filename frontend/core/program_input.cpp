#include "frontend/core/program_input.hpp"

#include <string>

#include "platform/clock.hpp"

namespace dorven::frontend {

namespace {

int KeyNumber(const std::string& key) {
    if (key.empty()) return kKeyNone;
    if (key[0] != '\0') return uint8_t(key[0]);
    return ExtendedKey(key.size() > 1 ? uint8_t(key[1]) : 0);
}

}  // namespace

int PollKey(platform::Machine& machine) { return KeyNumber(machine.host.ReadKey()); }

int WaitForKey(platform::Machine& machine) {
    // Each empty poll is an idle step: the front end sleeps or shows a frame
    // there, and the virtual clock moves on.
    for (;;) {
        const std::string key = machine.host.ReadKey();
        if (!key.empty()) return KeyNumber(key);
    }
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
// each time.
void Pause(platform::Machine& machine, double seconds) {
    if (!(seconds > 0)) return;
    if (seconds > platform::Clock::kSecondsPerDay / 2) seconds = platform::Clock::kSecondsPerDay / 2;
    const double start = ClockSeconds(machine);
    while (SecondsBetween(start, ClockSeconds(machine)) < seconds) {
        machine.clock.idlePoll();
        if (platform::Console* console = machine.console()) {
            console->present(machine);
            console->idle(machine);
        }
    }
}

}  // namespace dorven::frontend
