#include "fonts/rom_font.hpp"

#include <algorithm>
#include <array>

#include "codepage/cp437.hpp"
#include "fonts/font_files.hpp"

namespace dorven::fonts {

namespace {

// Codes whose glyph is blank in code page 437; any other code needs ink.
bool BlankByRight(int code) { return code == 0x00 || code == 0x20 || code == 0xFF; }

bool HasInk(std::span<const uint8_t> glyph) {
    return std::any_of(glyph.begin(), glyph.end(), [](uint8_t b) { return b != 0; });
}

// The glyph for `code` in `f`. With `ownOnly`, only a glyph filed first under
// the character: fonts without a shape of their own file a stand-in as an
// alias (the VGA fonts file U+25B6, the right triangle, under the arrow).
const uint8_t* FindGlyph(const Font& f, int code, bool ownOnly) {
    if (!f.hasUnicodeTable) {
        if (ownOnly || size_t(code) >= f.glyphCount()) return nullptr;
        const auto g = f.glyph(size_t(code));
        return BlankByRight(code) || HasInk(g) ? g.data() : nullptr;
    }
    for (char32_t c : codepage::Cp437Unicode(uint8_t(code))) {
        for (size_t i = 0; i < f.unicode.size(); ++i) {
            const auto& names = f.unicode[i].values;
            const bool match =
                ownOnly ? (!names.empty() && names[0] == c) : std::find(names.begin(), names.end(), c) != names.end();
            if (!match) continue;
            const auto g = f.glyph(i);
            // A blank glyph where there should be ink is a hole in the font.
            if (BlankByRight(code) || HasInk(g)) return g.data();
        }
    }
    return nullptr;
}

}  // namespace

void PutInCp437Order(std::span<const Font* const> fonts, int height, codepage::RomFont& out,
                     std::vector<uint8_t>& missing) {
    out.height = height;
    out.glyphs.assign(256 * size_t(height), 0);
    missing.clear();
    for (int code = 1; code < 256; ++code) {
        const uint8_t* found = nullptr;
        for (bool ownOnly : {true, false}) {
            for (const Font* f : fonts) {
                if (f->width != 8 || f->height != height) continue;
                found = FindGlyph(*f, code, ownOnly);
                if (found) break;
            }
            if (found) break;
        }
        if (found)
            std::copy(found, found + height, out.glyphs.begin() + long(code) * height);
        else
            missing.push_back(uint8_t(code));
    }
}

bool ToRomFont(const Font& given, int height, codepage::RomFont& out, std::string& error,
               std::vector<uint8_t>* lacking) {
    // An 8-bit X font's codes say its characters, as a Unicode table would.
    const Font font = AsPsfLaysItOut(given);
    if (font.width != 8) {
        error = "glyphs are " + std::to_string(font.width) + " pixels wide; a ROM font's are 8";
        return false;
    }
    if (font.height != height) {
        error = "glyphs are " + std::to_string(font.height) + " lines high, not " + std::to_string(height);
        return false;
    }
    if (!font.hasUnicodeTable && font.glyphCount() < 256) {
        error = "no Unicode table and fewer than 256 glyphs";
        return false;
    }
    // Codes the font lacks stay blank, as on a card with a partial font.
    const std::array<const Font*, 1> fonts = {&font};
    std::vector<uint8_t> missing;
    codepage::RomFont result;
    PutInCp437Order(fonts, height, result, missing);
    if (!font.hasUnicodeTable)  // already in code order: code 00h as the file has it
        std::copy(font.bits.begin(), font.bits.begin() + height, result.glyphs.begin());
    out = std::move(result);
    if (lacking) *lacking = font.hasUnicodeTable ? missing : std::vector<uint8_t>{};
    return true;
}

bool LoadRomFont(const std::string& path, int height, codepage::RomFont& out, std::string& error,
                 std::vector<uint8_t>* lacking) {
    std::vector<uint8_t> bytes;
    Font font;
    return ReadFontFileBytes(path, bytes, error) && DecodeFont(bytes, font, error) &&
           ToRomFont(font, height, out, error, lacking);
}

}  // namespace dorven::fonts
