// The window's keyboard: SDL key events to the (character, scan code) pairs
// a PC keyboard put in the BIOS buffer.
#ifdef DORVEN_HAVE_WINDOW

#include <gtest/gtest.h>

#include "frontend/window/key_map.hpp"

namespace dorven::frontend {
namespace {

using platform::Key;

struct KeyCase {
    const char* what;
    SDL_Scancode scancode;
    SDL_Keycode sym;
    uint16_t mod;
    MappedKey expected;
};

constexpr MappedKey Push(int c, int s) { return {KeyAction::Push, Key{uint8_t(c), uint8_t(s)}}; }
constexpr MappedKey Text(int s) { return {KeyAction::Text, Key{0, uint8_t(s)}}; }
constexpr MappedKey Action(KeyAction a) { return {a, Key{}}; }

const KeyCase kCases[] = {
    // The font editor's keys.
    {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_NONE, Push(9, 0x0F)},
    {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, Push(13, 0x1C)},
    {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, Push(13, 0x1C)},
    {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, Push(27, 0x01)},
    {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, Push(8, 0x0E)},
    {"Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, Push(0, 0x48)},
    {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, Push(0, 0x4B)},
    {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NONE, Push(0, 0x4D)},
    {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_NONE, Push(0, 0x50)},
    {"Home", SDL_SCANCODE_HOME, SDLK_HOME, KMOD_NONE, Push(0, 0x47)},
    {"End", SDL_SCANCODE_END, SDLK_END, KMOD_NONE, Push(0, 0x4F)},
    {"PgUp", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_NONE, Push(0, 0x49)},
    {"PgDn", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_NONE, Push(0, 0x51)},
    {"Insert", SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_NONE, Push(0, 0x52)},
    {"Delete", SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, Push(0, 0x53)},
    {"Alt+R", SDL_SCANCODE_R, SDLK_r, KMOD_LALT, Push(0, 0x13)},
    {"Alt+U", SDL_SCANCODE_U, SDLK_u, KMOD_LALT, Push(0, 0x16)},
    {"Alt+I", SDL_SCANCODE_I, SDLK_i, KMOD_LALT, Push(0, 0x17)},
    {"Alt+S", SDL_SCANCODE_S, SDLK_s, KMOD_LALT, Push(0, 0x1F)},
    {"Alt+D", SDL_SCANCODE_D, SDLK_d, KMOD_RALT, Push(0, 0x20)},
    {"Alt+F", SDL_SCANCODE_F, SDLK_f, KMOD_LALT, Push(0, 0x21)},
    {"Alt+L", SDL_SCANCODE_L, SDLK_l, KMOD_LALT | KMOD_CAPS, Push(0, 0x26)},
    {"Alt+C", SDL_SCANCODE_C, SDLK_c, KMOD_LALT | KMOD_LSHIFT, Push(0, 0x2E)},
    {"Alt+M", SDL_SCANCODE_M, SDLK_m, KMOD_LALT, Push(0, 0x32)},
    // Other shifted and extended keys.
    {"Shift+Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, Push(0, 0x0F)},
    {"F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, Push(0, 0x3B)},
    {"F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, Push(0, 0x44)},
    {"Shift+F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_RSHIFT, Push(0, 0x54)},
    {"Ctrl+F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_LCTRL, Push(0, 0x5E)},
    {"Alt+F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_LALT, Push(0, 0x71)},
    {"Alt+1", SDL_SCANCODE_1, SDLK_1, KMOD_LALT, Push(0, 0x78)},
    {"Alt+0", SDL_SCANCODE_0, SDLK_0, KMOD_LALT, Push(0, 0x81)},
    {"Ctrl+A", SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, Push(0x01, 0x1E)},
    {"Ctrl+C", SDL_SCANCODE_C, SDLK_c, KMOD_RCTRL, Push(0x03, 0x2E)},
    {"Ctrl+Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LCTRL, Push(0x0A, 0x1C)},
    {"Ctrl+Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL, Push(0, 0x73)},
    {"Alt+Space", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_LALT, Push(0x20, 0x39)},
    // The keypad: cursor keys without Num Lock, digits (as text) with it.
    {"keypad 8", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, Push(0, 0x48)},
    {"keypad . ", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NONE, Push(0, 0x53)},
    {"keypad 8, Num Lock", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, Text(0x48)},
    {"keypad 5", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NONE, Action(KeyAction::Ignore)},
    // Typing keys wait for their text; the position gives the scan code.
    {"a", SDL_SCANCODE_A, SDLK_a, KMOD_NONE, Text(0x1E)},
    {"A", SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, Text(0x1E)},
    {"AZERTY a", SDL_SCANCODE_Q, SDLK_a, KMOD_NONE, Text(0x10)},
    {"space", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, Text(0x39)},
    {"1", SDL_SCANCODE_1, SDLK_1, KMOD_NONE, Text(0x02)},
    {"comma", SDL_SCANCODE_COMMA, SDLK_COMMA, KMOD_NONE, Text(0x33)},
    {"AltGr+Q types", SDL_SCANCODE_Q, SDLK_q, KMOD_RALT | KMOD_MODE, Text(0x10)},
    // The front end's keys never reach the program.
    {"F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_NONE, Action(KeyAction::Screenshot)},
    {"Shift+F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_LSHIFT, Action(KeyAction::ToggleRecording)},
    {"Alt+Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT, Action(KeyAction::ToggleFullscreen)},
    {"Alt+keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_RALT, Action(KeyAction::ToggleFullscreen)},
    {"Pause", SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_NONE, Action(KeyAction::Pause)},
    // Keys that gave the program nothing.
    {"Shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, Action(KeyAction::Ignore)},
    {"F11", SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, Action(KeyAction::CycleSpeed)},
    {"Shift+F11", SDL_SCANCODE_F11, SDLK_F11, KMOD_RSHIFT, Action(KeyAction::ToggleAspect)},
    {"Ctrl+F11", SDL_SCANCODE_F11, SDLK_F11, KMOD_LCTRL, Action(KeyAction::ToggleStrictScaling)},
    {"Alt+Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_LALT, Action(KeyAction::Ignore)},
    {"Ctrl+comma", SDL_SCANCODE_COMMA, SDLK_COMMA, KMOD_LCTRL, Action(KeyAction::Ignore)},
};

TEST(WindowKeys, MapsKeyDownEventsAsThePcKeyboardDid) {
    for (const KeyCase& c : kCases) {
        const MappedKey got = MapKeyDown(c.scancode, c.sym, c.mod);
        EXPECT_EQ(int(got.action), int(c.expected.action)) << c.what;
        if (got.action == KeyAction::Push || got.action == KeyAction::Text) {
            EXPECT_EQ(got.key.character, c.expected.key.character) << c.what;
            EXPECT_EQ(got.key.scanCode, c.expected.key.scanCode) << c.what;
        }
    }
}

TEST(WindowKeys, EveryLetterWithAltIsNulAndTheLettersScanCode) {
    for (int i = 0; i < 26; ++i) {
        const auto sc = SDL_Scancode(SDL_SCANCODE_A + i);
        const MappedKey alt = MapKeyDown(sc, SDL_Keycode('a' + i), KMOD_LALT);
        const MappedKey plain = MapKeyDown(sc, SDL_Keycode('a' + i), KMOD_NONE);
        ASSERT_EQ(alt.action, KeyAction::Push) << char('a' + i);
        EXPECT_EQ(alt.key.character, 0) << char('a' + i);
        EXPECT_EQ(alt.key.scanCode, PcScanCode(sc)) << char('a' + i);
        EXPECT_EQ(plain.key.scanCode, PcScanCode(sc)) << char('a' + i);
        EXPECT_NE(PcScanCode(sc), 0) << char('a' + i);
    }
}

TEST(WindowKeys, TextBecomesCodePage437) {
    struct Case {
        const char* utf8;
        std::string cp437;
    } cases[] = {
        {"a", "a"},
        {"Az~", "Az~"},
        {"\xC3\xA9", "\x82"},               // é
        {"\xC3\xBC\xE2\x82\xAC", "\x81"},   // ü, then the euro sign CP437 lacks
        {"\xE2\x96\x91", "\xB0"},           // light shade
        {"\xC2\xA0", "\xFF"},               // no-break space
        {"\xCF\x80", "\xE3"},               // pi
        {"\x7F\x01", ""},                   // control characters
        {"\xFF" "b", "b"},                  // a byte no UTF-8 has
        {"\xC3", ""},                       // cut short
        {"\xE2\x96" "c", "c"},              // cut short before a character
    };
    for (const Case& c : cases) EXPECT_EQ(TextToCp437(c.utf8), c.cp437) << c.utf8;
    EXPECT_EQ(TextToCp437(nullptr), "");
}

}  // namespace
}  // namespace dorven::frontend

#endif  // DORVEN_HAVE_WINDOW
