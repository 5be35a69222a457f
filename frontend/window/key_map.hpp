// SDL key events -> the keys a PC keyboard put in the BIOS buffer.
//
// SDL's scan code is the key's position; the PC keyboard's rules
// (frontend/core/pc_keyboard.hpp) decide the word. A key that types a
// character (letters, digits, punctuation, space) waits for its
// SDL_TEXTINPUT, so the user's keyboard layout decides the character; the
// key's position gives the scan code, as it did on the PC. The window's own
// keys (F11, F12, Pause, Alt+Enter) are taken here first.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "frontend/core/pc_keyboard.hpp"
#include "platform/keyboard.hpp"

namespace dorven::frontend {

enum class KeyAction {
    Ignore,               // no key for the program (Shift alone, F11, ...)
    Push,                 // `key` goes into the buffer now
    Text,                 // the SDL_TEXTINPUT that follows brings the character; `key.scanCode` is its scan code
    ToggleFullscreen,     // Alt+Enter: the front end's
    Screenshot,           // F12: the front end's
    Pause,                // Pause: the front end's
    ToggleRecording,      // Shift+F12: start or stop dorven-NNN.gif
    CycleSpeed,           // F11: period, clone, max
    ToggleAspect,         // Shift+F11: 4:3 or square pixels
    ToggleStrictScaling,  // Ctrl+F11: whole-number enlargement only
};

struct MappedKey {
    KeyAction action = KeyAction::Ignore;
    platform::Key key;
    bool operator==(const MappedKey&) const = default;
};

// SDL's modifier state as the PC keyboard's modifiers, and as the BIOS
// shift flags (for the pointer's presses).
KeyModifiers ModifiersOfSdl(uint16_t mod);
uint8_t ShiftFlagsOfSdl(uint16_t mod);

MappedKey MapKeyDown(SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod);

// The PC keyboard's key at this position, None when it had none. The keypad
// is its digits, as with Num Lock.
KeyPosition PositionOfScancode(SDL_Scancode scancode);

// UTF-8 text as code page 437 bytes; characters the code page lacks are
// left out, and so are control characters.
std::string TextToCp437(const char* utf8);

}  // namespace dorven::frontend
