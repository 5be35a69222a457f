// Browser key events -> the keys a PC keyboard put in the BIOS buffer, the
// same pairs the window gives: the event's `key` (the layout's character)
// gives the character, its `code` (the key's position) the scan code; cursor
// and function keys and Alt with a letter or digit are NUL plus the scan
// code, Ctrl with a letter its control character.
#pragma once

#include <string_view>

#include "platform/keyboard.hpp"

namespace dorven::frontend {

struct DomKeyEvent {
    std::string_view code;   // KeyboardEvent.code: "KeyA", "ArrowUp", "Numpad7", ...
    std::string_view key;    // KeyboardEvent.key: "a", "A", "Enter", "ArrowUp", "Dead", ...
    bool alt = false;
    bool ctrl = false;
    bool shift = false;
    bool altGraph = false;   // AltGr types characters: no Alt, no Ctrl
};

// False when the key gives the program nothing (Shift alone, F11, a
// character code page 437 lacks, ...).
bool MapDomKey(const DomKeyEvent& event, platform::Key& out);

// The PC (set 1) scan code of the key at this position, 0 when it had none.
uint8_t PcScanCodeOfDomCode(std::string_view code);

}  // namespace dorven::frontend
