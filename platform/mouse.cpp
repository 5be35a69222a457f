// The mouse driver's state: what the front end did to the pointer, kept
// until the program asks for it.
#include "platform/mouse.hpp"

#include <algorithm>

namespace dorven::platform {

void Mouse::setLimits(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    state_ = {width_ / 2, height_ / 2, 0};
    presses_ = {};
    releases_ = {};
    motionX_ = motionY_ = 0;
    wheel_ = 0;
    news_ = false;
}

void Mouse::moveTo(int x, int y) {
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Bounded so that a hostile stream of moves cannot overflow the counters.
    motionX_ = std::clamp(motionX_ + (x - state_.x), -32768, 32767);
    motionY_ = std::clamp(motionY_ + (y - state_.y), -32768, 32767);
    news_ = news_ || x != state_.x || y != state_.y;
    state_.x = x;
    state_.y = y;
}

void Mouse::press(MouseButton button) { setButton(button, true); }

void Mouse::release(MouseButton button) { setButton(button, false); }

// A button that changes is counted, with the place, among its presses or
// its releases; one already so is no change.
void Mouse::setButton(MouseButton button, bool down) {
    const int bit = 1 << int(button);
    if (bool(state_.buttons & bit) == down) return;
    state_.buttons ^= bit;
    news_ = true;
    MouseClicks& c = (down ? presses_ : releases_)[size_t(button)];
    c.count = std::min(c.count + 1, 32767);
    c.x = state_.x;
    c.y = state_.y;
}

void Mouse::turnWheel(int steps) {
    wheel_ = std::clamp(wheel_ + steps, -32768, 32767);
    news_ = news_ || steps != 0;
}

bool Mouse::reset() {
    asked_ = true;
    return present_;
}

MouseClicks Mouse::takePresses(MouseButton button) {
    MouseClicks& p = presses_[size_t(button)];
    const MouseClicks taken = p;
    p.count = 0;
    return taken;
}

MouseClicks Mouse::takeReleases(MouseButton button) {
    MouseClicks& r = releases_[size_t(button)];
    const MouseClicks taken = r;
    r.count = 0;
    return taken;
}

void Mouse::takeMotion(int& dx, int& dy) {
    dx = motionX_;
    dy = motionY_;
    motionX_ = motionY_ = 0;
}

int Mouse::takeWheel() {
    const int steps = wheel_;
    wheel_ = 0;
    return steps;
}

bool Mouse::takeNews() {
    const bool news = news_;
    news_ = false;
    return news;
}

}  // namespace dorven::platform
