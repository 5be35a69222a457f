/*
 * Writes a character value as "U+" text and reads such text back, each without state, so a value
 * of up to six hex digits survives the round trip.
 */
#include "fonts/unicode_code_text.hpp"

#include <cstdio>

namespace dorven::fonts {

std::string UnicodeCodeText(char32_t c) {
    // A 32-bit value needs at most "U+", eight digits and the final zero: 11 bytes.
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", unsigned(c));
    return buf;
}

bool ParseUnicodeCodeText(std::string_view word, bool anyCase, char32_t& c) {
    // At most six digits get through, so v cannot pass FFFFFF.
    if (word.size() < 3 || word.size() > 8 || word[1] != '+') return false;
    if (word[0] != 'U' && !(anyCase && word[0] == 'u')) return false;
    unsigned long v = 0;
    for (size_t i = 2; i < word.size(); ++i) {
        const char d = word[i];
        const int x = d >= '0' && d <= '9'              ? d - '0'
                      : d >= 'A' && d <= 'F'            ? d - 'A' + 10
                      : anyCase && d >= 'a' && d <= 'f' ? d - 'a' + 10
                                                        : -1;
        if (x < 0) return false;
        v = v * 16 + unsigned(x);
    }
    c = char32_t(v);
    return true;
}

}  // namespace dorven::fonts
