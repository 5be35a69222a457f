// A run without a window, from parsed options to the exit code.
#pragma once

#include <iosfwd>

#include "frontend/core/program.hpp"
#include "frontend/core/recorder.hpp"
#include "frontend/core/run_options.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

// Runs the program, playing the options' key script (the program's built-in
// one without it), on the machine, which `RunSetup::prepare` has made ready.
int RunHeadless(platform::Machine& machine, const Program& program, const Options& options, Recorder& recorder,
                std::ostream& err);

}  // namespace dorven::frontend
