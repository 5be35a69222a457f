// A run without a window, from parsed options to the exit code.
#pragma once

#include <iosfwd>

#include "frontend/core/recorder.hpp"
#include "frontend/core/run_options.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

// Plays the options' key script (the built-in tour without one) on the
// machine, which `RunSetup::prepare` has made ready.
int RunHeadless(platform::Machine& machine, const Options& options, Recorder& recorder, std::ostream& err);

}  // namespace dorven::frontend
