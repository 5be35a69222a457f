/*
 * Keeps the paths of unfinished files in fixed arrays, so that an exit hook or signal handler can
 * unlink them without allocating memory. A path enters through NoteTemporary and leaves through
 * ForgetTemporary; the atomic state of its slot tells whether the path may be read. StopAtSignals
 * sets up the exit and abort handling first, then its own handler for the stop signals.
 */
#include "files/temporary_files.hpp"

#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace dorven::files {

namespace {

constexpr int kSlots = 64;
// 0 free, 1 being filled, 2 a file.
std::atomic<int> gState[kSlots];
char gPaths[kSlots][PATH_MAX];
char gProgram[64] = "dorven";

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};

void WriteAll(const char* text) noexcept {
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = write(STDERR_FILENO, text, left);
        if (n <= 0) return;
        text += n;
        left -= size_t(n);
    }
}

// The number, for a message made in a signal handler.
void WriteNumber(int n) noexcept {
    // Filled from the end: 15 puts '5' at index 10 and '1' at index 9, where the write then
    // starts.
    char digits[12];
    int i = sizeof digits - 1;
    digits[i] = '\0';
    do {
        digits[--i] = char('0' + n % 10);
        n /= 10;
    } while (n > 0 && i > 0);
    WriteAll(digits + i);
}

void AtExit() {
    if (!HaveTemporaries()) return;
    RemoveTemporariesNow();
    SayFromHandler("ended in the middle of writing (std::exit); unfinished outputs removed");
    // std::exit is already running here and must not be entered again; _exit also skips the
    // handlers registered earlier.
    _exit(70);
}

extern "C" void OnAbort(int) {
    if (HaveTemporaries()) {
        RemoveTemporariesNow();
        SayFromHandler("aborted; unfinished outputs removed");
    }
    // The default action comes back before the raise, so that the process dies of SIGABRT instead
    // of entering this handler again.
    signal(SIGABRT, SIG_DFL);
    raise(SIGABRT);
}

extern "C" void OnToolSignal(int number) {
    RemoveTemporariesNow();
    WriteAll(gProgram);
    WriteAll(": stopped by signal ");
    WriteNumber(number);
    WriteAll("; unfinished outputs removed\n");
    _exit(128 + number);
}

void SetProgram(const char* program) {
    std::strncpy(gProgram, program, sizeof gProgram - 1);
    gProgram[sizeof gProgram - 1] = '\0';
}

}  // namespace

int NoteTemporary(const char* path) noexcept {
    if (std::strlen(path) >= PATH_MAX) return -1;
    for (int i = 0; i < kSlots; ++i) {
        // Set anew for each slot, because a failed exchange overwrites it with the state found.
        int free = 0;
        if (!gState[i].compare_exchange_strong(free, 1)) continue;
        std::strcpy(gPaths[i], path);
        // Published only after the copy: a handler that interrupts it sees 1 and skips the
        // half-written path.
        gState[i].store(2);
        return i;
    }
    return -1;
}

void ForgetTemporary(int slot) noexcept {
    if (slot >= 0 && slot < kSlots) gState[slot].store(0);
}

bool HaveTemporaries() noexcept {
    for (const auto& state : gState)
        if (state.load() == 2) return true;
    return false;
}

void RemoveTemporariesNow() noexcept {
    for (int i = 0; i < kSlots; ++i)
        if (gState[i].load() == 2) unlink(gPaths[i]);
}

void SayFromHandler(const char* words) noexcept {
    WriteAll(gProgram);
    WriteAll(": ");
    WriteAll(words);
    WriteAll("\n");
}

void RemoveTemporariesAtExit(const char* program) {
    SetProgram(program);
    static bool installed = false;
    // A later call changes only the program name.
    if (installed) return;
    installed = true;
    std::atexit(AtExit);
    struct sigaction action {};
    action.sa_handler = OnAbort;
    sigemptyset(&action.sa_mask);
    sigaction(SIGABRT, &action, nullptr);
}

void StopAtSignals(const char* program) {
    RemoveTemporariesAtExit(program);
    struct sigaction action {};
    action.sa_handler = OnToolSignal;
    sigemptyset(&action.sa_mask);
    for (int number : kStopSignals) {
        struct sigaction old {};
        if (sigaction(number, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
        sigaction(number, &action, nullptr);
    }
}

}  // namespace dorven::files
