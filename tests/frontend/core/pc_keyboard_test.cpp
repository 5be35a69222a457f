// The PC keyboard's rules: a key position with its modifiers -> the word the
// BIOS put in its buffer, for every front end at once.
#include <gtest/gtest.h>

#include "frontend/core/key_names.hpp"
#include "frontend/core/pc_keyboard.hpp"

namespace dorven::frontend {
namespace {

using P = KeyPosition;
using platform::Key;

// The flags are given by position: Shift, Ctrl, Alt, AltGr. All are of one type, so a change in
// the order of the members of KeyModifiers would still compile and quietly give these constants
// another meaning.
constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{true, false, false, false};
constexpr KeyModifiers kCtrl{false, true, false, false};
constexpr KeyModifiers kAlt{false, false, true, false};
constexpr KeyModifiers kAltShift{true, false, true, false};
// With all three flags set, AltGr has to be looked at before Ctrl and Alt. Otherwise AltGr+Q would
// come out as Alt+Q or as a control character instead of typing.
constexpr KeyModifiers kAltGr{false, true, true, true};  // as a PC reports AltGr: Ctrl+Alt with it

// A result that is complete: character and scan code are both settled by the key and its
// modifiers. The int parameters let the table use plain hex numbers without narrowing errors.
constexpr PcKeyWord Word(int c, int s) { return {PcKeyResult::Word, Key{uint8_t(c), uint8_t(s)}}; }
// A result that is only half known: the position gives the scan code, while the character stays 0
// because it depends on the keyboard layout.
constexpr PcKeyWord Typed(int s) { return {PcKeyResult::Typed, Key{0, uint8_t(s)}}; }
// Relies on a default PcKeyWord meaning that the key gives nothing. This is not the same as a Word
// with character 0, which is a real key such as Ctrl+2 or an arrow.
constexpr PcKeyWord Nothing() { return {}; }

// One key press and what must come of it. A layoutLetter of 0 means that no letter of the layout
// is passed on; it matters where the layout puts another letter on the position, as AZERTY has a
// on the Q key.
struct Case {
    const char* what;
    P position;
    KeyModifiers modifiers;
    char layoutLetter;
    PcKeyWord expected;
};

// Holds no state: each Case becomes a test of its own, so one wrong row does not hide the others.
class PcKeyboard : public ::testing::TestWithParam<Case> {};

TEST_P(PcKeyboard, GivesTheBiosWord) {
    const Case& c = GetParam();
    const PcKeyWord got = PcKeyWordOf(c.position, c.modifiers, c.layoutLetter);
    // The fields are compared one by one, and the enum as an int, so that a failure prints
    // readable numbers along with the name of the case.
    EXPECT_EQ(int(got.result), int(c.expected.result)) << c.what;
    EXPECT_EQ(got.key.character, c.expected.key.character) << c.what;
    EXPECT_EQ(got.key.scanCode, c.expected.key.scanCode) << c.what;
}

// Alt and Ctrl treat a moved letter differently. With 'a' on the Q position, Alt goes by position
// and gives 0 with 0x10, while Ctrl takes the layout's letter and gives 0x01, still with scan code
// 0x10. The function keys run in rows of ten: F1 is 0x3B and F10 0x44, then the rows for Shift,
// Ctrl and Alt start at 0x54, 0x5E and 0x68, which puts Alt+F10 at 0x71. Alt with the digits runs
// from 0x78 for 1 to 0x81 for 0, followed by minus and equals.
INSTANTIATE_TEST_SUITE_P(
    Keys, PcKeyboard,
    ::testing::Values(
        // The font editor's keys.
        Case{"Tab", P::Tab, kNone, 0, Word(9, 0x0F)}, Case{"Enter", P::Enter, kNone, 0, Word(13, 0x1C)},
        Case{"keypad Enter", P::KeypadEnter, kNone, 0, Word(13, 0x1C)},
        Case{"Esc", P::Escape, kNone, 0, Word(27, 0x01)}, Case{"Esc with Alt", P::Escape, kAlt, 0, Word(27, 0x01)},
        Case{"Backspace", P::Backspace, kNone, 0, Word(8, 0x0E)}, Case{"Up", P::Up, kNone, 0, Word(0, 0x48)},
        Case{"Left", P::Left, kNone, 0, Word(0, 0x4B)}, Case{"Right", P::Right, kNone, 0, Word(0, 0x4D)},
        Case{"Down", P::Down, kNone, 0, Word(0, 0x50)}, Case{"Home", P::Home, kNone, 0, Word(0, 0x47)},
        Case{"End", P::End, kNone, 0, Word(0, 0x4F)}, Case{"PgUp", P::PageUp, kNone, 0, Word(0, 0x49)},
        Case{"PgDn", P::PageDown, kNone, 0, Word(0, 0x51)}, Case{"Insert", P::Insert, kNone, 0, Word(0, 0x52)},
        Case{"Delete", P::Delete, kNone, 0, Word(0, 0x53)}, Case{"Alt+R", P::R, kAlt, 0, Word(0, 0x13)},
        Case{"Alt+C with Shift", P::C, kAltShift, 0, Word(0, 0x2E)},
        Case{"Alt+letter on a layout that moves the letter: the key's position", P::Q, kAlt, 'a', Word(0, 0x10)},
        // Function keys: four rows of codes.
        Case{"F1", P::F1, kNone, 0, Word(0, 0x3B)}, Case{"F10", P::F10, kNone, 0, Word(0, 0x44)},
        Case{"Shift+F1", P::F1, kShift, 0, Word(0, 0x54)}, Case{"Ctrl+F1", P::F1, kCtrl, 0, Word(0, 0x5E)},
        Case{"Alt+F10", P::F10, kAlt, 0, Word(0, 0x71)}, Case{"AltGr+F1 is F1", P::F1, kAltGr, 0, Word(0, 0x3B)},
        Case{"F11 was no key of the BIOS", P::F11, kNone, 0, Nothing()},
        // Alt with the digits and the keys beside them.
        Case{"Alt+1", P::Digit1, kAlt, 0, Word(0, 0x78)}, Case{"Alt+0", P::Digit0, kAlt, 0, Word(0, 0x81)},
        Case{"Alt+minus", P::Minus, kAlt, 0, Word(0, 0x82)}, Case{"Alt+equals", P::Equals, kAlt, 0, Word(0, 0x83)},
        Case{"Alt+comma gave nothing", P::Comma, kAlt, 0, Nothing()},
        // Ctrl: control characters.
        Case{"Ctrl+A", P::A, kCtrl, 0, Word(0x01, 0x1E)},
        Case{"Ctrl with the layout's letter", P::Q, kCtrl, 'a', Word(0x01, 0x10)},
        Case{"Ctrl+2 is NUL", P::Digit2, kCtrl, 0, Word(0x00, 0x03)},
        Case{"Ctrl+6", P::Digit6, kCtrl, 0, Word(0x1E, 0x07)},
        Case{"Ctrl+1 gave nothing", P::Digit1, kCtrl, 0, Nothing()},
        Case{"Ctrl+minus", P::Minus, kCtrl, 0, Word(0x1F, 0x0C)},
        Case{"Ctrl+[", P::LeftBracket, kCtrl, 0, Word(0x1B, 0x1A)},
        Case{"Ctrl+]", P::RightBracket, kCtrl, 0, Word(0x1D, 0x1B)},
        Case{"Ctrl+backslash", P::Backslash, kCtrl, 0, Word(0x1C, 0x2B)},
        Case{"Ctrl with the ISO key beside Enter gave nothing", P::NonUsHash, kCtrl, 0, Nothing()},
        Case{"Ctrl+comma gave nothing", P::Comma, kCtrl, 0, Nothing()},
        Case{"Ctrl+Enter", P::Enter, kCtrl, 0, Word(0x0A, 0x1C)},
        Case{"Ctrl+Backspace", P::Backspace, kCtrl, 0, Word(0x7F, 0x0E)},
        // Ctrl and Alt with the cursor block.
        Case{"Ctrl+Left", P::Left, kCtrl, 0, Word(0, 0x73)}, Case{"Ctrl+Right", P::Right, kCtrl, 0, Word(0, 0x74)},
        Case{"Ctrl+End", P::End, kCtrl, 0, Word(0, 0x75)}, Case{"Ctrl+PgDn", P::PageDown, kCtrl, 0, Word(0, 0x76)},
        Case{"Ctrl+Home", P::Home, kCtrl, 0, Word(0, 0x77)}, Case{"Ctrl+PgUp", P::PageUp, kCtrl, 0, Word(0, 0x84)},
        Case{"Ctrl+Up gave nothing", P::Up, kCtrl, 0, Nothing()},
        Case{"Alt+Up gave nothing", P::Up, kAlt, 0, Nothing()},
        // Other shifted keys.
        Case{"Shift+Tab", P::Tab, kShift, 0, Word(0, 0x0F)}, Case{"Alt+Tab gave nothing", P::Tab, kAlt, 0, Nothing()},
        Case{"Alt+Space", P::Space, kAlt, 0, Word(0x20, 0x39)},
        Case{"Ctrl+Space", P::Space, kCtrl, 0, Word(0x20, 0x39)},
        // Typing keys: the layout's character, the position's scan code.
        Case{"a", P::A, kNone, 'a', Typed(0x1E)}, Case{"A", P::A, kShift, 'a', Typed(0x1E)},
        Case{"AZERTY a", P::Q, kNone, 'a', Typed(0x10)}, Case{"space", P::Space, kNone, 0, Typed(0x39)},
        Case{"1", P::Digit1, kNone, 0, Typed(0x02)}, Case{"comma", P::Comma, kNone, 0, Typed(0x33)},
        Case{"AltGr types, it is no Alt", P::Q, kAltGr, 'q', Typed(0x10)},
        Case{"AltGr on a digit key types", P::Digit2, kAltGr, 0, Typed(0x03)},
        Case{"the keypad's digits with Num Lock", P::Keypad8, kNone, 0, Typed(0x48)},
        Case{"the keypad's 5 with Num Lock is left out", P::Keypad5, kNone, 0, Nothing()},
        Case{"the keypad's operators", P::KeypadMultiply, kNone, 0, Typed(0x37)},
        Case{"the ISO key beside the left Shift", P::NonUsBackslash, kNone, 0, Typed(0x56)},
        Case{"a key the PC did not have types with scan code 0", P::None, kNone, 0, Typed(0)},
        Case{"and with Alt gives nothing", P::None, kAlt, 0, Nothing()}));

// Letters by position: Alt gives NUL and the letter's scan code, as the key
// script's alt+x names it, and the plain key types with the same code.
TEST(PcKeyboardLetters, AltIsNulAndTheScanCodeTheKeyScriptNames) {
    for (int i = 0; i < 26; ++i) {
        const char letter = char('a' + i);
        const P position = LetterKey(i);
        const PcKeyWord alt = PcKeyWordOf(position, kAlt);
        const PcKeyWord plain = PcKeyWordOf(position, kNone);
        Key named;
        ASSERT_TRUE(LookUpKey(std::string("alt+") + letter, named)) << letter;
        EXPECT_EQ(alt, (PcKeyWord{PcKeyResult::Word, Key{named.character, named.scanCode, 0x08}})) << letter;
        EXPECT_EQ(plain, (PcKeyWord{PcKeyResult::Typed, Key{0, named.scanCode}})) << letter;
        EXPECT_NE(PcScanCode(position), 0) << letter;
    }
}

// Every word carries the shift flags the BIOS kept at 0040:0017 as the key
// was typed, so a program sees Shift with an arrow (a selection) as the key
// script's shift+right gives it.
TEST(PcKeyboardShifts, EveryWordCarriesTheShiftFlags) {
    constexpr KeyModifiers kCtrlShift{true, true, false, false};
    const struct {
        const char* what;
        P position;
        KeyModifiers modifiers;
        uint8_t shifts;
    } cases[] = {
        {"Right", P::Right, kNone, 0x00},
        {"Shift+Right", P::Right, kShift, 0x02},
        {"Shift+Home", P::Home, kShift, 0x02},
        {"Ctrl+Left", P::Left, kCtrl, 0x04},
        {"Ctrl+Shift+Left", P::Left, kCtrlShift, 0x06},
        {"Alt+R", P::R, kAlt, 0x08},
        {"Alt+Shift+C", P::C, kAltShift, 0x0A},
        {"Shift+F1", P::F1, kShift, 0x02},
        {"Shift+Tab", P::Tab, kShift, 0x02},
        {"a typed capital", P::A, kShift, 0x02},
        {"AltGr is neither Ctrl nor Alt", P::Q, kAltGr, 0x00},
    };
    for (const auto& c : cases) {
        const PcKeyWord got = PcKeyWordOf(c.position, c.modifiers);
        ASSERT_NE(int(got.result), int(PcKeyResult::Nothing)) << c.what;
        EXPECT_EQ(int(got.key.shifts), int(c.shifts)) << c.what;
        EXPECT_EQ(int(ShiftFlagsOf(c.modifiers)), int(c.shifts)) << c.what;
    }
    // Shift+arrow is the key script's word for it, flags and all.
    Key named;
    ASSERT_TRUE(LookUpKey("shift+right", named));
    EXPECT_EQ(PcKeyWordOf(P::Right, kShift).key, named);
    // A key that gave nothing carries nothing either.
    EXPECT_EQ(PcKeyWordOf(P::Up, kAlt), Nothing());
}

// Every position's scan code is the one the key script gives the key that
// sits there.
TEST(PcKeyboardScanCodes, AgreeWithTheKeyNames) {
    // Several positions may share a code. The keypad's 7 has the code of Home, its 0 that of Ins
    // and its period that of Del, and the keypad's slash and Enter match the main ones. Only the
    // scan code is compared, as the character depends on modifiers and layout.
    const struct {
        P position;
        const char* word;
    } cases[] = {{P::Digit1, "1"},      {P::Digit0, "0"},           {P::F1, "f1"},
                 {P::F10, "f10"},       {P::Escape, "esc"},         {P::Minus, "minus"},
                 {P::Equals, "equals"}, {P::Grave, "backquote"},    {P::Apostrophe, "quote"},
                 {P::Slash, "slash"},   {P::KeypadDivide, "slash"}, {P::Keypad7, "home"},
                 {P::Keypad0, "ins"},   {P::KeypadPeriod, "del"},   {P::KeypadEnter, "enter"}};
    for (const auto& c : cases) {
        Key named;
        ASSERT_TRUE(LookUpKey(c.word, named)) << c.word;
        EXPECT_EQ(PcScanCode(c.position), named.scanCode) << c.word;
    }
    EXPECT_EQ(PcScanCode(P::None), 0);
    // F11 and F12 have scan codes although PcKeyWordOf gives nothing for F11. A code other than 0
    // therefore does not mean that the key puts a word in the buffer.
    EXPECT_EQ(PcScanCode(P::F11), 0x57);
    EXPECT_EQ(PcScanCode(P::F12), 0x58);
    EXPECT_EQ(PcScanCode(KeyPosition(250)), 0);  // no position: no code, no read past the table
}

}  // namespace
}  // namespace dorven::frontend
