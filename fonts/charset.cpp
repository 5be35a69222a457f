/*
 * Turns an X font's registry and encoding into a Charset, then uses that to map codes to
 * characters and back. GlyphForCharacter is where a lookup ends: it asks the font's Unicode table
 * if there is one, otherwise goes through CodeOfUnicode and searches the font's codes. Nothing is
 * kept between calls.
 */
#include "fonts/charset.hpp"

#include <algorithm>
#include <cctype>

#include "codepage/cp437.hpp"
#include "fonts/charset_tables.hpp"

namespace dorven::fonts {

namespace {

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return s;
}

}  // namespace

Charset CharsetOfXlfd(const std::string& registry, const std::string& encoding) {
    const std::string r = Upper(registry), e = Upper(encoding);
    if (r == "ISO10646") return {CharsetKind::Unicode, 0};
    if (r == "ISO8859") {
        int part = 0;
        // "15" gives 1, then 15. A character that is not a digit gives 1000, which no later digit
        // can bring back under 100, so "5X" and "X5" both end without a table.
        for (char c : e) part = c >= '0' && c <= '9' && part < 100 ? part * 10 + (c - '0') : 1000;
        if (Iso8859High(part)) return {CharsetKind::Iso8859, part};
    }
    if ((r == "KOI8" && e == "R") || (r == "KOI8-R" && (e.empty() || e == "0"))) return {CharsetKind::Koi8R, 0};
    if ((r == "IBM" && (e == "CP437" || e == "437")) || (r == "CP437" || r == "IBM437")) return {CharsetKind::Cp437, 0};
    return {};
}

char32_t UnicodeOfCode(const Charset& charset, int32_t code) {
    if (code < 0) return 0;
    switch (charset.kind) {
    case CharsetKind::ByCode: return 0;
    case CharsetKind::Unicode: return code <= 0x10FFFF ? char32_t(code) : 0;
    case CharsetKind::Iso8859:
        if (code > 0xFF) return 0;
        // The part must be one Iso8859High has a table for, as CharsetOfXlfd makes sure. Code A0h
        // is entry 0.
        return code < 0xA0 ? char32_t(code) : Iso8859High(charset.part)[code - 0xA0];
    case CharsetKind::Koi8R:
        if (code > 0xFF) return 0;
        return code < 0x80 ? char32_t(code) : kKoi8RHigh[code - 0x80];
    case CharsetKind::Cp437: {
        if (code > 0xFF) return 0;
        const auto names = codepage::Cp437Unicode(uint8_t(code));
        return names.empty() ? 0 : names[0];
    }
    }
    return 0;
}

int32_t CodeOfUnicode(const Charset& charset, char32_t c) {
    if (charset.kind == CharsetKind::ByCode || charset.kind == CharsetKind::Unicode)
        return c <= 0x10FFFF ? int32_t(c) : -1;
    for (int32_t code = 0; code < 256; ++code) {
        if (charset.kind == CharsetKind::Cp437) {
            const auto names = codepage::Cp437Unicode(uint8_t(code));
            // A CP437 code can stand for several characters, and UnicodeOfCode gives just the
            // first, so the whole list is searched here.
            if (std::find(names.begin(), names.end(), c) != names.end()) return code;
        } else if (UnicodeOfCode(charset, code) == c && c != 0) {
            return code;
        }
    }
    return -1;
}

long GlyphForCharacter(const Font& font, char32_t c) {
    if (font.hasUnicodeTable) return font.find(c);
    if (font.codes.empty()) return c < font.glyphCount() ? long(c) : -1;
    const int32_t code = CodeOfUnicode(font.charset, c);
    // Must come before the search: unencoded glyphs hold -1 in codes, so a character without a
    // code would otherwise find the first of them.
    if (code < 0) return -1;
    const auto at = std::find(font.codes.begin(), font.codes.end(), code);
    return at == font.codes.end() ? -1 : long(at - font.codes.begin());
}

}  // namespace dorven::fonts
