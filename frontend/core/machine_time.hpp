// The time a machine has lived through: its bus time and the steps of its
// idle polls. On the virtual clock it is the run's own time, which the
// headless runner and the page pace against the wall clock and time their
// key scripts by, so the same script gives the same frames on both.
#pragma once

#include <cstdint>

#include "platform/clock.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

inline uint64_t MachineNs(const platform::Machine& machine) { return machine.busNs() + machine.clock.idleNs(); }

// Seconds since the run began on the run's clock: the machine's time on the
// virtual clock, else `wallSeconds` (the front end's own reckoning since
// the start), with no wrap at midnight either way.
inline double RunSeconds(const platform::Machine& machine, double wallSeconds) {
    if (machine.clock.kind() == platform::Clock::Kind::Virtual) return double(MachineNs(machine)) / 1e9;
    return wallSeconds;
}

}  // namespace dorven::frontend
