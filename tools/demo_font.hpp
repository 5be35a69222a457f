// The demo font as text art: one block per code, a header line
// "code 65 'A'" and 14 rows of 8 pixels ('#' set, '.' clear). Compiled, it is
// 256 glyphs of 14 bytes, byte r row r from the top, bit 7 the leftmost pixel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/data_buffer_layout.hpp"
#include "tools/picture.hpp"

namespace dorven::tools {

inline constexpr int kDemoFontRows = formats::data_buffer::kDemoFontRows;
inline constexpr size_t kDemoFontBytes = formats::data_buffer::kDemoFontBytes;

// Throws InputError (with the line number) unless every code 0..255 is given
// exactly once with 14 rows of 8 '#'/'.' characters.
std::vector<uint8_t> ParseFontArt(const std::string& text);
std::string FormatFontArt(const std::vector<uint8_t>& font);
// The 32 x 8 table of the font editor: code k at 16 * (k % 32), 19 * (k / 32),
// colour 7 on black, every pixel `scale` x `scale`.
Picture RenderFontTable(const std::vector<uint8_t>& font, int scale = 2);

}  // namespace dorven::tools
