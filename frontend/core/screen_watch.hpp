// Whether the screen may look different from the frame last shown, cheaply
// enough to ask at every tick: in a graphics mode any CPU write to video
// memory counts as a change; the text screen's 4000 bytes of cells are
// compared, since the host writes them without the adapter.
#pragma once

#include <array>
#include <cstdint>

#include "platform/machine.hpp"

namespace dorven::frontend {

class ScreenWatch {
public:
    bool changed(const platform::Machine& machine) const;
    // The frame just shown is what the machine shows now.
    void shown(const platform::Machine& machine);
    // Something outside the machine (a resize, an overlay) wants a new frame.
    void invalidate() { stale_ = true; }
    // Asked for by invalidate() since the last frame: the whole window is to
    // be drawn, not only what the machine changed.
    bool stale() const { return stale_; }

private:
    bool stale_ = true;
    int mode_ = -1;
    bool text_ = false;
    uint64_t writes_ = 0;
    std::array<uint8_t, 4000> cells_{};
};

}  // namespace dorven::frontend
