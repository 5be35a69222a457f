// The writers of each format, behind EncodeFont, and the checks they share.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fonts/font.hpp"

namespace dorven::fonts {

bool WritePsf(const Font& font, FontFormat version, std::vector<uint8_t>& out, std::string& error);
bool WriteRaw(const Font& font, std::vector<uint8_t>& out, std::string& error);
bool WriteBdf(const Font& font, std::vector<uint8_t>& out, std::string& error);

// False with the reason when the size is one this library does not take.
bool CheckGlyphSize(long width, long height, std::string& error);
// False with the reason when the font's fields disagree with each other.
bool CheckFont(const Font& font, std::string& error);

}  // namespace dorven::fonts
