// Browser key events -> BIOS keys: the same pairs the window gives.
#include <gtest/gtest.h>

#include <optional>

#include "frontend/web/dom_keys.hpp"

namespace dorven::frontend {
namespace {

using platform::Key;

// Feeds browser key events to MapDomKey and compares the character, scan code and shift flags it
// gives with those of the PC's BIOS. Each row of the table holds an event, built by E(), and the
// key expected from it, or nullopt where the program must get nothing. The event's `code` says
// which key was pressed and its `key` what the layout types with it, and many rows make the two
// disagree to show which one decides. A separate test checks the lookup from `code` to scan code
// and position without the mapping around it.
struct Case {
    const char* what;
    DomKeyEvent event;
    std::optional<Key> expected;  // nullopt: nothing for the program
};

// The flags follow in the order alt, ctrl, shift, altGraph.
DomKeyEvent E(const char* code, const char* key, bool alt = false, bool ctrl = false, bool shift = false,
              bool altGraph = false) {
    return {code, key, alt, ctrl, shift, altGraph};
}

class WebKeys : public ::testing::TestWithParam<Case> {};

TEST_P(WebKeys, GivesThePcKey) {
    const Case& c = GetParam();
    // The filler 0xEE makes a character or scan code that MapDomKey left unset show up as a
    // mismatch.
    Key key{0xEE, 0xEE};
    const bool mapped = MapDomKey(c.event, key);
    // Must be an ASSERT: the lines below read c.expected, which holds no value when the mapping
    // was not expected.
    ASSERT_EQ(mapped, c.expected.has_value()) << c.what;
    if (mapped) {
        EXPECT_EQ(key.character, c.expected->character) << c.what;
        EXPECT_EQ(key.scanCode, c.expected->scanCode) << c.what;
        EXPECT_EQ(key.shifts, c.expected->shifts) << c.what;
    }
}

// In the shifts, 0x02 is Shift, 0x04 Ctrl and 0x08 Alt, so Ctrl+Shift gives 0x06. Ctrl takes its
// letter from the layout and its scan code from the position: KeyQ typing "a" gives character 1
// with 0x10.
INSTANTIATE_TEST_SUITE_P(
    Events, WebKeys,
    // The rules themselves are tested once, in tests/frontend/core; these
    // are the page's own: codes to positions, the browser's `key` for the
    // character and for the keypad's cursor keys.
    ::testing::Values(
        Case{"a letter", E("KeyA", "a"), Key{'a', 0x1E}},
        Case{"a capital, typed with Shift held", E("KeyA", "A", false, false, true), Key{'A', 0x1E, 0x02}},
        Case{"Alt+letter: NUL + scan code", E("KeyR", "r", true), Key{0, 0x13, 0x08}},
        Case{"AltGr types, it is no Alt", E("KeyQ", "@", true, true, false, true), Key{'@', 0x10}},
        Case{"Ctrl with the layout's letter", E("KeyQ", "a", false, true), Key{1, 0x10, 0x04}},
        Case{"Ctrl with the layout's capital", E("KeyQ", "A", false, true, true), Key{1, 0x10, 0x06}},
        Case{"Shift with an arrow", E("ArrowDown", "ArrowDown", false, false, true), Key{0, 0x50, 0x02}},
        Case{"space", E("Space", " "), Key{0x20, 0x39}}, Case{"Enter", E("Enter", "Enter"), Key{13, 0x1C}},
        Case{"the keypad's Enter", E("NumpadEnter", "Enter"), Key{13, 0x1C}},
        Case{"Shift+Tab", E("Tab", "Tab", false, false, true), Key{0, 0x0F, 0x02}},
        Case{"an arrow", E("ArrowUp", "ArrowUp"), Key{0, 0x48}},
        Case{"the keypad without Num Lock is the cursor block", E("Numpad8", "ArrowUp"), Key{0, 0x48}},
        Case{"Ctrl with the keypad's Home", E("Numpad7", "Home", false, true), Key{0, 0x77, 0x04}},
        Case{"the keypad with Num Lock types digits", E("Numpad8", "8"), Key{'8', 0x48}},
        Case{"the keypad's 5 without Num Lock", E("Numpad5", "Clear"), std::nullopt},
        Case{"a cursor code whose key types", E("Home", "7"), Key{'7', 0x47}}, Case{"F1", E("F1", "F1"), Key{0, 0x3B}},
        Case{"Alt+F10", E("F10", "F10", true), Key{0, 0x71, 0x08}},
        Case{"Alt+0", E("Digit0", "0", true), Key{0, 0x81, 0x08}},
        Case{"Alt+minus", E("Minus", "-", true), Key{0, 0x82, 0x08}},
        Case{"a character of the code page on a digit key", E("Digit2", "\xC3\xA9"), Key{0x82, 0x03}},
        Case{"a character the code page lacks", E("KeyE", "\xE2\x82\xAC", false, false, false, true), std::nullopt},
        Case{"a key the PC did not have types with scan code 0", E("IntlRo", "/"), Key{'/', 0}},
        Case{"Shift alone", E("ShiftLeft", "Shift", false, false, true), std::nullopt},
        Case{"a dead key", E("BracketLeft", "Dead"), std::nullopt},
        Case{"F11 stays the browser's", E("F11", "F11"), std::nullopt},
        Case{"F12 too", E("F12", "F12"), std::nullopt}));

// F12 has a scan code here although MapDomKey leaves the key to the browser: the lookup knows
// positions, not who gets the key. Names that only resemble a key, such as "Key" without a letter,
// F0 or F13, must give 0.
TEST(WebKeys, ScanCodesByPosition) {
    EXPECT_EQ(PcScanCodeOfDomCode("KeyZ"), 0x2C);
    EXPECT_EQ(PcScanCodeOfDomCode("Digit0"), 0x0B);
    EXPECT_EQ(PcScanCodeOfDomCode("F10"), 0x44);
    EXPECT_EQ(PcScanCodeOfDomCode("F12"), 0x58);
    EXPECT_EQ(PcScanCodeOfDomCode("Slash"), 0x35);
    EXPECT_EQ(PcScanCodeOfDomCode("Unidentified"), 0);
    EXPECT_EQ(PcScanCodeOfDomCode("Key"), 0);
    EXPECT_EQ(PcScanCodeOfDomCode("F0"), 0);
    EXPECT_EQ(PcScanCodeOfDomCode("F13"), 0);
    EXPECT_EQ(PcScanCodeOfDomCode("Numpad0"), 0x52);
    EXPECT_EQ(PositionOfDomCode("Digit1"), KeyPosition::Digit1);
    EXPECT_EQ(PositionOfDomCode("Numpad9"), KeyPosition::Keypad9);
    EXPECT_EQ(PositionOfDomCode("Quote"), KeyPosition::Apostrophe);
}

}  // namespace
}  // namespace dorven::frontend
