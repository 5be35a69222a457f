// A user's PSF file in place of a built-in ROM font (--rom-font8/14/16).
// Errors say why; the caller names the file.
#include <array>

#include "platform/bios.hpp"
#include "platform/psf_font.hpp"

namespace dorven::platform {

bool LoadPsfRomFont(const std::string& path, int height, RomFont& out, std::string& error) {
    std::vector<uint8_t> bytes;
    PsfFont font;
    std::string why;
    if (!ReadFontFile(path, bytes, why) || !ParsePsf(bytes, font, why)) {
        error = why;
        return false;
    }
    if (font.width != 8) {
        error = "glyphs are " + std::to_string(font.width) + " pixels wide; a ROM font's are 8";
        return false;
    }
    if (font.height != height) {
        error = "glyphs are " + std::to_string(font.height) + " lines high, not " + std::to_string(height);
        return false;
    }
    if (!font.hasUnicodeTable && font.glyphCount < 256) {
        error = "no Unicode table and fewer than 256 glyphs";
        return false;
    }
    // Codes the font lacks stay blank, as on a card with a partial font.
    const std::array<const PsfFont*, 1> fonts = {&font};
    std::vector<uint8_t> missing;
    RomFont result;
    PutInCp437Order(fonts, height, result, missing);
    if (!font.hasUnicodeTable)  // already in code order: code 00h as the file has it
        std::copy(font.glyphs.begin(), font.glyphs.begin() + height, result.glyphs.begin());
    out = std::move(result);
    return true;
}

}  // namespace dorven::platform
