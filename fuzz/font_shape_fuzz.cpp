// The changes to a font as a whole on any font read from any bytes, asked
// for by the input's first bytes: each is done or refused with a reason,
// and what is done is written in the font's format and read back as the
// same glyphs, table and codes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fonts/font_files.hpp"
#include "fonts/font_shape.hpp"

using namespace dorven;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8) return 0;
    const uint8_t* ask = data;  // what to change, and by how much
    fonts::Font font;
    std::string error;
    if (!fonts::DecodeFont({data + 8, size - 8}, font, error)) return 0;
    auto done = [&](bool ok) {
        if (!ok && error.empty()) std::abort();  // every refusal says why
        error.clear();
    };
    const size_t n = font.glyphCount();
    switch (ask[0] % 5) {
    case 0: done(fonts::AddGlyphs(font, ask[1] | ask[2] << 8, error)); break;
    case 1: done(fonts::RemoveGlyphs(font, ask[1] % (n + 1), ask[2] | ask[3] << 8, error)); break;
    case 2: done(fonts::ResizeCell(font, ask[1] % 18, ask[2] % 34, fonts::CellAnchor(ask[3] % 3), error)); break;
    case 3: fonts::ShiftGlyphs(font, fonts::ShiftDirection(ask[1] % 4)); break;
    default: {
        std::vector<char32_t> values;
        const std::string typed(reinterpret_cast<const char*>(ask + 2), 6);
        if (fonts::ParseUnicodeValues(typed, values, error))
            done(fonts::SetUnicodeValues(font, ask[1] % n, values, error));
        else
            done(false);
    }
    }
    std::vector<uint8_t> out;
    if (!fonts::EncodeFont(font, font.origin, out, error)) {
        if (error.empty()) std::abort();
        return 0;  // too large for its format: said so
    }
    fonts::Font back;
    if (!fonts::DecodeFont(out, back, error)) std::abort();
    if (back.width != font.width || back.height != font.height || back.glyphCount() != font.glyphCount()) std::abort();
    for (size_t g = 0; g < font.glyphCount(); ++g)
        for (int y = 0; y < font.height; ++y)
            for (int x = 0; x < font.width; ++x)
                if (back.pixel(g, x, y) != font.pixel(g, x, y)) std::abort();
    if (font.origin != fonts::FontFormat::Raw && back.unicode != font.unicode) std::abort();
    if (font.origin == fonts::FontFormat::Bdf && !font.codes.empty() && back.codes != font.codes) std::abort();
    return 0;
}
