#include "frontend/web/dom_keys.hpp"

#include <cstdint>

#include "codepage/cp437.hpp"

namespace dorven::frontend {

namespace {

using P = KeyPosition;
using platform::Key;

struct CodePosition {
    std::string_view code;
    P position;
};

constexpr CodePosition kPositions[] = {
    {"Escape", P::Escape},
    {"Minus", P::Minus},
    {"Equal", P::Equals},
    {"Backspace", P::Backspace},
    {"Tab", P::Tab},
    {"BracketLeft", P::LeftBracket},
    {"BracketRight", P::RightBracket},
    {"Enter", P::Enter},
    {"Semicolon", P::Semicolon},
    {"Quote", P::Apostrophe},
    {"Backquote", P::Grave},
    {"Backslash", P::Backslash},
    {"Comma", P::Comma},
    {"Period", P::Period},
    {"Slash", P::Slash},
    {"Space", P::Space},
    {"IntlBackslash", P::NonUsBackslash},
    {"Home", P::Home},
    {"ArrowUp", P::Up},
    {"PageUp", P::PageUp},
    {"ArrowLeft", P::Left},
    {"ArrowRight", P::Right},
    {"End", P::End},
    {"ArrowDown", P::Down},
    {"PageDown", P::PageDown},
    {"Insert", P::Insert},
    {"Delete", P::Delete},
    {"NumpadDecimal", P::KeypadPeriod},
    {"NumpadEnter", P::KeypadEnter},
    {"NumpadDivide", P::KeypadDivide},
    {"NumpadMultiply", P::KeypadMultiply},
    {"NumpadSubtract", P::KeypadMinus},
    {"NumpadAdd", P::KeypadPlus},
};

// "F1".."F12" -> 0..11; -1 otherwise.
int FunctionKeyOf(std::string_view code) {
    if (code.size() < 2 || code.size() > 3 || code[0] != 'F') return -1;
    int n = 0;
    for (char c : code.substr(1)) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return (n >= 1 && n <= 12) ? n - 1 : -1;
}

// With Num Lock off the keypad is the cursor block: the browser's `key`
// says which it is.
P CursorOfKey(std::string_view key) {
    if (key == "ArrowUp") return P::Up;
    if (key == "ArrowDown") return P::Down;
    if (key == "ArrowLeft") return P::Left;
    if (key == "ArrowRight") return P::Right;
    if (key == "Home") return P::Home;
    if (key == "End") return P::End;
    if (key == "PageUp") return P::PageUp;
    if (key == "PageDown") return P::PageDown;
    if (key == "Insert") return P::Insert;
    if (key == "Delete") return P::Delete;
    return P::None;
}

// A key of the cursor block whose `key` is no cursor key types what it says,
// as the keypad's key with the same scan code does with Num Lock.
P KeypadOfCursor(P position) {
    switch (position) {
    case P::Insert: return P::Keypad0;
    case P::End: return P::Keypad1;
    case P::Down: return P::Keypad2;
    case P::PageDown: return P::Keypad3;
    case P::Left: return P::Keypad4;
    case P::Right: return P::Keypad6;
    case P::Home: return P::Keypad7;
    case P::Up: return P::Keypad8;
    case P::PageUp: return P::Keypad9;
    case P::Delete: return P::KeypadPeriod;
    default: return position;
    }
}

// The one character of a UTF-8 `key`, -1 when it is a name ("Enter") or empty.
int32_t SingleCodePoint(std::string_view s) {
    if (s.empty()) return -1;
    const auto b = [&](size_t i) { return uint32_t(uint8_t(s[i])); };
    size_t n;
    uint32_t cp;
    if (b(0) < 0x80) {
        n = 1;
        cp = b(0);
    } else if ((b(0) & 0xE0) == 0xC0) {
        n = 2;
        cp = b(0) & 0x1F;
    } else if ((b(0) & 0xF0) == 0xE0) {
        n = 3;
        cp = b(0) & 0x0F;
    } else if ((b(0) & 0xF8) == 0xF0) {
        n = 4;
        cp = b(0) & 0x07;
    } else
        return -1;
    if (s.size() != n) return -1;
    for (size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return -1;
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    return int32_t(cp);
}

// The code page 437 byte of a printable character, -1 when it has none.
int Cp437Of(int32_t cp) {
    if (cp >= 0x20 && cp < 0x7F) return cp;
    if (cp < 0x80) return -1;
    for (int code = 0x80; code <= 0xFF; ++code)
        for (char32_t u : codepage::Cp437Unicode(uint8_t(code)))
            if (u == char32_t(cp)) return code;
    return -1;
}

}  // namespace

KeyPosition PositionOfDomCode(std::string_view code) {
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
        return LetterKey(code[3] - 'A');
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
        return DigitKey(code[5] == '0' ? 9 : code[5] - '1');
    if (code.size() == 7 && code.substr(0, 6) == "Numpad" && code[6] >= '0' && code[6] <= '9')
        return KeypadDigit(code[6] - '0');
    if (const int f = FunctionKeyOf(code); f >= 0) return FunctionKey(f);
    for (const CodePosition& c : kPositions)
        if (c.code == code) return c.position;
    return P::None;
}

uint8_t PcScanCodeOfDomCode(std::string_view code) { return PcScanCode(PositionOfDomCode(code)); }

bool MapDomKey(const DomKeyEvent& e, Key& out) {
    // The position by the code, but a cursor key by what the browser says
    // the key is: the keypad is one without Num Lock.
    KeyPosition position = PositionOfDomCode(e.code);
    if (!(position >= P::F1 && position <= P::F10)) {
        const P cursor = CursorOfKey(e.key);
        position = cursor != P::None ? cursor : KeypadOfCursor(position);
    }
    // The layout's letter, for Ctrl with a letter key.
    const int32_t cp = SingleCodePoint(e.key);
    const char layoutLetter = (cp >= 'a' && cp <= 'z') ? char(cp) : (cp >= 'A' && cp <= 'Z') ? char(cp - 'A' + 'a') : 0;
    const PcKeyWord word = PcKeyWordOf(position, {e.shift, e.ctrl, e.alt, e.altGraph}, layoutLetter);
    switch (word.result) {
    case PcKeyResult::Word: out = word.key; return true;
    case PcKeyResult::Typed: {
        // The layout's character, the key's scan code (0 for a key the PC
        // keyboard did not have).
        const int c = Cp437Of(cp);
        if (c < 0) return false;
        out = {uint8_t(c), word.key.scanCode, word.key.shifts};
        return true;
    }
    case PcKeyResult::Nothing: break;
    }
    return false;
}

}  // namespace dorven::frontend
