// Any RGBA picture in the 16 EGA colours. Without a choice only pictures
// already in them are taken (transparency refused); --quantize takes each
// pixel to the nearest of the 16 as the eye sees it (OKLab), --dither
// spreads what that loses over the neighbours (Floyd-Steinberg), and
// --alpha-colour gives pixels less than half opaque a colour of their own.
#pragma once

#include <string>

#include "png/indexed_png.hpp"
#include "tools/picture.hpp"

namespace dorven::tools {

// Throws InputError naming the first pixel it cannot take, and the options
// that would take it.
Picture ToEgaColours(const png::RgbaPicture& rgba, const std::string& name, const EgaColourChoice& choice);

}  // namespace dorven::tools
