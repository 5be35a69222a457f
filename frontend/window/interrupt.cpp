#include "frontend/window/interrupt.hpp"

#include <csignal>

#include "frontend/core/exit_codes.hpp"
#include "platform/host_error.hpp"

namespace dorven::frontend {

namespace {

volatile std::sig_atomic_t gInterrupted = 0;
struct sigaction gPrevious {};
bool gInstalled = false;

extern "C" void OnInterrupt(int) { gInterrupted = 1; }

}  // namespace

void InstallInterruptHandler() {
    if (gInstalled) return;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a wait in progress returns early
    if (sigaction(SIGINT, &action, &gPrevious) == 0) gInstalled = true;
    gInterrupted = 0;
}

void RemoveInterruptHandler() {
    if (!gInstalled) return;
    sigaction(SIGINT, &gPrevious, nullptr);
    gInstalled = false;
}

void ThrowIfInterrupted() {
    if (gInterrupted) {
        gInterrupted = 0;
        throw platform::ProgramExit{kExitInterrupted};
    }
}

}  // namespace dorven::frontend
