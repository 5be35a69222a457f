// Fonts as the stand-in machine's ROM fonts: 256 glyphs 8 pixels wide in
// code page 437 order, for the ROM font builder and the --rom-font options.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "codepage/rom_font.hpp"
#include "fonts/font.hpp"

namespace dorven::fonts {

// Builds a 256-glyph font in code page 437 order from 8-pixel-wide fonts of
// `height` lines, looking each code up in `fonts` in turn (by their Unicode
// tables; a font without one counts as code page 437 order already). Code
// 00h is blank. Codes no font has stay blank and are listed in `missing`.
void PutInCp437Order(std::span<const Font* const> fonts, int height, codepage::RomFont& out,
                     std::vector<uint8_t>& missing);

// One font as a ROM font of `height` lines: 8 pixels wide, that height, and
// either a Unicode table or at least 256 glyphs in code order. False with
// the reason. The codes its Unicode table has no glyph for (left blank) go
// to `lacking`; a font in code order lacks none.
bool ToRomFont(const Font& font, int height, codepage::RomFont& out, std::string& error,
               std::vector<uint8_t>* lacking = nullptr);

// A font file (any format LoadFont reads) as a ROM font of `height` lines,
// for --rom-font8/14/16. False with the reason; the caller names the file.
bool LoadRomFont(const std::string& path, int height, codepage::RomFont& out, std::string& error,
                 std::vector<uint8_t>* lacking = nullptr);

}  // namespace dorven::fonts
