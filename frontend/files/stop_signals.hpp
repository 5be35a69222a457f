// The signals that end a run from outside (Ctrl+C, SIGTERM, SIGHUP, and
// SIGPIPE when a reader of the output went away): each only asks the run to
// stop (frontend/core/stop_request.hpp); the run then ends at its next
// console call. SIGINT finishes what was made so far and exits with 130;
// the others remove the unfinished files and exit with 128 + the signal's
// number. A second signal ends the run at once, its temporary files
// removed. A signal ignored at start stays ignored.
#pragma once

namespace dorven::frontend {

void InstallStopSignals();
// The same for one signal (the window puts SIGINT's back after SDL's).
void InstallStopSignal(int signal);
extern "C" void OnStopSignal(int signal);

}  // namespace dorven::frontend
