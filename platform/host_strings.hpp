// String and number helpers of the host, with BASIC's semantics: positions
// are 1-based, strings are CP437 bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace dorven::platform {

// 1-based position of `needle` in `haystack` at or after `start`, 0 if absent.
int FindSubstring(std::string_view haystack, std::string_view needle, int start = 1);
std::string Substring(std::string_view s, int start, int length = 32767);  // MID$
std::string LeftPart(std::string_view s, int n);                           // LEFT$
std::string RightPart(std::string_view s, int n);                          // RIGHT$
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
std::string UpperCase(std::string_view s);  // ASCII letters only
std::string Spaces(int n);
std::string CharString(int n, int code);  // STRING$
std::string CharString(int code);         // CHR$ (error 5 outside 0..255)
int CharCode(std::string_view s);         // ASC (error 5 on "")
int StringLength(std::string_view s);
int StringToInteger(std::string_view s);   // CVI: two bytes, low byte first
std::string NumberToString(double value);  // STR$: " 5", "-2.5", " .5"
double ParseNumber(std::string_view s);    // VAL
int16_t RoundToInteger(double value);      // CINT: halves to even, error 6 outside 16 bits
double RoundDown(double value);            // INT: floor
double Power(double base, double exponent);
void SwapIntegers(int16_t& a, int16_t& b);

}  // namespace dorven::platform
