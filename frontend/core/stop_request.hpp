// A request from outside the program to end the run at the next console
// call: a signal (exit code 128 + its number) or an output that reached its
// bound (exit code 4). Whoever notices it sets it, even a signal handler (it
// is a lock-free atomic); the consoles act on it, so the run unwinds in
// order and its unfinished files are removed on the way.
#pragma once

namespace dorven::frontend {

// The first request wins; later ones are ignored.
void RequestStop(int exitCode) noexcept;
// The exit code asked for, 0 when none.
int StopRequested() noexcept;
// A stop that a signal asked for: the signal's number, else 0.
int StopSignal() noexcept;
// Throws platform::ProgramExit with the code asked for, if any.
void ThrowIfStopRequested();
// For tests and a new run in the same process.
void ClearStopRequest() noexcept;

}  // namespace dorven::frontend
