#include "frontend/files/stop_signals.hpp"

#include <csignal>

#include "frontend/core/stop_request.hpp"

namespace dorven::frontend {

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

extern "C" void OnStopSignal(int signal) { RequestStop(128 + signal); }

}  // namespace

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no restart: a wait in progress returns early
    for (int signal : kStopSignals) sigaction(signal, &action, nullptr);
}

}  // namespace dorven::frontend
