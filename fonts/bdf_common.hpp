// What the BDF reader and writer agree on beyond the format itself: the
// properties and glyph comments that carry a PSF font's header and Unicode
// table through BDF, so that PSF to BDF to PSF gives the same file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fonts/font.hpp"

namespace dorven::fonts::bdf {

constexpr const char* kPsfVersion = "DORVEN_PSF_VERSION";
constexpr const char* kPsf1Mode = "DORVEN_PSF1_MODE";
constexpr const char* kPsf2Version = "DORVEN_PSF2_VERSION";
constexpr const char* kPsf2Flags = "DORVEN_PSF2_FLAGS";
constexpr const char* kPsf2Extra = "DORVEN_PSF2_EXTRA";        // hex
constexpr const char* kPsfTrailing = "DORVEN_PSF_TRAILING";    // hex
constexpr const char* kUnicodeTable = "DORVEN_UNICODE_TABLE";  // 1 or 0
// A glyph's Unicode entry: "COMMENT unicode U+0041 U+00C0 {U+0041,U+0300}".
constexpr const char* kUnicodeComment = "COMMENT unicode";

// A line's first word and what follows it, without the blanks (space, tab,
// carriage return) around them.
void SplitLine(const std::string& raw, std::string& keyword, std::string& rest);
// The first `n` whole numbers of `text` (each within 32 bits). False when
// there are fewer or one is malformed.
bool ParseNumbers(const std::string& text, int n, int64_t* out);
// The cell of kept header lines: the last FONTBOUNDINGBOX outside the
// properties, as the reader takes it. False when there is none.
bool HeaderCell(const std::vector<std::string>& lines, int64_t cell[4]);

std::string FormatUnicode(const GlyphUnicode& u);
// False when `text` (what follows kUnicodeComment) is malformed or holds
// more than the bounds of one glyph's entry (font_files.hpp).
bool ParseUnicode(const std::string& text, GlyphUnicode& u);

}  // namespace dorven::fonts::bdf
