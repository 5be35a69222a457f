// What the text console makes of a font saved as PSF: it loads what it is
// given, but its loader complains of a space that is not blank and it shows
// no more than 512 glyphs. The file is written all the same; these are
// things to tell the user.
#pragma once

#include <string>
#include <vector>

#include "fonts/font.hpp"

namespace dorven::fonts {

// The console's glyph limit.
constexpr size_t kConsoleGlyphs = 512;

// True when PSF version 1 can hold the font: 8 pixels wide, 256 or 512 glyphs.
bool Psf1Holds(const Font& font);

// The warnings for `font` written as PSF (in the version FormatForName
// gives): glyph 32 not blank, more than 512 glyphs, and PSF1 asked for
// (psf.version 1) where it cannot hold the font, so that PSF2 is written.
// Each is a sentence of its own; none when the console takes it as it is.
std::vector<std::string> ConsoleWarnings(const Font& font);

}  // namespace dorven::fonts
