// The outputs of a run, looked at before anything is written: each must be a
// file that can be made or replaced, and none may be one of the run's inputs
// or another of its outputs (after links are followed, and hard links seen
// as the one file they are), since writing it would destroy what the run
// reads or what it wrote a moment before. Devices and FIFOs, written
// straight through, may be named more than once.
#pragma once

#include <string>
#include <vector>

namespace dorven::files {

struct NamedPath {
    std::string what;  // how the user named it: "--record" ("" for none)
    std::string path;
};

// False with "WHAT PATH: reason" for the first output that cannot be had.
bool CheckOutputPaths(const std::vector<NamedPath>& inputs, const std::vector<NamedPath>& outputs, std::string& error);

// Standard input, output or error closed by the caller (`>&-`) is opened on
// the null device for reading, so that no file the run opens takes its
// number (words meant for the terminal would land in it) and a write to it
// fails as it should.
void ReserveStandardDescriptors();

}  // namespace dorven::files
