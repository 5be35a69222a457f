// The code tables of the 8-bit character sets X fonts come in, made from
// Python's codecs by fonts/make_charset_tables.py. 0 stands for no character.
#pragma once

#include <cstdint>

namespace dorven::fonts {

// A0h..FFh of ISO 8859 part `part` (00h..9Fh stand for themselves), or null
// for a part there is none of.
const uint16_t* Iso8859High(int part);
// 80h..FFh of KOI8-R (00h..7Fh are ASCII).
extern const uint16_t kKoi8RHigh[128];

}  // namespace dorven::fonts
