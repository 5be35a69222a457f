// The stand-in machine: memory, adapter, BIOS and host run time, wired to a
// front end through the Console interface.
#pragma once

#include <cstdint>

#include "platform/adapter.hpp"
#include "platform/address_space.hpp"
#include "platform/bios.hpp"
#include "platform/clock.hpp"
#include "platform/console.hpp"
#include "platform/host.hpp"
#include "platform/keyboard.hpp"
#include "platform/mouse.hpp"
#include "platform/screen_text.hpp"

namespace dorven::platform {

class Machine {
public:
    Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    Adapter adapter;
    AddressSpace memory{adapter};
    Bios bios{memory};
    Keyboard keyboard;
    Mouse mouse;
    Clock clock;
    BusCosts costs = BusCosts::period();
    Host host{*this};
    // The strings on the screen and their places (screen_text.hpp).
    ScreenText screenText;

    // Bus time so far, by the configured costs.
    uint64_t busNs() const {
        return costs.of(adapter.counters().reads, adapter.counters().writes, adapter.registerWrites());
    }
    double timeOfDay() const { return clock.now(busNs()); }

    // The BIOS shift flags (0040:0017): bits 0 and 1 the Shift keys, 2 Ctrl,
    // 3 Alt. Reading a key sets them as they were when it was typed; a front
    // end sets them with a pointer event.
    static constexpr uint32_t kShiftFlagsAddress = 0x417;
    static constexpr uint8_t kShiftBits = 0x03;
    uint8_t shiftFlags() const { return memory.peek(kShiftFlagsAddress); }
    void setShiftFlags(uint8_t flags) {
        memory.poke(kShiftFlagsAddress, uint8_t((memory.peek(kShiftFlagsAddress) & 0xF0) | (flags & 0x0F)));
    }

    // nullptr runs without a front end (tests): polls find no keys.
    void attach(Console* console);
    Console* console() const { return console_; }

private:
    Console* console_ = nullptr;
};

}  // namespace dorven::platform
