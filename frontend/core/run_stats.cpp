/*
 * Writes a run's costs as one line, its parts chosen by whether the run was paced.
 */
#include "frontend/core/run_stats.hpp"

#include <ctime>
#include <iomanip>
#include <ostream>

namespace dorven::frontend {

double ProcessCpuSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

void PrintRunStats(std::ostream& out, const RunStats& s) {
    // The fixed notation and precision set below would otherwise stay on the caller's stream.
    const std::ios::fmtflags flags = out.flags();
    const std::streamsize precision = out.precision();
    out << std::fixed << s.program << ": stats: ";
    if (!s.pacedRun) out << "unpaced, ";
    const uint64_t wallNs = s.runWallNs ? s.runWallNs : s.paced.wallNs;
    out << std::setprecision(3) << "bus " << double(s.paced.busNs) / 1e9 << " s, wall " << double(wallNs) / 1e9 << " s";
    if (s.pacedRun && s.runWallNs) out << " (" << double(s.paced.wallNs) / 1e9 << " s of it paced)";
    // Unpaced, the wall time is how much faster than the card the run went,
    // not a drift from it.
    if (s.pacedRun) {
        // The drift is a fraction: 0.0004 prints as +0.04%. The plus sign is switched off again so
        // that the written-off seconds don't carry one.
        out << ", drift " << std::showpos << std::setprecision(2) << 100.0 * s.paced.drift() << std::noshowpos << "%";
        if (s.paced.writtenOffNs > 0)
            out << std::setprecision(3) << " (" << double(s.paced.writtenOffNs) / 1e9 << " s written off)";
    }
    // The precision is set again because it stands at 3 here when the run was unpaced or time was
    // written off.
    out << ", frames " << s.frames << ", cpu " << std::setprecision(2) << s.cpuSeconds << " s\n";
    out.flags(flags);
    out.precision(precision);
}

}  // namespace dorven::frontend
