#include "frontend/window/interrupt.hpp"

#include <csignal>

#include "frontend/core/stop_request.hpp"

namespace dorven::frontend {

namespace {

struct sigaction gPrevious {};
bool gInstalled = false;

extern "C" void OnInterrupt(int signal) { RequestStop(128 + signal); }

}  // namespace

void InstallInterruptHandler() {
    if (gInstalled) return;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a wait in progress returns early
    if (sigaction(SIGINT, &action, &gPrevious) == 0) gInstalled = true;
}

void RemoveInterruptHandler() {
    if (!gInstalled) return;
    sigaction(SIGINT, &gPrevious, nullptr);
    gInstalled = false;
}

void ThrowIfInterrupted() { ThrowIfStopRequested(); }

}  // namespace dorven::frontend
