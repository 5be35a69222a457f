#include "frontend/window/key_map.hpp"

#include <array>

#include "frontend/core/key_names.hpp"
#include "platform/cp437.hpp"

namespace dorven::frontend {

namespace {

using platform::Key;

constexpr Key K(int character, int scan) { return Key{uint8_t(character), uint8_t(scan)}; }
constexpr MappedKey Push(Key key) { return {KeyAction::Push, key}; }
constexpr MappedKey Push(int character, int scan) { return Push(K(character, scan)); }
constexpr MappedKey Text(int scan) { return {KeyAction::Text, K(0, scan)}; }
constexpr MappedKey Ignore() { return {}; }

// The key as a key script names it: one table for scripts and the window.
MappedKey Named(const char* word) {
    Key key;
    if (!LookUpKey(word, key)) return Ignore();
    return Push(key);
}

// With Num Lock off the keypad is the cursor block.
SDL_Scancode CursorOfKeypad(SDL_Scancode sc) {
    switch (sc) {
    case SDL_SCANCODE_KP_0: return SDL_SCANCODE_INSERT;
    case SDL_SCANCODE_KP_1: return SDL_SCANCODE_END;
    case SDL_SCANCODE_KP_2: return SDL_SCANCODE_DOWN;
    case SDL_SCANCODE_KP_3: return SDL_SCANCODE_PAGEDOWN;
    case SDL_SCANCODE_KP_4: return SDL_SCANCODE_LEFT;
    case SDL_SCANCODE_KP_5: return SDL_SCANCODE_UNKNOWN;
    case SDL_SCANCODE_KP_6: return SDL_SCANCODE_RIGHT;
    case SDL_SCANCODE_KP_7: return SDL_SCANCODE_HOME;
    case SDL_SCANCODE_KP_8: return SDL_SCANCODE_UP;
    case SDL_SCANCODE_KP_9: return SDL_SCANCODE_PAGEUP;
    case SDL_SCANCODE_KP_PERIOD: return SDL_SCANCODE_DELETE;
    default: return sc;
    }
}

struct CursorKey {
    SDL_Scancode scancode;
    const char* word;
    uint8_t ctrlScan;   // Ctrl with the key; 0: the BIOS gave nothing
};

constexpr CursorKey kCursorKeys[] = {
    {SDL_SCANCODE_UP, "up", 0},          {SDL_SCANCODE_DOWN, "down", 0},
    {SDL_SCANCODE_LEFT, "left", 0x73},   {SDL_SCANCODE_RIGHT, "right", 0x74},
    {SDL_SCANCODE_HOME, "home", 0x77},   {SDL_SCANCODE_END, "end", 0x75},
    {SDL_SCANCODE_PAGEUP, "pgup", 0x84}, {SDL_SCANCODE_PAGEDOWN, "pgdn", 0x76},
    {SDL_SCANCODE_INSERT, "ins", 0},     {SDL_SCANCODE_DELETE, "del", 0},
};

}  // namespace

uint8_t PcScanCode(SDL_Scancode sc) {
    // Letters in alphabetical order, as SDL numbers them.
    static constexpr uint8_t kLetters[26] = {
        0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
        0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,
    };
    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return kLetters[sc - SDL_SCANCODE_A];
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_0) return uint8_t(0x02 + (sc - SDL_SCANCODE_1));
    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F10) return uint8_t(0x3B + (sc - SDL_SCANCODE_F1));
    switch (sc) {
    case SDL_SCANCODE_RETURN: return 0x1C;
    case SDL_SCANCODE_ESCAPE: return 0x01;
    case SDL_SCANCODE_BACKSPACE: return 0x0E;
    case SDL_SCANCODE_TAB: return 0x0F;
    case SDL_SCANCODE_SPACE: return 0x39;
    case SDL_SCANCODE_MINUS: return 0x0C;
    case SDL_SCANCODE_EQUALS: return 0x0D;
    case SDL_SCANCODE_LEFTBRACKET: return 0x1A;
    case SDL_SCANCODE_RIGHTBRACKET: return 0x1B;
    case SDL_SCANCODE_BACKSLASH: return 0x2B;
    case SDL_SCANCODE_NONUSHASH: return 0x2B;
    case SDL_SCANCODE_SEMICOLON: return 0x27;
    case SDL_SCANCODE_APOSTROPHE: return 0x28;
    case SDL_SCANCODE_GRAVE: return 0x29;
    case SDL_SCANCODE_COMMA: return 0x33;
    case SDL_SCANCODE_PERIOD: return 0x34;
    case SDL_SCANCODE_SLASH: return 0x35;
    case SDL_SCANCODE_NONUSBACKSLASH: return 0x56;
    case SDL_SCANCODE_F11: return 0x57;
    case SDL_SCANCODE_F12: return 0x58;
    case SDL_SCANCODE_KP_DIVIDE: return 0x35;
    case SDL_SCANCODE_KP_MULTIPLY: return 0x37;
    case SDL_SCANCODE_KP_MINUS: return 0x4A;
    case SDL_SCANCODE_KP_PLUS: return 0x4E;
    case SDL_SCANCODE_KP_ENTER: return 0x1C;
    case SDL_SCANCODE_KP_7: case SDL_SCANCODE_HOME: return 0x47;
    case SDL_SCANCODE_KP_8: case SDL_SCANCODE_UP: return 0x48;
    case SDL_SCANCODE_KP_9: case SDL_SCANCODE_PAGEUP: return 0x49;
    case SDL_SCANCODE_KP_4: case SDL_SCANCODE_LEFT: return 0x4B;
    case SDL_SCANCODE_KP_5: return 0x4C;
    case SDL_SCANCODE_KP_6: case SDL_SCANCODE_RIGHT: return 0x4D;
    case SDL_SCANCODE_KP_1: case SDL_SCANCODE_END: return 0x4F;
    case SDL_SCANCODE_KP_2: case SDL_SCANCODE_DOWN: return 0x50;
    case SDL_SCANCODE_KP_3: case SDL_SCANCODE_PAGEDOWN: return 0x51;
    case SDL_SCANCODE_KP_0: case SDL_SCANCODE_INSERT: return 0x52;
    case SDL_SCANCODE_KP_PERIOD: case SDL_SCANCODE_DELETE: return 0x53;
    default: return 0;
    }
}

