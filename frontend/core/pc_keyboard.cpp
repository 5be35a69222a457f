#include "frontend/core/pc_keyboard.hpp"

#include "frontend/core/key_names.hpp"
#include "platform/key_codes.hpp"

namespace dorven::frontend {

namespace {

using P = KeyPosition;
using platform::Key;

constexpr int kPositions = int(P::KeypadEnter) + 1;

// Scan codes in the order of KeyPosition from the digits on; the letters'
// are the machine's (platform/key_codes.hpp). The keypad shares its codes
// with the cursor block and the keys it doubles.
constexpr int kFirstTabled = int(P::Digit1);
constexpr uint8_t kScan[kPositions - kFirstTabled] = {
    // 1..9, 0
    0x02,
    0x03,
    0x04,
    0x05,
    0x06,
    0x07,
    0x08,
    0x09,
    0x0A,
    0x0B,
    // F1..F12
    0x3B,
    0x3C,
    0x3D,
    0x3E,
    0x3F,
    0x40,
    0x41,
    0x42,
    0x43,
    0x44,
    0x57,
    0x58,
    // Escape, Backspace, Tab, Enter, Space
    0x01,
    0x0E,
    0x0F,
    0x1C,
    0x39,
    // Minus, Equals, brackets, Backslash, NonUsHash
    0x0C,
    0x0D,
    0x1A,
    0x1B,
    0x2B,
    0x2B,
    // Semicolon, Apostrophe, Grave, Comma, Period, Slash, NonUsBackslash
    0x27,
    0x28,
    0x29,
    0x33,
    0x34,
    0x35,
    0x56,
    // Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete
    0x48,
    0x50,
    0x4B,
    0x4D,
    0x47,
    0x4F,
    0x49,
    0x51,
    0x52,
    0x53,
    // Keypad 0..9
    0x52,
    0x4F,
    0x50,
    0x51,
    0x4B,
    0x4C,
    0x4D,
    0x47,
    0x48,
    0x49,
    // Keypad period, divide, multiply, minus, plus, Enter
    0x53,
    0x35,
    0x37,
    0x4A,
    0x4E,
    0x1C,
};

bool Within(P p, P first, P last) { return int(p) >= int(first) && int(p) <= int(last); }

constexpr PcKeyWord Nothing() { return {}; }
constexpr PcKeyWord Word(int character, int scan) {
    return {PcKeyResult::Word, Key{uint8_t(character), uint8_t(scan)}};
}
constexpr PcKeyWord Typed(uint8_t scan) { return {PcKeyResult::Typed, Key{0, scan}}; }

// The key as a key script names it: one table for scripts and keyboards.
PcKeyWord Named(const char* word) {
    Key key;
    if (!LookUpKey(word, key)) return Nothing();
    return {PcKeyResult::Word, key};
}

struct CursorKey {
    P position;
    const char* word;
    uint8_t ctrlScan;  // Ctrl with the key; 0: the BIOS gave nothing
};

constexpr CursorKey kCursorKeys[] = {
    {P::Up, "up", 0},        {P::Down, "down", 0},  {P::Left, "left", 0x73},   {P::Right, "right", 0x74},
    {P::Home, "home", 0x77}, {P::End, "end", 0x75}, {P::PageUp, "pgup", 0x84}, {P::PageDown, "pgdn", 0x76},
    {P::Insert, "ins", 0},   {P::Delete, "del", 0},
};

}  // namespace

uint8_t PcScanCode(KeyPosition position) {
    const int i = int(position);
    if (Within(position, P::A, P::Z)) return platform::LetterScanCode(char('a' + (i - int(P::A))));
    return (i >= kFirstTabled && i < kPositions) ? kScan[i - kFirstTabled] : 0;
}

namespace {

PcKeyWord WordOf(KeyPosition p, KeyModifiers modifiers, char layoutLetter) {
    const bool alt = modifiers.alt && !modifiers.altGr;
    const bool ctrl = modifiers.ctrl && !modifiers.altGr;
    const bool shift = modifiers.shift;
    const uint8_t scan = PcScanCode(p);

    // F1..F10 by themselves and with Shift, Ctrl, Alt: four rows of codes.
    if (Within(p, P::F1, P::F10)) {
        const int n = int(p) - int(P::F1);
        return Word(0, (alt ? 0x68 : ctrl ? 0x5E : shift ? 0x54 : 0x3B) + n);
    }
    for (const CursorKey& c : kCursorKeys)
        if (c.position == p) {
            if (alt) return Nothing();
            if (ctrl) return c.ctrlScan ? Word(0, c.ctrlScan) : Nothing();
            return Named(c.word);
        }
    switch (p) {
    case P::Enter:
    case P::KeypadEnter: return ctrl ? Word(0x0A, 0x1C) : Named("enter");
    case P::Escape: return Named("esc");
    case P::Backspace: return alt ? Nothing() : ctrl ? Word(0x7F, 0x0E) : Named("backspace");
    case P::Tab:
        if (alt || ctrl) return Nothing();
        return shift ? Named("shift+tab") : Named("tab");
    case P::Space:
        if (alt || ctrl) return Named("space");
        return Typed(scan);
    default: break;
    }

    if (Within(p, P::A, P::Z)) {
        const char position = char('a' + (int(p) - int(P::A)));
        if (alt) {
            const char word[] = {'a', 'l', 't', '+', position, '\0'};
            return Named(word);
        }
        if (ctrl) {
            // The control character of the letter the layout puts there.
            const char letter = (layoutLetter >= 'a' && layoutLetter <= 'z') ? layoutLetter : position;
            return Word(letter - 'a' + 1, scan);
        }
        return Typed(scan);
    }
    if (Within(p, P::Digit1, P::Digit0)) {
        const int n = int(p) - int(P::Digit1);  // 0 for the key 1, 9 for the key 0
        if (alt) return Word(0, 0x78 + n);
        if (ctrl) {
            if (p == P::Digit2) return Word(0x00, 0x03);
            if (p == P::Digit6) return Word(0x1E, 0x07);
            return Nothing();
        }
        return Typed(scan);
    }
    if (alt) {
        if (p == P::Minus) return Word(0, 0x82);
        if (p == P::Equals) return Word(0, 0x83);
        return Nothing();
    }
    if (ctrl) {
        switch (p) {
        case P::Minus: return Word(0x1F, 0x0C);
        case P::LeftBracket: return Word(0x1B, 0x1A);
        case P::RightBracket: return Word(0x1D, 0x1B);
        case P::Backslash: return Word(0x1C, 0x2B);
        default: return Nothing();
        }
    }
    // F11 is no key of the BIOS of the day; the keypad's 5 types nothing
    // without Num Lock and is left out with it.
    if (p == P::F11 || p == P::Keypad5) return Nothing();
    // Any other key types what the layout says: punctuation, the keypad's
    // digits with Num Lock, its operators, keys the PC did not have (scan 0).
    return Typed(scan);
}

}  // namespace

uint8_t ShiftFlagsOf(KeyModifiers modifiers) {
    const bool altGr = modifiers.altGr;
    return uint8_t((modifiers.shift ? 0x02 : 0) | (modifiers.ctrl && !altGr ? 0x04 : 0) |
                   (modifiers.alt && !altGr ? 0x08 : 0));
}

// The flags go with every word, so a program that reads Shift with an arrow
// (a selection) sees it, as it did in the data area.
PcKeyWord PcKeyWordOf(KeyPosition p, KeyModifiers modifiers, char layoutLetter) {
    PcKeyWord word = WordOf(p, modifiers, layoutLetter);
    if (word.result != PcKeyResult::Nothing) word.key.shifts = ShiftFlagsOf(modifiers);
    return word;
}

}  // namespace dorven::frontend
