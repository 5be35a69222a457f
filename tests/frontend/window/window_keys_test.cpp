// The window's keyboard: SDL key events to the (character, scan code) pairs
// a PC keyboard put in the BIOS buffer.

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

// The rules themselves are tested once, in tests/frontend/core; these are
// the window's own: SDL's codes and modifiers, Num Lock, the text that
// follows, the window's keys.
const KeyCase kCases[] = {
    {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_NONE, Push(9, 0x0F)},
    {"keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, Push(13, 0x1C)},
    {"Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, Push(0, 0x48)},
    {"Alt+R", SDL_SCANCODE_R, SDLK_r, KMOD_LALT, Push(0, 0x13)},
    {"right Alt+D", SDL_SCANCODE_D, SDLK_d, KMOD_RALT, Push(0, 0x20)},
    {"Alt+L with Caps Lock", SDL_SCANCODE_L, SDLK_l, KMOD_LALT | KMOD_CAPS, Push(0, 0x26)},
    {"Shift+F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_RSHIFT, Push(0, 0x54)},
    {"Ctrl+C", SDL_SCANCODE_C, SDLK_c, KMOD_RCTRL, Push(0x03, 0x2E)},
    {"Ctrl with the layout's letter", SDL_SCANCODE_Q, SDLK_a, KMOD_LCTRL, Push(0x01, 0x10)},
    {"Ctrl+Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_LCTRL, Push(0, 0x73)},
    // The keypad: cursor keys without Num Lock, digits (as text) with it.
    {"keypad 8", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, Push(0, 0x48)},
    {"keypad 1", SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_NONE, Push(0, 0x4F)},
    {"keypad 0", SDL_SCANCODE_KP_0, SDLK_KP_0, KMOD_NONE, Push(0, 0x52)},
    {"keypad . ", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NONE, Push(0, 0x53)},
    {"Ctrl+keypad 7 is Ctrl+Home", SDL_SCANCODE_KP_7, SDLK_KP_7, KMOD_LCTRL, Push(0, 0x77)},
    {"keypad 8, Num Lock", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, Text(0x48)},
    {"keypad 9, Num Lock", SDL_SCANCODE_KP_9, SDLK_KP_9, KMOD_NUM, Text(0x49)},
    {"keypad /", SDL_SCANCODE_KP_DIVIDE, SDLK_KP_DIVIDE, KMOD_NONE, Text(0x35)},
    {"keypad 5", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NONE, Action(KeyAction::Ignore)},
    {"keypad 5, Num Lock", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NUM, Action(KeyAction::Ignore)},
    // Typing keys wait for their text; the position gives the scan code.
    {"a", SDL_SCANCODE_A, SDLK_a, KMOD_NONE, Text(0x1E)},
    {"AZERTY a", SDL_SCANCODE_Q, SDLK_a, KMOD_NONE, Text(0x10)},
    {"the ISO key beside Enter", SDL_SCANCODE_NONUSHASH, SDLK_HASH, KMOD_NONE, Text(0x2B)},
    {"AltGr+Q types", SDL_SCANCODE_Q, SDLK_q, KMOD_RALT | KMOD_MODE, Text(0x10)},
    {"a key the PC did not have", SDL_SCANCODE_F13, SDLK_F13, KMOD_NONE, Action(KeyAction::Ignore)},
    // The front end's keys never reach the program.
    {"F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_NONE, Action(KeyAction::Screenshot)},
    {"Shift+F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_LSHIFT, Action(KeyAction::ToggleRecording)},
    {"Alt+Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT, Action(KeyAction::ToggleFullscreen)},
    {"Alt+keypad Enter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_RALT, Action(KeyAction::ToggleFullscreen)},
    {"AltGr+Enter is Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_RALT | KMOD_MODE, Push(13, 0x1C)},
    {"Pause", SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_NONE, Action(KeyAction::Pause)},
    {"F11", SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, Action(KeyAction::CycleSpeed)},
    {"Shift+F11", SDL_SCANCODE_F11, SDLK_F11, KMOD_RSHIFT, Action(KeyAction::ToggleAspect)},
    {"Ctrl+F11", SDL_SCANCODE_F11, SDLK_F11, KMOD_LCTRL, Action(KeyAction::ToggleStrictScaling)},
    // Keys that gave the program nothing.
    {"Shift", SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, KMOD_LSHIFT, Action(KeyAction::Ignore)},
    {"Alt+Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_LALT, Action(KeyAction::Ignore)},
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

// Either Shift is the left one's flag, as the key script's shift+right; the
// flags go with typed keys too (their text follows), and AltGr is no Alt.
TEST(WindowKeys, KeysCarryTheShiftFlags) {
    const struct {
        const char* what;
        SDL_Scancode scancode;
        SDL_Keycode sym;
        uint16_t mod;
        uint8_t shifts;
    } cases[] = {
        {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NONE, 0x00},
        {"left Shift+Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_LSHIFT, 0x02},
        {"right Shift+Down", SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_RSHIFT, 0x02},
        {"Shift+keypad 4 without Num Lock", SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_LSHIFT, 0x02},
        {"Ctrl+Shift+End", SDL_SCANCODE_END, SDLK_END, KMOD_LCTRL | KMOD_RSHIFT, 0x06},
        {"Alt+R", SDL_SCANCODE_R, SDLK_r, KMOD_LALT, 0x08},
        {"Shift+a waits for its text", SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, 0x02},
        {"AltGr+Q", SDL_SCANCODE_Q, SDLK_q, KMOD_RALT | KMOD_MODE, 0x00},
    };
    for (const auto& c : cases) {
        const MappedKey got = MapKeyDown(c.scancode, c.sym, c.mod);
        ASSERT_TRUE(got.action == KeyAction::Push || got.action == KeyAction::Text) << c.what;
        EXPECT_EQ(int(got.key.shifts), int(c.shifts)) << c.what;
        EXPECT_EQ(int(ShiftFlagsOfSdl(c.mod)), int(c.shifts)) << c.what;
    }
    EXPECT_EQ(int(ShiftFlagsOfSdl(KMOD_CAPS | KMOD_NUM)), 0);
}

// SDL's runs of letters, digits (1 first) and function keys, and the keypad.
TEST(WindowKeys, ScanCodesArePositions) {
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(PositionOfScancode(SDL_Scancode(SDL_SCANCODE_A + i)), LetterKey(i)) << char('a' + i);
    EXPECT_EQ(PositionOfScancode(SDL_SCANCODE_1), KeyPosition::Digit1);
    EXPECT_EQ(PositionOfScancode(SDL_SCANCODE_0), KeyPosition::Digit0);
    EXPECT_EQ(PositionOfScancode(SDL_SCANCODE_F1), KeyPosition::F1);
    EXPECT_EQ(PositionOfScancode(SDL_SCANCODE_F12), KeyPosition::F12);
    EXPECT_EQ(PositionOfScancode(SDL_SCANCODE_KP_1), KeyPosition::Keypad1);
    EXPECT_EQ(PositionOfScancode(SDL_SCANCODE_KP_9), KeyPosition::Keypad9);
    EXPECT_EQ(PositionOfScancode(SDL_SCANCODE_KP_0), KeyPosition::Keypad0);
    EXPECT_EQ(PositionOfScancode(SDL_SCANCODE_GRAVE), KeyPosition::Grave);
    EXPECT_EQ(PositionOfScancode(SDL_SCANCODE_LSHIFT), KeyPosition::None);
    EXPECT_EQ(PositionOfScancode(SDL_SCANCODE_F13), KeyPosition::None);
}

TEST(WindowKeys, TextBecomesCodePage437) {
    struct Case {
        const char* utf8;
        std::string cp437;
    } cases[] = {
        {"a", "a"},
        {"Az~", "Az~"},
        {"\xC3\xA9", "\x82"},              // é
        {"\xC3\xBC\xE2\x82\xAC", "\x81"},  // ü, then the euro sign CP437 lacks
        {"\xE2\x96\x91", "\xB0"},          // light shade
        {"\xC2\xA0", "\xFF"},              // no-break space
        {"\xCF\x80", "\xE3"},              // pi
        {"\x7F\x01", ""},                  // control characters
        {"\xFF"
         "b",
         "b"},         // a byte no UTF-8 has
        {"\xC3", ""},  // cut short
        {"\xE2\x96"
         "c",
         "c"},  // cut short before a character
    };
    for (const Case& c : cases) EXPECT_EQ(TextToCp437(c.utf8), c.cp437) << c.utf8;
    EXPECT_EQ(TextToCp437(nullptr), "");
}

}  // namespace
}  // namespace dorven::frontend
