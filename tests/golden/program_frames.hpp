// The golden frames of a program of the front ends other than the demo: its
// built-in key script played headless, each snapshot against a table of its
// own (tests/golden/programs/NAME.tsv, pictures in programs/frames/). Run
// as a test on the example built here, and by ./dev test on the same example
// built against the installed package.
#pragma once

#include <string>
#include <vector>

namespace dorven::golden {

struct ProgramFrames {
    std::string name;     // "star-catcher": the table's name
    std::string program;  // the program file to run
};

// The examples of this tree, built in the build folder.
std::vector<ProgramFrames> BuiltExamplePrograms();

// The table and the reference pictures in the source tree.
std::string ProgramTablePath(const std::string& name);
std::string ProgramFramesDir();

// Runs the program headless with its built-in key script from 09:00:00 on
// the virtual clock, in the build folder (where BINARY.BIN is), snapshots
// into `snapshotsDir` (emptied first). The snapshot names, sorted; false
// and why on failure.
bool RunProgramFrames(const ProgramFrames& p, const std::string& snapshotsDir, std::vector<std::string>& snapshots,
                      std::string& error);

// Every snapshot against the table: "" when all match, else what differs
// (a difference picture per changed frame in the build folder).
std::string CompareProgramFrames(const ProgramFrames& p);

// Rewrites the program's table and adds its pictures. 0 when done.
int RegenerateProgramFrames(const ProgramFrames& p);

}  // namespace dorven::golden
