/*
 * Tells whether the screen may differ from the frame last shown, by comparing the machine with the
 * state shown() stored. Call shown() after each frame displayed, or changed() goes on answering
 * true.
 */
#include "frontend/core/screen_watch.hpp"

#include "platform/address_space.hpp"

namespace dorven::frontend {

namespace {

// Until the program sets a mode, the monitor shows the text screen DOS left.
bool ShowsText(const platform::Machine& m) { return m.adapter.mode().text || m.host.onDosScreen(); }

const uint32_t kTextCells = platform::AddressSpace::linear(platform::AddressSpace::kTextSegment, 0);

}  // namespace

bool ScreenWatch::changed(const platform::Machine& machine) const {
    if (stale_) return true;
    const bool text = ShowsText(machine);
    if (text != text_) return true;
    if (text) {
        for (uint32_t i = 0; i < cells_.size(); ++i)
            if (machine.memory.peek(kTextCells + i) != cells_[i]) return true;
        return false;
    }
    // The counter tells of writes, not of differing pixels, so an identical picture can still
    // count as changed.
    return machine.adapter.mode().number != mode_ || machine.adapter.counters().writes != writes_;
}

void ScreenWatch::shown(const platform::Machine& machine) {
    stale_ = false;
    text_ = ShowsText(machine);
    mode_ = machine.adapter.mode().number;
    writes_ = machine.adapter.counters().writes;
    // Cells are copied for text only; a return from graphics is caught by text_ first, so outdated
    // cells are not compared.
    if (text_)
        for (uint32_t i = 0; i < cells_.size(); ++i) cells_[i] = machine.memory.peek(kTextCells + i);
}

}  // namespace dorven::frontend
