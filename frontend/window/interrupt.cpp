#include "frontend/window/interrupt.hpp"

#include <csignal>

#include "frontend/core/stop_request.hpp"
#include "frontend/files/stop_signals.hpp"

namespace dorven::frontend {

namespace {

struct sigaction gPrevious {};
bool gInstalled = false;

}  // namespace

void InstallInterruptHandler() {
    if (gInstalled) return;
    if (sigaction(SIGINT, nullptr, &gPrevious) != 0) return;
    gInstalled = true;
    InstallStopSignal(SIGINT);
}

void RemoveInterruptHandler() {
    if (!gInstalled) return;
    sigaction(SIGINT, &gPrevious, nullptr);
    gInstalled = false;
}

void ThrowIfInterrupted() { ThrowIfStopRequested(); }

}  // namespace dorven::frontend
