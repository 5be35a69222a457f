// Ctrl+C in the terminal: the handler only notes it; the next console call
// ends the program with exit code 130, so everything is let go in order.
// The other stop signals (frontend/files/stop_signals.hpp) end it the same way.
#pragma once

namespace dorven::frontend {

void InstallInterruptHandler();
void RemoveInterruptHandler();
// Throws platform::ProgramExit{128 + N} once signal N asked the run to stop.
void ThrowIfInterrupted();

}  // namespace dorven::frontend
