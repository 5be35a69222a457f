// One headless run of the built-in tour through the real program, in one
// mode from one virtual start time, and the snapshots it leaves.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace dorven::golden {

struct TourRun {
    int mode = 0;
    std::string start;       // HH:MM:SS
    std::string background;  // what that start gives the title screen

    std::string label() const;   // "mode 12, circles (start 09:00:02)"
    std::string folder() const;  // "m12-090002"
};

// For test names and messages: the label.
void PrintTo(const TourRun& run, std::ostream* out);

// Modes 8, 9, 10, 11 and 12, each with the title's three backgrounds.
const std::vector<TourRun>& AllTourRuns();

// Runs build/dorven-demo from the build folder with its snapshots going to
// `snapshotsDir` (emptied first). Returns the snapshot file names, sorted;
// on failure false and why, with the program's output.
bool RunTour(const TourRun& run, const std::string& buildDir, const std::string& snapshotsDir,
             std::vector<std::string>& snapshots, std::string& error);

}  // namespace dorven::golden
