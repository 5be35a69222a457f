// The key of a key number (platform/key_codes.hpp) as a scripted console puts
// it in the BIOS buffer, so the fixtures name keys by the machine's one table.
// A character goes in without a scan code: Host::ReadKey gives a program only
// the character.
#pragma once

#include <cstdint>

#include "platform/key_codes.hpp"
#include "platform/keyboard.hpp"

namespace dorven::test_support {

inline platform::Key BiosKey(int keyNumber) {
    if (keyNumber < 256) return platform::Key{uint8_t(keyNumber), 0};
    return platform::Key{0, uint8_t(keyNumber / 256)};
}

}  // namespace dorven::test_support
