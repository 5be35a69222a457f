#include "fonts/bdf_common.hpp"

#include <cstdio>
#include <sstream>

namespace dorven::fonts::bdf {

namespace {

std::string Code(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", unsigned(c));
    return buf;
}

// "U+XXXX", at most U+10FFFF.
bool ParseCode(const std::string& s, char32_t& c) {
    if (s.size() < 3 || s.size() > 8 || s[0] != 'U' || s[1] != '+') return false;
    unsigned long v = 0;
    for (size_t i = 2; i < s.size(); ++i) {
        const char d = s[i];
        const int x = d >= '0' && d <= '9' ? d - '0' : d >= 'A' && d <= 'F' ? d - 'A' + 10 : -1;
        if (x < 0) return false;
        v = v * 16 + unsigned(x);
    }
    if (v > 0x10FFFF) return false;
    c = char32_t(v);
    return true;
}

}  // namespace

std::string FormatUnicode(const GlyphUnicode& u) {
    std::string s;
    for (char32_t c : u.values) s += " " + Code(c);
    for (const auto& seq : u.sequences) {
        s += " {";
        for (size_t i = 0; i < seq.size(); ++i) s += (i ? "," : "") + Code(seq[i]);
        s += "}";
    }
    return s;
}

bool ParseUnicode(const std::string& text, GlyphUnicode& u) {
    u = {};
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        char32_t c;
        if (token.front() != '{') {
            if (!u.sequences.empty() || !ParseCode(token, c)) return false;
            u.values.push_back(c);
            continue;
        }
        if (token.back() != '}' || token.size() < 2) return false;
        std::vector<char32_t> seq;
        std::istringstream parts(token.substr(1, token.size() - 2));
        std::string part;
        while (std::getline(parts, part, ',')) {
            if (!ParseCode(part, c)) return false;
            seq.push_back(c);
        }
        u.sequences.push_back(std::move(seq));
    }
    return true;
}

}  // namespace dorven::fonts::bdf