MappedKey MapKeyDown(SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod) {
    // AltGr (the Mode modifier) types characters; it is no Alt.
    const bool altGr = (mod & KMOD_MODE) != 0;
    const bool alt = (mod & KMOD_ALT) != 0 && !altGr;
    const bool ctrl = (mod & KMOD_CTRL) != 0 && !altGr;
    const bool shift = (mod & KMOD_SHIFT) != 0;

    // The front end's own keys.
    if (scancode == SDL_SCANCODE_F12) return {shift ? KeyAction::ToggleRecording : KeyAction::Screenshot, {}};
    if (scancode == SDL_SCANCODE_F11)
        return {ctrl ? KeyAction::ToggleStrictScaling : shift ? KeyAction::ToggleAspect : KeyAction::CycleSpeed, {}};
    if (scancode == SDL_SCANCODE_PAUSE) return {KeyAction::Pause, {}};
    const bool enter = scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER;
    if (enter && alt) return {KeyAction::ToggleFullscreen, {}};

    const SDL_Scancode sc = (mod & KMOD_NUM) ? scancode : CursorOfKeypad(scancode);
    const uint8_t scan = PcScanCode(sc);

    if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F10) {
        const int n = sc - SDL_SCANCODE_F1;
        return Push(0, (alt ? 0x68 : ctrl ? 0x5E : shift ? 0x54 : 0x3B) + n);
    }
    for (const CursorKey& c : kCursorKeys)
        if (c.scancode == sc) {
            if (alt) return Ignore();
            if (ctrl) return c.ctrlScan ? Push(0, c.ctrlScan) : Ignore();
            return Named(c.word);
        }
    if (enter) return ctrl ? Push(0x0A, 0x1C) : Named("enter");
    switch (sc) {
    case SDL_SCANCODE_ESCAPE: return Named("esc");
    case SDL_SCANCODE_BACKSPACE: return alt ? Ignore() : ctrl ? Push(0x7F, 0x0E) : Named("backspace");
    case SDL_SCANCODE_TAB:
        if (alt || ctrl) return Ignore();
        return shift ? Named("shift+tab") : Named("tab");
    case SDL_SCANCODE_SPACE: return (alt || ctrl) ? Named("space") : Text(scan);
    default: break;
    }

    if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) {
        const char position = char('a' + (sc - SDL_SCANCODE_A));
        if (alt) {
            const char word[] = {'a', 'l', 't', '+', position, '\0'};
            return Named(word);
        }
        if (ctrl) {
            // The control character of the letter the layout puts there.
            const char letter = (sym >= 'a' && sym <= 'z') ? char(sym) : position;
            return Push(letter - 'a' + 1, scan);
        }
        return Text(scan);
    }
    if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_0) {
        const int n = sc - SDL_SCANCODE_1;   // 0 for the key 1, 9 for the key 0
        if (alt) return Push(0, 0x78 + n);
        if (ctrl) {
            if (sc == SDL_SCANCODE_2) return Push(0x00, 0x03);
            if (sc == SDL_SCANCODE_6) return Push(0x1E, 0x07);
            return Ignore();
        }
        return Text(scan);
    }
    if (alt) {
        if (sc == SDL_SCANCODE_MINUS) return Push(0, 0x82);
        if (sc == SDL_SCANCODE_EQUALS) return Push(0, 0x83);
        return Ignore();
    }
    if (ctrl) {
        switch (sc) {
        case SDL_SCANCODE_MINUS: return Push(0x1F, 0x0C);
        case SDL_SCANCODE_LEFTBRACKET: return Push(0x1B, 0x1A);
        case SDL_SCANCODE_RIGHTBRACKET: return Push(0x1D, 0x1B);
        case SDL_SCANCODE_BACKSLASH: return Push(0x1C, 0x2B);
        default: return Ignore();
        }
    }
    // Any other key with a scan code types what the layout says: punctuation,
    // the keypad's digits with Num Lock, its operators.
    if (scan != 0 && sc != SDL_SCANCODE_KP_5 && sc != SDL_SCANCODE_F11) return Text(scan);
    return Ignore();
}

std::string TextToCp437(const char* utf8) {
    return utf8 ? platform::Utf8ToCp437(utf8) : std::string();
}

}  // namespace dorven::frontend
