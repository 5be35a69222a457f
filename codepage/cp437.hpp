// Code page 437, the adapter's character set: the character each code
// stands for, as Unicode, so fonts ordered by Unicode can be put into the
// adapter's code order and typed text can become the program's bytes; and
// the one UTF-8 decoder. The table is codepage/cp437.cpp (the art scripts
// under tools/art read it from there too).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace dorven::codepage {

// The Unicode characters code `code` may be found under in a console font,
// best first. Code 00h has none: it is always blank.
std::span<const char32_t> Cp437Unicode(uint8_t code);

// The code a typed character enters the program as: 20h..7Eh and 80h..FFh
// by their own characters; -1 for any other, control characters included
// (the symbols of 01h..1Fh and 7Fh would type as control keys).
int Cp437OfTyped(char32_t character);

// One UTF-8 character at p (before end); advances p. Malformed bytes give
// U+FFFD and move one byte; a sequence cut short stops before the byte that
// does not continue it.
char32_t DecodeUtf8(const uint8_t*& p, const uint8_t* end);

// UTF-8 text as code page 437 bytes; characters Cp437OfTyped has no code
// for are left out.
std::string Utf8ToCp437(std::string_view utf8);

}  // namespace dorven::codepage
