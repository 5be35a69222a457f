// The signals that end a run from outside (Ctrl+C, SIGTERM, SIGHUP, and
// SIGPIPE when a reader of the output went away): each only asks the run to
// stop (frontend/core/stop_request.hpp); the run then ends at its next
// console call, removes its unfinished files and exits with 128 + the
// signal's number.
#pragma once

namespace dorven::frontend {

void InstallStopSignals();

}  // namespace dorven::frontend
