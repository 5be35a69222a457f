#include "frontend/headless/headless_console.hpp"

#include <chrono>
#include <thread>

#include "frontend/core/run.hpp"
#include "platform/clock.hpp"

namespace dorven::frontend {

HeadlessConsole::HeadlessConsole(platform::Machine& machine, KeyScript script, Recorder& recorder, bool paced)
    : script_(std::move(script)), recorder_(recorder), pacer_(paced) {
    lastKeyTime_ = runSeconds(machine);
    pacer_.start(machineNs(machine));
}

// Time since the run began, on the run's clock, without the time of day's
// wrap at midnight: a wait of a whole day ends.
double HeadlessConsole::runSeconds(const platform::Machine& machine) const {
    if (machine.clock.kind() == platform::Clock::Kind::Virtual) return double(machineNs(machine)) / 1e9;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

double HeadlessConsole::sinceLastKey(platform::Machine& machine) const { return runSeconds(machine) - lastKeyTime_; }

// A key goes in only when its wait is over and, unless it is type-ahead, once
// a poll has found the buffer empty: the program is then waiting for it, and
// the key reaches its next poll as a typed key would (a key that arrived
// earlier could be thrown away by the wait's first step, which empties the
// buffer).
void HeadlessConsole::deliver(platform::Machine& machine, platform::Keyboard& keyboard) {
    while (next_ < script_.keys.size()) {
        const ScriptKey& k = script_.keys[next_];
        if (!k.typeAhead && !(sawEmpty_ && keyboard.empty())) return;
        // The wait is before the first of the repeats only.
        if (typedOfNext_ == 0 && sinceLastKey(machine) < k.waitSeconds) return;
        recorder_.point(machine, k.word);
        keyboard.push(k.key);  // a full buffer drops it, as the BIOS did
        lastKeyTime_ = runSeconds(machine);
        sawEmpty_ = false;
        ++delivered_;
        if (++typedOfNext_ >= k.repeat) {
            typedOfNext_ = 0;
            ++next_;
        }
    }
}

void HeadlessConsole::pollKeys(platform::Machine& machine, platform::Keyboard& keyboard) {
    recorder_.sampleMovie(machine);
    deliver(machine, keyboard);
    if (!keyboard.empty()) {
        sawEmpty_ = false;
        return;
    }
    // The program will find nothing: it waits. With the script used up (and
    // its last wait over) no key will ever come, so the run ends here.
    if (next_ >= script_.keys.size() && sinceLastKey(machine) >= script_.trailingWaitSeconds) throw KeyScriptEnded{};
    sawEmpty_ = true;
}

// The idle steps count as time lived through here, unlike in the window:
// a script's waits then take their own time on the wall clock too.
void HeadlessConsole::idle(platform::Machine& machine) {
    if (pacer_.enabled()) {
        pacer_.pace(machineNs(machine));
    } else if (machine.clock.kind() == platform::Clock::Kind::Real) {
        // Waiting for the wall clock: do not burn a core doing it.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void HeadlessConsole::tick(platform::Machine& machine) {
    recorder_.sampleMovie(machine);
    pacer_.pace(machineNs(machine));
}

}  // namespace dorven::frontend
