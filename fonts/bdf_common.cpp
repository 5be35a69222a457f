#include "fonts/bdf_common.hpp"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "fonts/font_files.hpp"
#include "fonts/unicode_code_text.hpp"

namespace dorven::fonts::bdf {

namespace {

// "U+XXXX", at most U+10FFFF.
bool ParseCode(const std::string& s, char32_t& c) {
    char32_t v = 0;
    if (!ParseUnicodeCodeText(s, false, v) || v > 0x10FFFF) return false;
    c = v;
    return true;
}

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

void SplitLine(const std::string& raw, std::string& keyword, std::string& rest) {
    size_t a = 0;
    while (a < raw.size() && Blank(raw[a])) ++a;
    size_t k = a;
    while (k < raw.size() && !Blank(raw[k])) ++k;
    keyword.assign(raw, a, k - a);
    while (k < raw.size() && Blank(raw[k])) ++k;
    size_t e = raw.size();
    while (e > k && Blank(raw[e - 1])) --e;
    rest.assign(raw, k, e - k);
}

bool ParseNumbers(const std::string& text, int n, int64_t* out) {
    std::string word, rest = text;
    for (int i = 0; i < n; ++i) {
        SplitLine(rest, word, rest);
        if (word.empty()) return false;
        char* end = nullptr;
        errno = 0;
        out[i] = std::strtoll(word.c_str(), &end, 10);
        if (errno || *end || out[i] < -2147483647 || out[i] > 2147483647) return false;
    }
    return true;
}

bool HeaderCell(const std::vector<std::string>& lines, int64_t cell[4]) {
    bool found = false, inProperties = false;
    std::string keyword, rest;
    for (const std::string& line : lines) {
        SplitLine(line, keyword, rest);
        if (keyword == "STARTPROPERTIES")
            inProperties = true;
        else if (keyword == "ENDPROPERTIES")
            inProperties = false;
        else if (!inProperties && keyword == "FONTBOUNDINGBOX")
            found = ParseNumbers(rest, 4, cell);
    }
    return found;
}

std::string FormatUnicode(const GlyphUnicode& u) {
    std::string s;
    for (char32_t c : u.values) s += " " + UnicodeCodeText(c);
    for (const auto& seq : u.sequences) {
        s += " {";
        for (size_t i = 0; i < seq.size(); ++i) s += (i ? "," : "") + UnicodeCodeText(seq[i]);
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
            if (!u.sequences.empty() || !ParseCode(token, c) || u.values.size() >= kMaxUnicodeValues) return false;
            u.values.push_back(c);
            continue;
        }
        if (token.back() != '}' || token.size() < 2 || u.sequences.size() >= kMaxGlyphSequences) return false;
        std::vector<char32_t> seq;
        std::istringstream parts(token.substr(1, token.size() - 2));
        std::string part;
        while (std::getline(parts, part, ',')) {
            if (!ParseCode(part, c) || seq.size() >= kMaxSequenceValues) return false;
            seq.push_back(c);
        }
        u.sequences.push_back(std::move(seq));
    }
    return true;
}

}  // namespace dorven::fonts::bdf
