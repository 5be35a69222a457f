// What the BDF reader and writer agree on beyond the format itself: the
// properties and glyph comments that carry a PSF font's header and Unicode
// table through BDF, so that PSF to BDF to PSF gives the same file.
#pragma once

#include <string>

#include "fonts/font.hpp"

namespace dorven::fonts::bdf {

constexpr const char* kPsfVersion = "DORVEN_PSF_VERSION";
constexpr const char* kPsf1Mode = "DORVEN_PSF1_MODE";
constexpr const char* kPsf2Version = "DORVEN_PSF2_VERSION";
constexpr const char* kPsf2Flags = "DORVEN_PSF2_FLAGS";
constexpr const char* kPsf2Extra = "DORVEN_PSF2_EXTRA";       // hex
constexpr const char* kPsfTrailing = "DORVEN_PSF_TRAILING";   // hex
constexpr const char* kUnicodeTable = "DORVEN_UNICODE_TABLE";  // 1 or 0
// A glyph's Unicode entry: "COMMENT unicode U+0041 U+00C0 {U+0041,U+0300}".
constexpr const char* kUnicodeComment = "COMMENT unicode";

std::string FormatUnicode(const GlyphUnicode& u);
// False when `text` (what follows kUnicodeComment) is malformed.
bool ParseUnicode(const std::string& text, GlyphUnicode& u);

}  // namespace dorven::fonts::bdf
