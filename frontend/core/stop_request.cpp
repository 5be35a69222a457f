/*
 * Keeps one exit code for the whole process, which a signal handler may set and
 * ThrowIfStopRequested turns into ProgramExit; it stays set until ClearStopRequest().
 */
#include "frontend/core/stop_request.hpp"

#include <atomic>

#include "platform/host_error.hpp"

namespace dorven::frontend {

namespace {

std::atomic<int> gExitCode{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

}  // namespace

void RequestStop(int exitCode) noexcept {
    int none = 0;
    gExitCode.compare_exchange_strong(none, exitCode);
}

int StopRequested() noexcept { return gExitCode.load(); }

int StopSignal() noexcept {
    const int code = gExitCode.load();
    // 130 gives signal 2, while 4 gives 0.
    return code > 128 ? code - 128 : 0;
}

void ThrowIfStopRequested() {
    if (const int code = gExitCode.load()) throw platform::ProgramExit{code};
}

void ClearStopRequest() noexcept { gExitCode.store(0); }

}  // namespace dorven::frontend
