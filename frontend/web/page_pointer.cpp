#include "frontend/web/page_pointer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dorven::frontend {

namespace {

using platform::MouseButton;
using Kind = PagePointerEvent::Kind;

// The pixel `at` CSS pixels along a box of `box` falls in, of `pixels`;
// anything before the box is the first, anything past it the last.
int Scaled(double at, double box, int pixels) {
    if (!(box > 0) || !(at > 0)) return 0;
    const double f = at / box;
    if (!(f < 1)) return pixels - 1;
    return std::min(pixels - 1, int(f * pixels));
}

std::optional<MouseButton> ButtonOf(const PagePointerEvent& e) {
    if (e.touch) return MouseButton::Left;
    switch (e.button) {
    case 0: return MouseButton::Left;
    case 1: return MouseButton::Middle;
    case 2: return MouseButton::Right;
    default: return std::nullopt;  // back, forward: the browser's
    }
}

}  // namespace

std::optional<ModePixel> PixelUnder(const PagePoint& p, int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    // Written so that NaN is outside too.
    if (!(p.x >= 0 && p.x < p.boxWidth && p.y >= 0 && p.y < p.boxHeight)) return std::nullopt;
    return ModePixel{Scaled(p.x, p.boxWidth, width), Scaled(p.y, p.boxHeight, height)};
}

ModePixel NearestPixel(const PagePoint& p, int width, int height) {
    return {Scaled(p.x, p.boxWidth, std::max(1, width)), Scaled(p.y, p.boxHeight, std::max(1, height))};
}

double WheelNotches(double delta, int deltaMode) {
    double notches = 0;
    switch (deltaMode) {
    case 0: notches = delta / 100; break;
    case 1: notches = delta / 3; break;
    case 2: notches = delta; break;
    default: return 0;
    }
    if (!std::isfinite(notches)) return 0;
    return std::clamp(notches, -1000.0, 1000.0);
}

std::optional<PagePointerEvent> PagePointerEventOf(int kind, const PagePoint& at, int button, int flags,
                                                   double wheelDelta, int wheelMode) {
    if (kind < int(Kind::Down) || kind > int(Kind::Wheel)) return std::nullopt;
    PagePointerEvent e;
    e.kind = Kind(kind);
    e.at = at;
    e.button = button;
    e.touch = flags & 1;
    // The left Shift's bit, as a key script's shift+ sets it.
    e.shifts = uint8_t(((flags & 2) ? 0x02 : 0) | ((flags & 4) ? 0x04 : 0) | ((flags & 8) ? 0x08 : 0));
    if (e.kind == Kind::Wheel) e.notches = WheelNotches(wheelDelta, wheelMode);
    return e;
}

bool PagePointer::anyHeld() const {
    for (int b = 0; b < platform::Mouse::kButtons; ++b)
        if (queue_.held(MouseButton(b))) return true;
    return false;
}

void PagePointer::push(const PagePointerEvent& e, int width, int height) {
    const std::optional<MouseButton> button = ButtonOf(e);
    std::optional<ModePixel> at = PixelUnder(e.at, width, height);
    switch (e.kind) {
    case Kind::Down:
        if (e.touch) tapping_ = at.has_value();
        if (!button || !at) return;
        queue_.press(*button, at->x, at->y, e.shifts);
        break;
    case Kind::Move:
        if (!at && anyHeld()) at = NearestPixel(e.at, width, height);
        if (!at) return;  // the pointer is off the screen: the program hears nothing
        queue_.move(at->x, at->y);
        break;
    case Kind::Up:
        if (e.touch && std::exchange(tapping_, false)) taps_ = std::min(taps_ + 1, kMostTaps);
        if (!button) return;
        at = NearestPixel(e.at, width, height);
        queue_.release(*button, at->x, at->y, e.shifts);
        break;
    case Kind::Cancel:
        // The browser took the touch for a scroll: it ends where it was.
        tapping_ = false;
        if (button) queue_.release(*button, last_.x, last_.y, e.shifts);
        return;
    case Kind::Wheel: {
        if ((notches_ < 0) != (e.notches < 0)) notches_ = 0;  // a turn back starts afresh
        notches_ += e.notches;
        const int steps = int(std::trunc(notches_));
        notches_ -= steps;
        queue_.turnWheel(steps, e.shifts);
        return;
    }
    }
    last_ = *at;
}

bool PagePointer::deliver(platform::Machine& machine) {
    if (queue_.empty()) return false;
    queue_.deliver(machine);
    return true;
}

bool PagePointer::typeTap(platform::Machine& machine, platform::Keyboard& keyboard) {
    if (taps_ == 0) return false;
    if (machine.mouse.asked()) {
        taps_ = 0;  // they were clicks
        return false;
    }
    --taps_;
    keyboard.push({' ', 0x39, 0});  // a full buffer drops it, as the BIOS did
    return true;
}

}  // namespace dorven::frontend
