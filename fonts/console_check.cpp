#include "fonts/console_check.hpp"

namespace dorven::fonts {

namespace {

constexpr size_t kSpace = 32;

bool Blank(const Font& font, size_t glyph) {
    for (int y = 0; y < font.height; ++y)
        for (int x = 0; x < font.width; ++x)
            if (font.pixel(glyph, x, y)) return false;
    return true;
}

}  // namespace

bool Psf1Holds(const Font& font) {
    const size_t n = font.glyphCount();
    return font.width == 8 && (n == 256 || n == 512);
}

std::vector<std::string> ConsoleWarnings(const Font& font) {
    std::vector<std::string> warnings;
    if (font.psf.version == 1 && !Psf1Holds(font))
        warnings.push_back("PSF1 holds only fonts 8 pixels wide of 256 or 512 glyphs; written as PSF2.");
    if (font.glyphCount() > kSpace && !Blank(font, kSpace))
        warnings.push_back("Glyph 32, the console's space, is not blank: its font loader complains.");
    if (font.glyphCount() > kConsoleGlyphs)
        warnings.push_back("The console shows the first " + std::to_string(kConsoleGlyphs) + " of the " +
                           std::to_string(font.glyphCount()) + " glyphs.");
    return warnings;
}

}  // namespace dorven::fonts
