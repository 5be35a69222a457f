/*
 * Defines the tour runs as mode and start time pairs and turns one into a command line for the
 * demo, which RunForSnapshots then carries out.
 */
#include "tests/golden/tour_run.hpp"

#include <utility>

#include "tests/golden/snapshot_run.hpp"

namespace dorven::golden {

std::string TourRun::label() const {
    return "mode " + std::to_string(mode) + ", " + background + " (start " + start + ")";
}

// Mode and start alone tell the runs apart, so the background is left out.
std::string TourRun::folder() const {
    std::string digits;
    for (char c : start)
        if (c != ':') digits += c;
    return "m" + std::to_string(mode) + "-" + digits;
}

// googletest finds this by argument-dependent lookup, so it must stay in TourRun's namespace.
void PrintTo(const TourRun& run, std::ostream* out) { *out << run.label(); }

const std::vector<TourRun>& AllTourRuns() {
    // Built at the first call and kept until exit, so the reference stays valid. Five modes times
    // three starts make 15 runs, with the start changing fastest.
    static const std::vector<TourRun> runs = [] {
        std::vector<TourRun> r;
        for (int mode : {8, 9, 10, 11, 12})
            for (const auto& [start, background] : {std::pair<const char*, const char*>{"09:00:00", "filled boxes"},
                                                    {"09:00:02", "circles"},
                                                    {"09:00:03", "outlines"}})
                r.push_back({mode, start, background});
        return r;
    }();
    return runs;
}

// The demo resolves snapshotsDir after the cd, but RunForSnapshots uses it from the caller's
// folder, so it should be absolute.
bool RunTour(const TourRun& run, const std::string& buildDir, const std::string& snapshotsDir,
             std::vector<std::string>& snapshots, std::string& error) {
    // The closing page's address comes from the environment: keep the default.
    const std::string command = "cd " + ShellQuote(buildDir) + " && env -u DORVEN_ADDRESS1 -u DORVEN_ADDRESS2 " +
                                "./dorven-demo --headless --start-time " + run.start + " --snapshots " +
                                ShellQuote(snapshotsDir) + " /S=" + std::to_string(run.mode);
    return RunForSnapshots(command, "the tour in " + run.label(), snapshotsDir, snapshots, error);
}

}  // namespace dorven::golden
