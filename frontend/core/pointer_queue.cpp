#include "frontend/core/pointer_queue.hpp"

#include <algorithm>

namespace dorven::frontend {

using platform::MouseButton;

void PointerQueue::move(int x, int y) {
    lastX_ = x;
    lastY_ = y;
    // Moves in a row are one: only where the pointer ends up counts.
    if (!entries_.empty() && entries_.back().kind == Entry::Kind::Move) {
        entries_.back().x = x;
        entries_.back().y = y;
        return;
    }
    if (entries_.size() >= kCapacity) return;
    entries_.push_back({Entry::Kind::Move, x, y});
}

void PointerQueue::press(MouseButton button, int x, int y, uint8_t shifts) {
    lastX_ = x;
    lastY_ = y;
    const int bit = 1 << int(button);
    if ((held_ & bit) || entries_.size() >= kCapacity) return;
    held_ |= bit;
    entries_.push_back({Entry::Kind::Press, x, y, button, 0, shifts});
}

// Never refused: there is one for each kept press, so at most a release a
// button past the capacity.
void PointerQueue::release(MouseButton button, int x, int y, uint8_t shifts) {
    lastX_ = x;
    lastY_ = y;
    const int bit = 1 << int(button);
    if (!(held_ & bit)) return;
    held_ &= ~bit;
    entries_.push_back({Entry::Kind::Release, x, y, button, 0, shifts});
}

void PointerQueue::releaseAll(uint8_t shifts) {
    for (int b = 0; b < platform::Mouse::kButtons; ++b) release(MouseButton(b), lastX_, lastY_, shifts);
}

void PointerQueue::turnWheel(int steps, uint8_t shifts) {
    if (steps == 0) return;
    if (!entries_.empty() && entries_.back().kind == Entry::Kind::Wheel && entries_.back().shifts == shifts) {
        entries_.back().wheel = std::clamp(entries_.back().wheel + steps, -32768, 32767);
        return;
    }
    if (entries_.size() >= kCapacity) return;
    entries_.push_back({Entry::Kind::Wheel, 0, 0, MouseButton::Left, std::clamp(steps, -32768, 32767), shifts});
}

void PointerQueue::deliver(platform::Machine& machine) {
    while (!entries_.empty()) {
        const Entry e = entries_.front();
        entries_.pop_front();
        ApplyPointerAction(machine, e);
        // The next change of a button at the next poll.
        if (e.kind == Entry::Kind::Press || e.kind == Entry::Kind::Release) return;
    }
}

}  // namespace dorven::frontend
