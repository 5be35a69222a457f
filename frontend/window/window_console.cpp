// The window as the program's console: frames while it draws and waits,
// pacing against the wall clock, events, the Pause key and the last page.
#include "frontend/window/window_console.hpp"

#include <algorithm>
#include <thread>

#include "frontend/window/interrupt.hpp"
#include "frontend/window/window_timing.hpp"
#include "platform/host_error.hpp"

namespace dorven::frontend {

using platform::Machine;
using namespace window_timing;

void WindowConsole::present(Machine& machine) {
    ThrowIfInterrupted();
    presentIfDue(machine);
}

void WindowConsole::pollKeys(Machine& machine, platform::Keyboard&) {
    ThrowIfInterrupted();
    // A program may poll in a tight loop: the event queue is asked at most
    // every millisecond or so.
    if (NowNs() - lastPumpNs_ >= kMs) pumpEvents(machine);
    pointer_.deliver(machine);
    presentIfDue(machine);
}

void WindowConsole::idle(Machine& machine) {
    ThrowIfInterrupted();
    const uint64_t bus = machine.busNs();
    // Finish the stretch drawn before the wait; the wait itself is not owed.
    pacer_.pause(bus);
    presentIfDue(machine);
    const int64_t now = NowNs();
    int64_t wait = nextFrameNs_ - now;
    if (wait <= 0) wait = framePeriodNs_;
    if (message_.untilNs()) wait = std::min(wait, std::max<int64_t>(kMs, message_.untilNs() - now));
    waitForEvents(machine, wait);
    ThrowIfInterrupted();
    presentIfDue(machine);
    pacer_.start(bus);
}

void WindowConsole::tick(Machine& machine) {
    ThrowIfInterrupted();
    for (;;) {
        const int64_t owed = pacer_.owedNs(machine.busNs());
        if (owed <= 0) break;
        // A frame due while the program waits is shown when it is due, not
        // at the next tick after it: the display's clock, not the bus's.
        const int64_t untilFrame = nextFrameNs_ - NowNs();
        const bool frameFirst = untilFrame < owed && screen_.changed(machine);
        if (owed <= kPaceChunkNs && !frameFirst) {
            pacer_.pace(machine.busNs());
            break;
        }
        if (frameFirst) {
            sleepPresenting(machine, untilFrame);
        } else {
            // Far ahead (a slow bus of the user's own): wait in pieces, so
            // the window stays alive.
            waitForEvents(machine, kPaceChunkNs);
            ThrowIfInterrupted();
            presentIfDue(machine);
        }
    }
    if (NowNs() - lastPumpNs_ >= kPumpEveryNs) pumpEvents(machine);
    presentIfDue(machine);
}

void WindowConsole::sleepPresenting(Machine& machine, int64_t ns) {
    if (ns > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(std::min(ns, kPaceChunkNs)));
    ThrowIfInterrupted();
    if (NowNs() - lastPumpNs_ >= kPumpEveryNs) pumpEvents(machine);
    presentIfDue(machine);
}

void WindowConsole::modeChanged(Machine& machine, int mode) {
    mode_ = mode;
    fitToFrame(machine);
    screen_.invalidate();
    updateTitle();
}

void WindowConsole::pumpEvents(Machine& machine) {
    lastPumpNs_ = NowNs();
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(machine, event);
}

void WindowConsole::waitForEvents(Machine& machine, int64_t ns) {
    const int ms = int(std::clamp<int64_t>((ns + kMs - 1) / kMs, 1, 1000));
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, ms)) {
        handleEvent(machine, event);
        pumpEvents(machine);
    }
}

void WindowConsole::handleEvent(Machine& machine, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: closed_ = true; throw platform::ProgramExit{0};
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            closed_ = true;
            throw platform::ProgramExit{0};
        }
        // A button held as the focus goes may never come up here.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pointer_.releaseAll(0);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && settings_.pauseOnFocusLoss && !paused_ && !holding_)
            pauseUntilKey(machine, true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && pausedForFocus_) paused_ = false;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_MOVED)
            noteWindowedGeometry();
        screen_.invalidate();  // resized, shown, exposed: draw again
        break;
    case SDL_RENDER_DEVICE_RESET:
        dropTextures();
        screen_.invalidate();
        break;
    case SDL_RENDER_TARGETS_RESET: screen_.invalidate(); break;
    case SDL_KEYDOWN: handleKeyDown(machine, event.key); break;
    case SDL_TEXTINPUT: handleText(machine, event.text.text); break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: handlePointer(machine, event); break;
    default: break;
    }
}

int WindowConsole::holdUntilKeyOrClose(Machine& machine) {
    if (closed_) return 0;
    holding_ = true;
    screen_.invalidate();
    updateTitle();
    try {
        while (holding_) {
            ThrowIfInterrupted();
            presentIfDue(machine);
            waitForEvents(machine, framePeriodNs_);
        }
    } catch (const platform::ProgramExit& exit) {
        holding_ = false;  // the window was closed (0) or Ctrl+C (130)
        return exit.code;
    }
    return 0;
}

// The PC's pause key: the program stops until the next key, which is not
// passed on.
void WindowConsole::pauseUntilKey(Machine& machine, bool untilFocus) {
    if (paused_) return;
    const uint64_t bus = machine.busNs();
    pacer_.pause(bus);
    paused_ = true;
    pausedForFocus_ = untilFocus;
    showMessage("paused: a key goes on");
    try {
        while (paused_) {
            ThrowIfInterrupted();
            waitForEvents(machine, framePeriodNs_);
            presentIfDue(machine);
        }
    } catch (...) {
        paused_ = false;
        pausedForFocus_ = false;
        throw;
    }
    pausedForFocus_ = false;
    message_.show("", NowNs(), 0);  // the pause's note goes with it
    screen_.invalidate();
    updateTitle();
    pacer_.start(bus);
}

}  // namespace dorven::frontend
