// The demo as a program of the front ends: its name and texts, its run and
// the built-in tour for headless runs.
#pragma once

#include <iosfwd>

#include "frontend/core/program.hpp"
#include "frontend/core/recorder.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

const Program& DemoProgram();

// The demo run to its end on the attached console, as RunProgramToEnd runs
// any program (with no words of its own).
int RunDemoToEnd(platform::Machine& machine, Recorder& recorder, std::ostream& err);

}  // namespace dorven::frontend
