// UTF-8 as the PSF2 Unicode table and BDF names use it: strict, so that a
// value read and written again gives the same bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace dorven::fonts {

// Decodes one character at `p` (p < end) and moves past it. False, with `p`
// unmoved, on a malformed, overlong or surrogate encoding or one beyond
// U+10FFFF.
bool DecodeUtf8Strict(const uint8_t*& p, const uint8_t* end, char32_t& out);
// Appends the shortest encoding of `c` (at most U+10FFFF).
void AppendUtf8(char32_t c, std::vector<uint8_t>& out);

}  // namespace dorven::fonts
