#include "frontend/web/dom_keys.hpp"

#include <cstdint>
#include <string>

#include "frontend/core/key_names.hpp"
#include "platform/cp437.hpp"

namespace dorven::frontend {

namespace {

using platform::Key;

// Keys by position: the key name whose scan code it has, or the scan code of
// a key that has no name of its own.
struct CodeScan {
    std::string_view code;
    std::string_view word;
    uint8_t scan;
};

constexpr CodeScan kPositions[] = {
    {"Escape", "esc", 0},         {"Minus", "minus", 0},          {"Equal", "equals", 0},
    {"Backspace", "backspace", 0}, {"Tab", "tab", 0},             {"BracketLeft", "lbracket", 0},
    {"BracketRight", "rbracket", 0}, {"Enter", "enter", 0},       {"Semicolon", "semicolon", 0},
    {"Quote", "quote", 0},        {"Backquote", "backquote", 0},  {"Backslash", "backslash", 0},
    {"Comma", "comma", 0},        {"Period", "period", 0},        {"Slash", "slash", 0},
    {"Space", "space", 0},        {"NumpadEnter", "enter", 0},    {"NumpadDivide", "slash", 0},
    {"Home", "home", 0},          {"Numpad7", "home", 0},         {"ArrowUp", "up", 0},
    {"Numpad8", "up", 0},         {"PageUp", "pgup", 0},          {"Numpad9", "pgup", 0},
    {"ArrowLeft", "left", 0},     {"Numpad4", "left", 0},         {"ArrowRight", "right", 0},
    {"Numpad6", "right", 0},      {"End", "end", 0},              {"Numpad1", "end", 0},
    {"ArrowDown", "down", 0},     {"Numpad2", "down", 0},         {"PageDown", "pgdn", 0},
    {"Numpad3", "pgdn", 0},       {"Insert", "ins", 0},           {"Numpad0", "ins", 0},
    {"Delete", "del", 0},         {"NumpadDecimal", "del", 0},
    {"IntlBackslash", {}, 0x56},  {"F11", {}, 0x57},              {"F12", {}, 0x58},
    {"NumpadMultiply", {}, 0x37}, {"NumpadSubtract", {}, 0x4A},   {"NumpadAdd", {}, 0x4E},
    {"Numpad5", {}, 0x4C},
};

uint8_t ScanOfWord(std::string_view word) {
    platform::Key key;
    return LookUpKey(word, key) ? key.scanCode : 0;
}

// "KeyA".."KeyZ" -> 0..25, "Digit1".."Digit0" -> 0..9 (the key 1 first, as
// on the keyboard), "F1".."F10" -> 0..9; -1 otherwise.
int LetterOf(std::string_view code) {
    if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') return code[3] - 'A';
    return -1;
}
int DigitKeyOf(std::string_view code) {
    if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
        return code[5] == '0' ? 9 : code[5] - '1';
    return -1;
}
int FunctionKeyOf(std::string_view code) {
    if (code.size() < 2 || code.size() > 3 || code[0] != 'F') return -1;
    int n = 0;
    for (char c : code.substr(1)) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return (n >= 1 && n <= 10) ? n - 1 : -1;
}

// The one character of a UTF-8 `key`, -1 when it is a name ("Enter") or empty.
int32_t SingleCodePoint(std::string_view s) {
    if (s.empty()) return -1;
    const auto b = [&](size_t i) { return uint32_t(uint8_t(s[i])); };
    size_t n;
    uint32_t cp;
    if (b(0) < 0x80) { n = 1; cp = b(0); }
    else if ((b(0) & 0xE0) == 0xC0) { n = 2; cp = b(0) & 0x1F; }
    else if ((b(0) & 0xF0) == 0xE0) { n = 3; cp = b(0) & 0x0F; }
    else if ((b(0) & 0xF8) == 0xF0) { n = 4; cp = b(0) & 0x07; }
    else return -1;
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
        for (char32_t u : platform::Cp437Unicode(uint8_t(code)))
            if (u == char32_t(cp)) return code;
    return -1;
}

bool Named(std::string_view word, Key& out) { return LookUpKey(word, out); }

bool Push(uint8_t character, uint8_t scan, Key& out) {
    out = {character, scan};
    return true;
}

// With Num Lock off the keypad is the cursor block: the browser's `key` says
// which it is.
std::string_view CursorWord(std::string_view key) {
    if (key == "ArrowUp") return "up";
    if (key == "ArrowDown") return "down";
    if (key == "ArrowLeft") return "left";
    if (key == "ArrowRight") return "right";
    if (key == "Home") return "home";
    if (key == "End") return "end";
    if (key == "PageUp") return "pgup";
    if (key == "PageDown") return "pgdn";
    if (key == "Insert") return "ins";
    if (key == "Delete") return "del";
    return {};
}

uint8_t CtrlScanOfCursor(std::string_view word) {
    if (word == "left") return 0x73;
    if (word == "right") return 0x74;
    if (word == "home") return 0x77;
    if (word == "end") return 0x75;
    if (word == "pgup") return 0x84;
    if (word == "pgdn") return 0x76;
    return 0;
}

}  // namespace

uint8_t PcScanCodeOfDomCode(std::string_view code) {
    if (const int l = LetterOf(code); l >= 0) return ScanOfWord(std::string(1, char('a' + l)));
    if (const int d = DigitKeyOf(code); d >= 0) return ScanOfWord(std::string(1, char('0' + (d + 1) % 10)));
    if (const int f = FunctionKeyOf(code); f >= 0) return ScanOfWord("f" + std::to_string(f + 1));
    for (const CodeScan& c : kPositions)
        if (c.code == code) return c.word.empty() ? c.scan : ScanOfWord(c.word);
    return 0;
}

bool MapDomKey(const DomKeyEvent& e, Key& out) {
    const bool alt = e.alt && !e.altGraph;
    const bool ctrl = e.ctrl && !e.altGraph;
    const uint8_t scan = PcScanCodeOfDomCode(e.code);

    if (const int f = FunctionKeyOf(e.code); f >= 0)
        return Push(0, uint8_t((alt ? 0x68 : ctrl ? 0x5E : e.shift ? 0x54 : 0x3B) + f), out);
    if (const std::string_view word = CursorWord(e.key); !word.empty()) {
        if (alt) return false;
        if (ctrl) {
            const uint8_t ctrlScan = CtrlScanOfCursor(word);
            return ctrlScan ? Push(0, ctrlScan, out) : false;
        }
        return Named(word, out);
    }
    if (e.code == "Enter" || e.code == "NumpadEnter") return ctrl ? Push(0x0A, 0x1C, out) : Named("enter", out);
    if (e.code == "Escape") return Named("esc", out);
    if (e.code == "Backspace") return alt ? false : ctrl ? Push(0x7F, 0x0E, out) : Named("backspace", out);
    if (e.code == "Tab") return (alt || ctrl) ? false : Named(e.shift ? "shift+tab" : "tab", out);
    if (e.code == "Space" && (alt || ctrl)) return Named("space", out);

    if (const int l = LetterOf(e.code); l >= 0) {
        const char position = char('a' + l);
        if (alt) {
            const char word[] = {'a', 'l', 't', '+', position, '\0'};
            return Named(word, out);
        }
        if (ctrl) {
            // The control character of the letter the layout puts there.
            const int32_t cp = SingleCodePoint(e.key);
            const char letter = (cp >= 'a' && cp <= 'z') ? char(cp) : (cp >= 'A' && cp <= 'Z') ? char(cp - 'A' + 'a') : position;
            return Push(uint8_t(letter - 'a' + 1), scan, out);
        }
    } else if (const int d = DigitKeyOf(e.code); d >= 0) {
        if (alt) return Push(0, uint8_t(0x78 + d), out);
        if (ctrl) {
            if (e.code == "Digit2") return Push(0x00, 0x03, out);
            if (e.code == "Digit6") return Push(0x1E, 0x07, out);
            return false;
        }
    } else if (alt) {
        if (e.code == "Minus") return Push(0, 0x82, out);
        if (e.code == "Equal") return Push(0, 0x83, out);
        return false;
    } else if (ctrl) {
        if (e.code == "Minus") return Push(0x1F, 0x0C, out);
        if (e.code == "BracketLeft") return Push(0x1B, 0x1A, out);
        if (e.code == "BracketRight") return Push(0x1D, 0x1B, out);
        if (e.code == "Backslash") return Push(0x1C, 0x2B, out);
        return false;
    }
    if (alt || ctrl) return false;
    // Whatever types a character: the layout's character, the key's scan code
    // (0 for a key the PC keyboard did not have).
    const int c = Cp437Of(SingleCodePoint(e.key));
    if (c < 0 || e.code == "Numpad5" || e.code == "F11") return false;
    return Push(uint8_t(c), scan, out);
}

}  // namespace dorven::frontend
