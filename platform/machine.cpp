// The machine's wiring: the BIOS fonts go into memory at power-on, and the
// adapter's tick reaches the front end so it can pace and present.
#include "platform/machine.hpp"

namespace dorven::platform {

Machine::Machine() {
    bios.install();
    // A program's INT 10h mode set is the host's mode set, as on the PC the
    // BASIC run time's idea of the screen had to follow the BIOS.
    bios.setModeSetter([this](int mode) { host.SetScreenMode(mode); });
    attach(nullptr);
}

void Machine::attach(Console* console) {
    console_ = console;
    adapter.setTickHook([this] {
        if (console_) console_->tick(*this);
    });
}

}  // namespace dorven::platform
