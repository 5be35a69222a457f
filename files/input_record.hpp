// Every file this process has read whole (files/capped_read.hpp notes each
// one), so that no output of the run replaces a file the run read, however
// it was reached: a tool's font through the font loader, a preview beside
// its source.
#pragma once

#include <string>
#include <vector>

#include "files/output_paths.hpp"

namespace dorven::files {

// Notes `path` (made absolute) as read; noted once.
void RecordInput(const std::string& path);
// The files read so far, in order.
std::vector<NamedPath> RecordedInputs();

}  // namespace dorven::files
