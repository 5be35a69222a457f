// What a run cost, printed at its end with --stats: the bus time the pacer
// kept in step with the wall clock, the drift between the two, the frames
// shown and the processor time the whole process used.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "frontend/core/pacer.hpp"

namespace dorven::frontend {

struct RunStats {
    Pacer::Stats paced;  // measured unpaced too (--speed max), never waited for
    bool pacedRun = false;
    uint64_t frames = 0;             // frames shown (a window's presents; 0 headless)
    uint64_t runWallNs = 0;          // the whole run's wall time, waits for keys too (0: the paced stretches')
    double cpuSeconds = 0;           // the process's processor time
    std::string program = "dorven";  // the name the line begins with
};

// Processor time of the process so far.
double ProcessCpuSeconds();

// One line: "dorven-demo: stats: bus 5.000 s, wall 6.500 s (5.002 s of it
// paced), drift +0.04%, frames 300, cpu 0.41 s"; the drift is the paced
// stretches' (a wait for a key is not paced); unpaced: "unpaced, bus 5.000
// s, wall 0.310 s, frames ...", no drift.
void PrintRunStats(std::ostream& out, const RunStats& stats);

}  // namespace dorven::frontend
