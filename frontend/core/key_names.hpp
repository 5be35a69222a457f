// The keys a key script (or a front end) can name, with the character and
// scan code a PC keyboard put in the BIOS buffer for each.
#pragma once

#include <span>
#include <string_view>

#include "platform/keyboard.hpp"

namespace dorven::frontend {

struct KeyName {
    const char* word;  // as written in a key script: "space", "alt+r", "A"
    platform::Key key;
};

// Every named key: editing and cursor keys, F1..F10, letters of both cases,
// digits, punctuation by name ("comma", "period", ...), Alt+letter.
std::span<const KeyName> KeyNames();

// False when no key has that name. Case does not matter, except for single
// letters ("a" and "A" are two keys).
bool LookUpKey(std::string_view word, platform::Key& key);

// The name of a key, or "" when it has none (the first name where two share a key).
std::string_view KeyWord(const platform::Key& key);

}  // namespace dorven::frontend
