// The PC keyboard's rules: what the BIOS put in its buffer for the key at a
// position of the keyboard with the modifiers held. A front end maps its own
// key codes (SDL's, the browser's) to positions; the rules are these, once.
#pragma once

#include <cstdint>

#include "platform/keyboard.hpp"

namespace dorven::frontend {

// The keys of a PC keyboard by where they sit, not by what the layout prints
// on them.
enum class KeyPosition : uint8_t {
    None,  // a key the PC keyboard did not have
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Digit0,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Escape,
    Backspace,
    Tab,
    Enter,
    Space,
    Minus,
    Equals,
    LeftBracket,
    RightBracket,
    Backslash,
    NonUsHash,  // the ISO key beside Enter: the backslash's scan code, no Ctrl code
    Semicolon,
    Apostrophe,
    Grave,
    Comma,
    Period,
    Slash,
    NonUsBackslash,  // the ISO key beside the left Shift
    Up,
    Down,
    Left,
    Right,
    Home,
    End,
    PageUp,
    PageDown,
    Insert,
    Delete,
    Keypad0,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod,
    KeypadDivide,
    KeypadMultiply,
    KeypadMinus,
    KeypadPlus,
    KeypadEnter,
};

// 0 is A, 25 is Z.
constexpr KeyPosition LetterKey(int n) { return KeyPosition(int(KeyPosition::A) + n); }
// In keyboard order: 0 is the key 1, 9 the key 0.
constexpr KeyPosition DigitKey(int n) { return KeyPosition(int(KeyPosition::Digit1) + n); }
// 0 is F1, 11 is F12.
constexpr KeyPosition FunctionKey(int n) { return KeyPosition(int(KeyPosition::F1) + n); }
// The keypad's digit `digit` (0 to 9), as Num Lock types it.
constexpr KeyPosition KeypadDigit(int digit) { return KeyPosition(int(KeyPosition::Keypad0) + digit); }

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool altGr = false;  // AltGr types characters: with it, Alt and Ctrl do not count
};

enum class PcKeyResult {
    Nothing,  // the BIOS put nothing in the buffer (Alt+arrow, Ctrl+comma, ...)
    Word,     // `key` is the word the BIOS put there
    Typed,    // the character the layout types, with `key.scanCode`: the front end knows the character
};

struct PcKeyWord {
    PcKeyResult result = PcKeyResult::Nothing;
    platform::Key key;  // character 0 for Typed
    bool operator==(const PcKeyWord&) const = default;
};

// The BIOS shift flags (0040:0017) of the modifiers held: Shift as the left
// Shift (02h), Ctrl (04h), Alt (08h); with AltGr neither Ctrl nor Alt.
uint8_t ShiftFlagsOf(KeyModifiers modifiers);

// The word for the key at `position`, with the modifiers' shift flags in
// `key.shifts` (for a Typed key too). `layoutLetter` ('a' to 'z') is the
// letter the user's layout puts at a letter key, which Ctrl turns into its
// control character; 0: the position's own letter.
PcKeyWord PcKeyWordOf(KeyPosition position, KeyModifiers modifiers, char layoutLetter = 0);

// The PC (set 1) scan code of the key at this position, 0 for None.
uint8_t PcScanCode(KeyPosition position);

}  // namespace dorven::frontend
