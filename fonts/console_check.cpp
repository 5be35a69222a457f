// What the Linux console makes of a PSF font: things worth a word to the
// user, none of them a reason not to save.
#include <algorithm>

#include "fonts/font_files.hpp"

namespace dorven::fonts {

std::vector<std::string> CheckConsoleFont(const Font& given, FontFormat& format) {
    // What the file will hold, not how the font was read.
    const Font font = AsPsfLaysItOut(given);
    std::vector<std::string> warnings;
    const size_t n = font.glyphCount();
    if (format == FontFormat::Psf1 && (font.width != 8 || (n != 256 && n != 512))) {
        warnings.push_back("PSF version 1 holds 256 or 512 glyphs 8 pixels wide, not " + std::to_string(n) + " of " +
                           std::to_string(font.width) + ": written as PSF version 2");
        format = FontFormat::Psf2;
    }
    if (n > 32) {
        const auto space = font.glyph(32);
        if (std::any_of(space.begin(), space.end(), [](uint8_t b) { return b != 0; }))
            warnings.push_back("glyph 32 (the space) is not blank: the console's font loader complains of it");
    }
    if (n > 512)
        warnings.push_back("the font has " + std::to_string(n) + " glyphs; the console uses only the first 512");
    return warnings;
}

}  // namespace dorven::fonts
