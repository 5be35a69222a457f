#include "frontend/web/web_console.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cstring>
#include <utility>

#include "frontend/core/machine_time.hpp"
#include "frontend/web/dom_keys.hpp"
#include "frontend/web/page_bridge.hpp"
#include "frontend/web/page_pointer.hpp"
#include "platform/address_space.hpp"
#include "platform/changed_words.hpp"

namespace dorven::frontend {

namespace {

using platform::Machine;

constexpr double kFrameMs = 1000.0 / 60;
// A frame is due a little before a whole display frame has passed: the
// program is looked at only at its ticks, polls and the ends of waits, so
// waiting for the full period would miss every third or fourth frame.
constexpr double kDrawEveryMs = kFrameMs - 2.5;
// The browser gets its turn at least this often while the program draws.
constexpr double kYieldEveryMs = kFrameMs;
// A pacing wait shorter than this is left to add up: browser timers are
// not finer.
constexpr int64_t kShortestSleepNs = 4'000'000;

}  // namespace

WebConsole::WebConsole(Machine& machine, bool paced, Recorder& recorder, std::optional<KeyScript> script)
    : machine_(machine),
      recorder_(recorder),
      pacer_(paced),
      virtualClock_(machine.clock.kind() == platform::Clock::Kind::Virtual) {
    startMs_ = lastYieldMs_ = page::NowMs();
    if (script) {
        player_.emplace(std::move(*script), runSeconds(machine));
        recorder_.setSink(this);
    }
    if (virtualClock_) pacer_.start(pacedNs(machine));
    machine.mouse.setPresent(true);  // the browser's mouse, or a finger
    running_ = this;
}

WebConsole::~WebConsole() {
    if (running_ == this) running_ = nullptr;
    if (askingForText_) page::NoteTextEntry(false);
}

uint64_t WebConsole::pacedNs(const Machine& machine) const {
    return virtualClock_ ? MachineNs(machine) : machine.busNs();
}

// As the headless runner counts it: the machine's time on the virtual
// clock, the browser's since the start on the real one.
double WebConsole::runSeconds(const Machine& machine) const {
    return RunSeconds(machine, (page::NowMs() - startMs_) / 1e3);
}

bool WebConsole::record(const std::string& name, const platform::Frame*, std::string&) {
    drawFrame(machine_);
    page::NoteSnapshot(name.c_str());
    return true;
}

void WebConsole::present(Machine& machine) { presentIfDue(machine); }

void WebConsole::pollKeys(Machine& machine, platform::Keyboard& keyboard) {
    takeKeys(machine, keyboard);
    yieldIfDue(machine);
    takeKeys(machine, keyboard);
    takePointer(machine, keyboard);
    if (player_ && !scriptEnded_) {
        const size_t before = player_->keysDelivered();
        if (!player_->poll(machine, keyboard, recorder_, runSeconds(machine))) {
            scriptEnded_ = true;  // the visitor's keys go on
            page::NoteScriptEnded();
        }
        if (player_->keysDelivered() != before) setWaiting(false);
    }
}

void WebConsole::takeKeys(Machine&, platform::Keyboard& keyboard) {
    char code[32], key[32];
    page::KeyEventFlags flags{};
    while (page::NextKey(code, sizeof code, key, sizeof key, flags)) {
        platform::Key k;
        if (!MapDomKey({code, key, flags.alt, flags.ctrl, flags.shift, flags.altGraph}, k)) continue;
        keyboard.push(k);  // a full buffer drops it, as the BIOS did
        page::NoteKey(k.character, k.scanCode);
        setWaiting(false);
    }
}

// Whether a tap is a click or the space bar is the program's at this
// moment, not the page's guess of it.
void WebConsole::takePointer(Machine& machine, platform::Keyboard& keyboard) {
    if (machine.mouse.asked() != pointerAsked_) {
        pointerAsked_ = machine.mouse.asked();
        page::NotePointer(pointerAsked_);
    }
    if (pointer_.deliver(machine) && pointerAsked_) {
        pointerActed_ = true;
        setWaiting(false);
    }
    if (pointer_.typeTap(machine, keyboard)) {
        page::NoteKey(' ', 0x39);
        setWaiting(false);
    }
}

void WebConsole::idle(Machine& machine) {
    // The poll gave the program pointer news to look at: it goes on at once
    // (its next poll takes the next event), only paced.
    const bool pointerNews = std::exchange(pointerActed_, false);
    if (virtualClock_) return pointerNews ? yieldIfDue(machine) : idleOnVirtualClock(machine);
    const uint64_t bus = machine.busNs();
    // Finish the stretch drawn before the wait; the wait itself is not owed.
    if (const int64_t owed = pacer_.owedNs(bus); owed > 0) {
        presentIfDue(machine);
        page::Sleep(double(owed) / 1e6);
    }
    pacer_.stop(bus);
    if (pointerNews) {
        yieldIfDue(machine);
        pacer_.start(bus);
        return;
    }
    if (screen_.changed(machine)) drawFrame(machine);
    setWaiting(true);
    page::WaitForKey(kFrameMs);
    lastYieldMs_ = page::NowMs();
    pacer_.start(bus);
}

// An idle poll is a millisecond of machine time however long the browser
// takes over it: it is paced like bus time, and the browser's turns between
// polls change nothing the program sees.
void WebConsole::idleOnVirtualClock(Machine& machine) {
    setWaiting(true);
    const int64_t owed = pacer_.owedNs(pacedNs(machine));
    if (owed < kShortestSleepNs) return yieldIfDue(machine);
    presentIfDue(machine);
    page::Sleep(double(owed) / 1e6);
    lastYieldMs_ = page::NowMs();
}

void WebConsole::tick(Machine& machine) {
    const int64_t owed = pacer_.owedNs(pacedNs(machine));
    if (owed >= kShortestSleepNs) {
        presentIfDue(machine);
        page::Sleep(double(owed) / 1e6);
        lastYieldMs_ = page::NowMs();
        return;
    }
    yieldIfDue(machine);
}

void WebConsole::modeChanged(Machine&, int mode) {
    screen_.invalidate();
    page::NoteMode(mode);
}

void WebConsole::screenChanged(Machine&, const char* name) { page::NoteScreen(name); }

void WebConsole::textEntry(Machine&, bool asking) {
    if (asking == askingForText_) return;
    askingForText_ = asking;
    page::NoteTextEntry(asking);
}

void WebConsole::yieldIfDue(Machine& machine) {
    const double now = page::NowMs();
    if (now - lastYieldMs_ < kYieldEveryMs) return;
    presentIfDue(machine);
    page::Yield();
    lastYieldMs_ = page::NowMs();
}

// The screen's text goes to the page when the program waits for a key:
// a new screen's text and each prompt, not every step of an animation.
void WebConsole::setWaiting(bool waiting) {
    if (waiting == waiting_) return;
    waiting_ = waiting;
    if (waiting && machine_.screenText.serial() != textSerial_) {
        textSerial_ = machine_.screenText.serial();
        page::NoteText(machine_.screenText.text().c_str());
    }
    page::NoteWaiting(waiting);
}

void WebConsole::presentIfDue(Machine& machine) {
    if (page::NowMs() - lastDrawMs_ < kDrawEveryMs) return;
    if (screen_.changed(machine)) drawFrame(machine);
}

void WebConsole::drawFrame(Machine& machine) {
    // The next frame is due a period after this one began, however long
    // this one takes to draw.
    lastDrawMs_ = page::NowMs();
    int w, h;
    platform::FrameConverter::frameSize(machine, w, h);
    const size_t size = size_t(w) * size_t(h);
    pixels_.resize(size);
    // The planes are compared, and only what changed is converted.
    const platform::FrameConverter::Rect changed = converter_.convertChanged(machine, pixels_.data(), w * 4);
    // Only the rectangle that changed goes to the canvas: the browser then
    // redraws (and scales to the page) only that part. Where the converter
    // gave all of it (a new mode, a text screen), the pixels are compared.
    int left = changed.x, top = changed.y, right = changed.x + changed.w, bottom = changed.y + changed.h;
    // The kept copies are made whenever the size is new.
    if (w != shownW_ || h != shownH_) {
        shownPixels_.assign(size, 0);
        rgba_.assign(size, 0);
        left = top = 0;
        right = w;
        bottom = h;
    } else if (changed.w == w && changed.h == h) {
        left = w;
        right = 0;
        top = h;
        bottom = 0;
        for (int y = 0; y < h; ++y) {
            const platform::ChangedWords words = platform::FindChangedWords(pixels_.data() + ptrdiff_t(y) * w,
                                                                            shownPixels_.data() + ptrdiff_t(y) * w, w);
            if (words.empty()) continue;
            left = std::min(left, words.first);
            right = std::max(right, words.end);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    if (right > left && bottom > top) {
        // The rectangle's 0xAARRGGBB words -> the canvas's R, G, B, A bytes,
        // kept for the whole frame, so the rows handed over are whole.
        for (int y = top; y < bottom; ++y) {
            const size_t row = size_t(y) * size_t(w);
            std::memcpy(shownPixels_.data() + row + left, pixels_.data() + row + left, size_t(right - left) * 4);
            for (size_t i = row + size_t(left), end = row + size_t(right); i < end; ++i) {
                const uint32_t p = pixels_[i];
                rgba_[i] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
            }
        }
        page::Blit(reinterpret_cast<const uint8_t*>(rgba_.data() + size_t(top) * size_t(w)), w, h, left, top,
                   right - left, bottom - top);
    }
    shownW_ = w;
    shownH_ = h;
    screen_.shown(machine);
    page::NoteFrame();
}

}  // namespace dorven::frontend

// What the page's script calls in the program (Module._dorven_page_pointer):
// a mouse or touch event on the canvas, with PagePointerEventOf's numbers,
// the place in CSS pixels from the content box's top left and the box's
// size. It only queues: the program sees it at its next key poll. Here, not
// in a file of its own, so that the link keeps it with the console.
extern "C" EMSCRIPTEN_KEEPALIVE void dorven_page_pointer(int kind, double x, double y, double boxWidth,
                                                         double boxHeight, int button, int flags, double wheelDelta,
                                                         int wheelMode) {
    using namespace dorven::frontend;
    WebConsole* console = WebConsole::running();
    if (!console) return;
    if (const std::optional<PagePointerEvent> e =
            PagePointerEventOf(kind, {x, y, boxWidth, boxHeight}, button, flags, wheelDelta, wheelMode))
        console->pointerEvent(*e);
}
