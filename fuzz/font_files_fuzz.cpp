// The font readers on any bytes, and what they read written back: the
// writer's file must read again as the same font and write the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fonts/font_files.hpp"

using namespace dorven;

namespace {

bool SameGlyphsAndTable(const fonts::Font& a, const fonts::Font& b) {
    return a.width == b.width && a.height == b.height && a.bits == b.bits && a.hasUnicodeTable == b.hasUnicodeTable &&
           a.unicode == b.unicode && a.psf == b.psf;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fonts::Font font;
    std::string error;
    if (!fonts::DecodeFont({data, size}, font, error)) {
        if (error.empty()) std::abort();  // every refusal says why
        return 0;
    }
    std::vector<uint8_t> once, twice;
    if (!fonts::EncodeFont(font, font.origin, once, error)) std::abort();  // what was read can be written
    fonts::Font again;
    if (!fonts::DecodeFont(once, again, error)) std::abort();
    if (!SameGlyphsAndTable(font, again)) std::abort();
    if (!fonts::EncodeFont(again, again.origin, twice, error) || twice != once) std::abort();
    // The other formats either take the font, and give its glyphs back, or
    // say why not.
    for (auto format :
         {fonts::FontFormat::Psf1, fonts::FontFormat::Psf2, fonts::FontFormat::Raw, fonts::FontFormat::Bdf}) {
        std::vector<uint8_t> out;
        error.clear();
        if (!fonts::EncodeFont(font, format, out, error)) {
            if (error.empty()) std::abort();
            continue;
        }
        fonts::Font other;
        if (!fonts::DecodeFont(out, other, error)) std::abort();
        if (other.width != font.width || other.height != font.height || other.bits != font.bits) std::abort();
        if (format != fonts::FontFormat::Raw && other.unicode != font.unicode) std::abort();
    }
    return 0;
}
