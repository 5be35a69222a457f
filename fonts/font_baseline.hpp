// Where a font's baseline lies in its cell, for the fonts whose files say:
// a BDF cell (FONTBOUNDINGBOX) is placed by its offset from the baseline.
#pragma once

#include "fonts/font.hpp"

namespace dorven::fonts {

// The number of the cell's rows above the baseline (0 to the height), or -1
// for a font whose file does not place its glyphs on one (PSF, raw, ROM).
int BaselineRow(const Font& font);

}  // namespace dorven::fonts
