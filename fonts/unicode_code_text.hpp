// A Unicode value as people and font files write it: "U+" and its hex
// digits, at least four ("U+00C4").
#pragma once

#include <string>
#include <string_view>

namespace dorven::fonts {

std::string UnicodeCodeText(char32_t c);
// The value of `word`, "U+" and 1 to 6 hex digits in upper case; with
// `anyCase` "u+" and lower-case digits too. Not held to U+10FFFF: the
// caller says what a larger value is.
bool ParseUnicodeCodeText(std::string_view word, bool anyCase, char32_t& c);

}  // namespace dorven::fonts
