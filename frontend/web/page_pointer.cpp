#include "frontend/web/page_pointer.hpp"

#include <algorithm>
#include <cmath>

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

int BitOf(MouseButton b) { return 1 << int(b); }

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

void PagePointer::push(const PagePointerEvent& e) {
    const std::optional<MouseButton> button = ButtonOf(e);
    const bool full = queue_.size() >= kMostWaiting;
    switch (e.kind) {
    case Kind::Move:
        // Of a hover only the last place matters; of a stroke each, until
        // the queue is full.
        if (!queue_.empty() && queue_.back().kind == Kind::Move && (heldAtBack_ == 0 || full)) {
            queue_.back() = e;
            return;
        }
        if (full) return;
        break;
    case Kind::Down:
        if (!button || full) return;
        heldAtBack_ |= BitOf(*button);
        break;
    case Kind::Up:
    case Kind::Cancel:
        // A release whose press never came (pressed beside the canvas, or
        // dropped) is nobody's.
        if (!button || !(heldAtBack_ & BitOf(*button))) return;
        heldAtBack_ &= ~BitOf(*button);
        break;
    case Kind::Wheel:
        if (!queue_.empty() && queue_.back().kind == Kind::Wheel) {
            queue_.back().notches = std::clamp(queue_.back().notches + e.notches, -1000.0, 1000.0);
            return;
        }
        if (full) return;
        break;
    default: return;
    }
    queue_.push_back(e);
}

PagePointer::Outcome PagePointer::act(platform::Machine& machine, platform::Keyboard& keyboard) {
    const bool asked = machine.mouse.asked();
    while (!queue_.empty()) {
        const PagePointerEvent e = queue_.front();
        queue_.pop_front();
        if (asked) {
            if (actOnMouse(machine, e)) return Outcome::Pointer;
        } else if (actAsTap(e)) {
            keyboard.push({' ', 0x39, 0});  // a full buffer drops it, as the BIOS did
            return Outcome::Space;
        }
    }
    return Outcome::Nothing;
}

bool PagePointer::actOnMouse(platform::Machine& machine, const PagePointerEvent& e) {
    platform::Mouse& mouse = machine.mouse;
    const int width = mouse.width(), height = mouse.height();
    const std::optional<MouseButton> button = ButtonOf(e);
    const platform::MouseState now = mouse.state();
    switch (e.kind) {
    case Kind::Down: {
        // A press beside the picture is not on the screen.
        const std::optional<ModePixel> p = PixelUnder(e.at, width, height);
        if (!button || !p || now.held(*button)) return false;
        machine.setShiftFlags(e.shifts);
        mouse.moveTo(p->x, p->y);
        mouse.press(*button);
        return true;
    }
    case Kind::Move: {
        // Held, the pointer stays at the edge; free, it leaves the screen
        // and the program hears nothing of it.
        std::optional<ModePixel> p = PixelUnder(e.at, width, height);
        if (!p && now.buttons != 0) p = NearestPixel(e.at, width, height);
        if (!p || (p->x == now.x && p->y == now.y)) return false;
        mouse.moveTo(p->x, p->y);
        return true;
    }
    case Kind::Up:
    case Kind::Cancel: {
        if (!button || !now.held(*button)) return false;
        machine.setShiftFlags(e.shifts);
        // A cancelled touch was taken by the browser: it ends where it was.
        if (e.kind == Kind::Up) {
            const ModePixel p = NearestPixel(e.at, width, height);
            mouse.moveTo(p.x, p.y);
        }
        mouse.release(*button);
        return true;
    }
    case Kind::Wheel: {
        if ((notches_ < 0) != (e.notches < 0)) notches_ = 0;  // a turn back starts afresh
        notches_ += e.notches;
        const int steps = int(std::trunc(notches_));
        notches_ -= steps;
        if (steps == 0) return false;
        mouse.turnWheel(steps);
        return true;
    }
    }
    return false;
}

// A tap: a finger (or a pen) down on the picture and up again without the
// browser taking it for a scroll.
bool PagePointer::actAsTap(const PagePointerEvent& e) {
    if (!e.touch) return false;
    switch (e.kind) {
    case Kind::Down: tapping_ = PixelUnder(e.at, 1, 1).has_value(); return false;
    case Kind::Up: {
        const bool tap = tapping_;
        tapping_ = false;
        return tap;
    }
    case Kind::Cancel: tapping_ = false; return false;
    default: return false;
    }
}

}  // namespace dorven::frontend
