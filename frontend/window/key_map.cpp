#include "frontend/window/key_map.hpp"

#include "codepage/cp437.hpp"

namespace dorven::frontend {

namespace {

using P = KeyPosition;

// With Num Lock off the keypad is the cursor block.
P CursorOfKeypad(P position) {
    switch (position) {
    case P::Keypad0: return P::Insert;
    case P::Keypad1: return P::End;
    case P::Keypad2: return P::Down;
    case P::Keypad3: return P::PageDown;
    case P::Keypad4: return P::Left;
    case P::Keypad5: return P::None;
    case P::Keypad6: return P::Right;
    case P::Keypad7: return P::Home;
    case P::Keypad8: return P::Up;
    case P::Keypad9: return P::PageUp;
    case P::KeypadPeriod: return P::Delete;
    default: return position;
    }
}

}  // namespace

KeyPosition PositionOfScancode(SDL_Scancode sc) {
    // SDL numbers letters alphabetically, digits 1..9, 0 and F1..F12 in a row.
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return LetterKey(sc - SDL_SCANCODE_A);
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_0) return DigitKey(sc - SDL_SCANCODE_1);
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return FunctionKey(sc - SDL_SCANCODE_F1);
    if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_9) return KeypadDigit(1 + (sc - SDL_SCANCODE_KP_1));
    switch (sc) {
    case SDL_SCANCODE_RETURN: return P::Enter;
    case SDL_SCANCODE_ESCAPE: return P::Escape;
    case SDL_SCANCODE_BACKSPACE: return P::Backspace;
    case SDL_SCANCODE_TAB: return P::Tab;
    case SDL_SCANCODE_SPACE: return P::Space;
    case SDL_SCANCODE_MINUS: return P::Minus;
    case SDL_SCANCODE_EQUALS: return P::Equals;
    case SDL_SCANCODE_LEFTBRACKET: return P::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET: return P::RightBracket;
    case SDL_SCANCODE_BACKSLASH: return P::Backslash;
    case SDL_SCANCODE_NONUSHASH: return P::NonUsHash;
    case SDL_SCANCODE_SEMICOLON: return P::Semicolon;
    case SDL_SCANCODE_APOSTROPHE: return P::Apostrophe;
    case SDL_SCANCODE_GRAVE: return P::Grave;
    case SDL_SCANCODE_COMMA: return P::Comma;
    case SDL_SCANCODE_PERIOD: return P::Period;
    case SDL_SCANCODE_SLASH: return P::Slash;
    case SDL_SCANCODE_NONUSBACKSLASH: return P::NonUsBackslash;
    case SDL_SCANCODE_UP: return P::Up;
    case SDL_SCANCODE_DOWN: return P::Down;
    case SDL_SCANCODE_LEFT: return P::Left;
    case SDL_SCANCODE_RIGHT: return P::Right;
    case SDL_SCANCODE_HOME: return P::Home;
    case SDL_SCANCODE_END: return P::End;
    case SDL_SCANCODE_PAGEUP: return P::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return P::PageDown;
    case SDL_SCANCODE_INSERT: return P::Insert;
    case SDL_SCANCODE_DELETE: return P::Delete;
    case SDL_SCANCODE_KP_0: return P::Keypad0;
    case SDL_SCANCODE_KP_PERIOD: return P::KeypadPeriod;
    case SDL_SCANCODE_KP_DIVIDE: return P::KeypadDivide;
    case SDL_SCANCODE_KP_MULTIPLY: return P::KeypadMultiply;
    case SDL_SCANCODE_KP_MINUS: return P::KeypadMinus;
    case SDL_SCANCODE_KP_PLUS: return P::KeypadPlus;
    case SDL_SCANCODE_KP_ENTER: return P::KeypadEnter;
    default: return P::None;
    }
}

// AltGr (the Mode modifier) types characters; it is no Alt.
KeyModifiers ModifiersOfSdl(uint16_t mod) {
    return {(mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0, (mod & KMOD_MODE) != 0};
}

uint8_t ShiftFlagsOfSdl(uint16_t mod) { return ShiftFlagsOf(ModifiersOfSdl(mod)); }

MappedKey MapKeyDown(SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod) {
    const KeyModifiers modifiers = ModifiersOfSdl(mod);
    const bool alt = modifiers.alt && !modifiers.altGr;
    const bool ctrl = modifiers.ctrl && !modifiers.altGr;

    // The front end's own keys.
    if (scancode == SDL_SCANCODE_F12) return {modifiers.shift ? KeyAction::ToggleRecording : KeyAction::Screenshot, {}};
    if (scancode == SDL_SCANCODE_F11)
        return {ctrl              ? KeyAction::ToggleStrictScaling
                : modifiers.shift ? KeyAction::ToggleAspect
                                  : KeyAction::CycleSpeed,
                {}};
    if (scancode == SDL_SCANCODE_PAUSE) return {KeyAction::Pause, {}};
    const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
    if (enter && alt) return {KeyAction::ToggleFullscreen, {}};

    KeyPosition position = PositionOfScancode(scancode);
    if (!(mod & KMOD_NUM)) position = CursorOfKeypad(position);
    // A key the PC keyboard did not have gives the program nothing here.
    if (position == P::None) return {};
    // The layout's letter, for Ctrl with a letter key.
    const char layoutLetter = (sym >= 'a' && sym <= 'z') ? char(sym) : 0;
    const PcKeyWord word = PcKeyWordOf(position, modifiers, layoutLetter);
    switch (word.result) {
    case PcKeyResult::Word: return {KeyAction::Push, word.key};
    case PcKeyResult::Typed: return {KeyAction::Text, word.key};
    case PcKeyResult::Nothing: break;
    }
    return {};
}

std::string TextToCp437(const char* utf8) { return utf8 ? codepage::Utf8ToCp437(utf8) : std::string(); }

}  // namespace dorven::frontend
