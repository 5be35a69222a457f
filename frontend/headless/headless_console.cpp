#include "frontend/headless/headless_console.hpp"

#include <chrono>
#include <thread>

#include "frontend/core/machine_time.hpp"
#include "frontend/core/run.hpp"
#include "frontend/core/stop_request.hpp"
#include "platform/clock.hpp"

namespace dorven::frontend {

HeadlessConsole::HeadlessConsole(platform::Machine& machine, KeyScript script, Recorder& recorder, bool paced)
    : recorder_(recorder), player_(std::move(script), runSeconds(machine)), pacer_(paced) {
    pacer_.start(MachineNs(machine));
    machine.mouse.setPresent(true);  // a key script may move it
}

// Time since the run began, on the run's clock, without the time of day's
// wrap at midnight: a wait of a whole day ends.
double HeadlessConsole::runSeconds(const platform::Machine& machine) const {
    return RunSeconds(machine, std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count());
}

void HeadlessConsole::pollKeys(platform::Machine& machine, platform::Keyboard& keyboard) {
    ThrowIfStopRequested();
    recorder_.sampleMovie(machine);
    if (!player_.poll(machine, keyboard, recorder_, runSeconds(machine))) throw KeyScriptEnded{};
}

// The idle steps count as time lived through here, unlike in the window:
// a script's waits then take their own time on the wall clock too.
void HeadlessConsole::idle(platform::Machine& machine) {
    ThrowIfStopRequested();
    if (pacer_.enabled()) {
        pacer_.pace(MachineNs(machine));
    } else if (machine.clock.kind() == platform::Clock::Kind::Real) {
        // Waiting for the wall clock: do not burn a core doing it.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void HeadlessConsole::tick(platform::Machine& machine) {
    ThrowIfStopRequested();
    recorder_.sampleMovie(machine);
    pacer_.pace(MachineNs(machine));
}

}  // namespace dorven::frontend
