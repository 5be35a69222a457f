/// @file key_codes.hpp
/// @brief A key as one number, as programs compare it, and the keys by name.
///
/// `Host::ReadKey` gives a key as BASIC's INKEY$ did: one character, or NUL
/// and the scan code of an extended key (arrows, F-keys, Alt+letter). As one
/// number, a key with a character gives the character's code (CP437: 'a', 13
/// for Enter, 27 for Esc), an extended key its scan code times 256 (kKeyUp is
/// 48h * 256). Every program and both font editors read keys by this rule.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace dorven::platform {

class Host;

/// A key's number for the scan code of an extended key.
/// @param scanCode the key's scan code (48h for Up)
/// @return scanCode * 256
constexpr int ExtendedKey(int scanCode) { return scanCode * 256; }

/// Keys by name, as WaitForKey and PollKey give them.
enum KeyCode : int {
    kKeyNone = 0,  ///< PollKey: no key was waiting
    kKeyBackspace = 8,
    kKeyTab = 9,
    kKeyEnter = 13,
    kKeyEscape = 27,
    kKeySpace = 32,
    kKeyF1 = ExtendedKey(0x3B),  ///< F2 to F10 follow: kKeyF1 + ExtendedKey(n - 1)
    kKeyF10 = ExtendedKey(0x44),
    kKeyHome = ExtendedKey(0x47),
    kKeyUp = ExtendedKey(0x48),
    kKeyPageUp = ExtendedKey(0x49),
    kKeyLeft = ExtendedKey(0x4B),
    kKeyRight = ExtendedKey(0x4D),
    kKeyEnd = ExtendedKey(0x4F),
    kKeyDown = ExtendedKey(0x50),
    kKeyPageDown = ExtendedKey(0x51),
    kKeyInsert = ExtendedKey(0x52),
    kKeyDelete = ExtendedKey(0x53),
};

/// The scan code of a letter's key on the PC keyboard (set 1).
/// @param letter 'a' to 'z' or 'A' to 'Z'
/// @return its key's scan code, 0 for any other character
constexpr uint8_t LetterScanCode(char letter) {
    constexpr std::array<uint8_t, 26> kScans = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                                0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                                0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    if (letter >= 'a' && letter <= 'z') return kScans[size_t(letter - 'a')];
    if (letter >= 'A' && letter <= 'Z') return kScans[size_t(letter - 'A')];
    return 0;
}

/// Alt with a letter: an extended key, the letter key's scan code.
/// @param letter 'a' to 'z' (either case)
/// @return the key's number (AltKey('r') is 13h * 256)
constexpr int AltKey(char letter) { return ExtendedKey(LetterScanCode(letter)); }

/// Ctrl with a letter: the letter's control character.
/// @param letter 'a' to 'z' (either case)
/// @return 1 for Ctrl+A to 26 for Ctrl+Z
constexpr int CtrlKey(char letter) { return (letter | 0x20) - 'a' + 1; }

/// The number of a key as `Host::ReadKey` gives it.
/// @param key "" (no key), one character, or NUL and a scan code
/// @return kKeyNone for "", else the key's number
int KeyNumber(std::string_view key);

/// Polls `Host::ReadKey` until a key comes and gives its number (each empty
/// poll is an idle step: the front end may sleep or show a frame).
/// @param host the machine's host
/// @return the key's number
int WaitForKeyNumber(Host& host);

}  // namespace dorven::platform
