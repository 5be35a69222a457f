/*
 * Converts between code points and UTF-8 bytes, one character at a time. The decoder takes the
 * length from the lead byte, gathers six bits from each following byte and then refuses what a
 * strict encoder would not write. The encoder picks the length by the size of the value, using the
 * same limits.
 */
#include "fonts/utf8.hpp"

namespace dorven::fonts {

bool DecodeUtf8Strict(const uint8_t*& p, const uint8_t* end, char32_t& out) {
    const uint8_t lead = *p;
    int more;
    char32_t c;
    char32_t least;
    if (lead < 0x80) {
        out = lead;
        ++p;
        return true;
    } else if ((lead & 0xE0) == 0xC0) {
        more = 1, c = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2, c = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3, c = lead & 0x07, least = 0x10000;
    } else {
        return false;
    }
    // The lead byte and `more` others must all lie before `end`.
    if (end - p <= more) return false;
    for (int i = 1; i <= more; ++i) {
        if ((p[i] & 0xC0) != 0x80) return false;
        c = c << 6 | (p[i] & 0x3F);
    }
    // `least` catches overlong forms: C0h 80h decodes to 0, below the 80h that two bytes must
    // reach.
    if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
    out = c;
    p += more + 1;
    return true;
}

void AppendUtf8(char32_t c, std::vector<uint8_t>& out) {
    if (c < 0x80) {
        out.push_back(uint8_t(c));
    } else if (c < 0x800) {
        out.push_back(uint8_t(0xC0 | c >> 6));
        out.push_back(uint8_t(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(uint8_t(0xE0 | c >> 12));
        out.push_back(uint8_t(0x80 | (c >> 6 & 0x3F)));
        out.push_back(uint8_t(0x80 | (c & 0x3F)));
    } else {
        out.push_back(uint8_t(0xF0 | c >> 18));
        out.push_back(uint8_t(0x80 | (c >> 12 & 0x3F)));
        out.push_back(uint8_t(0x80 | (c >> 6 & 0x3F)));
        out.push_back(uint8_t(0x80 | (c & 0x3F)));
    }
}

}  // namespace dorven::fonts
