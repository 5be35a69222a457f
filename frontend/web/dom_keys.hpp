// Browser key events -> the keys a PC keyboard put in the BIOS buffer, the
// same pairs the window gives: the event's `code` is the key's position, for
// the PC keyboard's rules (frontend/core/pc_keyboard.hpp), and its `key` the
// layout's character, for a key that types one.
#pragma once

#include <string_view>

#include "frontend/core/pc_keyboard.hpp"
#include "platform/keyboard.hpp"

namespace dorven::frontend {

struct DomKeyEvent {
    std::string_view code;  // KeyboardEvent.code: "KeyA", "ArrowUp", "Numpad7", ...
    std::string_view key;   // KeyboardEvent.key: "a", "A", "Enter", "ArrowUp", "Dead", ...
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
    bool altGraph = false;  // AltGr types characters: no Alt, no Ctrl
};

// False when the key gives the program nothing (Shift alone, F11, a
// character code page 437 lacks, ...).
bool MapDomKey(const DomKeyEvent& event, platform::Key& out);

// The PC keyboard's key at the position `code` names, None when it had none.
// The keypad is its digits, as with Num Lock.
KeyPosition PositionOfDomCode(std::string_view code);

// The PC (set 1) scan code of the key at this position, 0 when it had none.
uint8_t PcScanCodeOfDomCode(std::string_view code);

}  // namespace dorven::frontend
