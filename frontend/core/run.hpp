// One run of a program on a console, to the process's exit code; shared by
// every front end.
#pragma once

#include <iosfwd>

#include "frontend/core/exit_codes.hpp"
#include "frontend/core/program.hpp"
#include "frontend/core/recorder.hpp"
#include "frontend/core/run_options.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

// Thrown by a console when its key script has run out and the program waits
// for a key: the run ends (exit code 3) instead of hanging.
struct KeyScriptEnded {};

// The clock and bus costs the options ask for (after the headless or window
// defaults were settled).
void ConfigureClock(platform::Machine& machine, const Options& options);

// Runs the program on the attached console to its end (in its start mode,
// when it has one) and records the exit point. Returns the exit code: the
// program's own, 2 after an untrapped host error, 3 when the key script ran
// out; the reasons go to `err`, after the program's name.
int RunProgramToEnd(platform::Machine& machine, const Program& program, const ProgramArguments& arguments,
                    Recorder& recorder, std::ostream& err);

}  // namespace dorven::frontend
