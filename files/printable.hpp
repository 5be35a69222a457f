// What comes from files and names, made safe to print: a terminal takes
// control characters as commands (a title set, the screen cleared), so a
// font's glyph name, a file name or a word of a key script could forge the
// screen. Every message of the programs and tools shows such text through
// this one function.
#pragma once

#include <string>
#include <string_view>

namespace dorven::files {

// `text` with printable ASCII and well-formed UTF-8 as they are, and every
// control character (C0, DEL, C1) and stray byte written as an escape:
// "\n", "\t", "\r", "\e", "\xNN".
std::string Printable(std::string_view text);

}  // namespace dorven::files

namespace dorven::files {

// From now on, what goes to std::cerr passes through Printable, lines kept:
// a message that took a name or a word from outside without quoting it
// still cannot reach the terminal as a command. Call once, early.
void KeepStandardErrorPrintable();

}  // namespace dorven::files
