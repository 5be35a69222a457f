#include "frontend/files/stop_signals.hpp"

#include <unistd.h>

#include <csignal>

#include "files/temporary_files.hpp"
#include "frontend/core/stop_request.hpp"

namespace dorven::frontend {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

}  // namespace

extern "C" void OnStopSignal(int signal) {
    // The first only asks the run to stop at its next console call; a
    // second ends it now, as a program that never makes one (a loop of pure
    // computation) or a slow finish would otherwise hold out.
    if (StopRequested() == 0) {
        RequestStop(128 + signal);
        return;
    }
    files::RemoveTemporariesNow();
    files::SayFromHandler("stopped at once by a second signal; unfinished outputs removed");
    _exit(128 + signal);
}

void InstallStopSignal(int signal) {
    // One ignored at start stays ignored: nohup, a shell's trap '' INT.
    struct sigaction old {};
    if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) return;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a wait in progress returns early
    sigaction(signal, &action, nullptr);
}

void InstallStopSignals() {
    for (int signal : kStopSignals) InstallStopSignal(signal);
}

}  // namespace dorven::frontend
