// String and number helpers with BASIC's semantics.
#include "platform/host_strings.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/host_error.hpp"

namespace dorven::platform {

namespace {

constexpr int kMaxStringLength = 32767;

[[noreturn]] void Illegal(const char* routine) { throw HostError(kIllegalFunctionCall, routine); }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

}  // namespace

int FindSubstring(std::string_view haystack, std::string_view needle, int start) {
    if (start < 1) Illegal("FindSubstring");
    const size_t from = size_t(start - 1);
    if (haystack.empty() || from >= haystack.size()) return 0;
    if (needle.empty()) return start;
    const size_t at = haystack.find(needle, from);
    return at == std::string_view::npos ? 0 : int(at) + 1;
}

std::string Substring(std::string_view s, int start, int length) {
    if (start < 1 || length < 0) Illegal("Substring");
    const size_t from = size_t(start - 1);
    if (from >= s.size()) return {};
    return std::string(s.substr(from, size_t(length)));
}

std::string LeftPart(std::string_view s, int n) {
    if (n < 0) Illegal("LeftPart");
    return std::string(s.substr(0, size_t(n)));
}

std::string RightPart(std::string_view s, int n) {
    if (n < 0) Illegal("RightPart");
    const size_t take = std::min(s.size(), size_t(n));
    return std::string(s.substr(s.size() - take));
}

std::string TrimLeft(std::string_view s) {
    const size_t first = s.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string() : std::string(s.substr(first));
}

std::string TrimRight(std::string_view s) {
    const size_t last = s.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string() : std::string(s.substr(0, last + 1));
}

std::string UpperCase(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return out;
}

std::string Spaces(int n) {
    if (n < 0 || n > kMaxStringLength) Illegal("Spaces");
    return std::string(size_t(n), ' ');
}

std::string CharString(int n, int code) {
    if (n < 0 || n > kMaxStringLength || code < 0 || code > 255) Illegal("CharString");
    return std::string(size_t(n), char(code));
}

std::string CharString(int code) {
    if (code < 0 || code > 255) Illegal("CharString");
    return std::string(1, char(code));
}

int CharCode(std::string_view s) {
    if (s.empty()) Illegal("CharCode");
    return static_cast<unsigned char>(s[0]);
}

int StringLength(std::string_view s) { return int(s.size()); }

int StringToInteger(std::string_view s) {
    if (s.size() < 2) Illegal("StringToInteger");
    const unsigned low = static_cast<unsigned char>(s[0]);
    const unsigned high = static_cast<unsigned char>(s[1]);
    return int16_t(uint16_t(low | (high << 8)));
}

// As the single-precision STR$ printed: 7 significant digits, fixed notation
// whenever it takes no more than those 7 digit positions, else E notation.
std::string NumberToString(double value) {
    if (!std::isfinite(value)) throw HostError(kOverflow, "NumberToString");
    std::string out = value < 0 ? "-" : " ";
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0) return " 0";

    // Seven significant digits, correctly rounded: d.dddddde+XX.
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6e", magnitude);
    std::string digits;
    digits += buffer[0];
    digits.append(buffer + 2, 6);
    const int exponent = std::atoi(buffer + 9);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int count = int(digits.size());

    if (exponent >= 7 || (exponent < 0 && -exponent - 1 + count > 7)) {
        out += digits[0];
        if (count > 1) out += "." + digits.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + tail;
    }
    if (exponent < 0) return out + "." + std::string(size_t(-exponent - 1), '0') + digits;
    const int whole = exponent + 1;
    if (count <= whole) return out + digits + std::string(size_t(whole - count), '0');
    return out + digits.substr(0, size_t(whole)) + "." + digits.substr(size_t(whole));
}

// VAL: leading blanks skipped, blanks inside the number ignored, "&H" hex and
// "&O" octal, stops at the first character that cannot go on; 0 when none.
double ParseNumber(std::string_view s) {
    size_t i = 0;
    auto skipBlanks = [&] {
        while (i < s.size() && IsBlank(s[i])) ++i;
    };
    auto peek = [&]() -> char {
        skipBlanks();
        return i < s.size() ? s[i] : '\0';
    };

    if (peek() == '&') {
        ++i;
        int base = 8;
        const char kind = peek();
        if (kind == 'H' || kind == 'h') {
            base = 16;
            ++i;
        } else if (kind == 'O' || kind == 'o') {
            ++i;
        }
        uint64_t v = 0;
        for (;;) {
            const char c = peek();
            int d = -1;
            if (c >= '0' && c <= '9')
                d = c - '0';
            else if (base == 16 && c >= 'a' && c <= 'f')
                d = c - 'a' + 10;
            else if (base == 16 && c >= 'A' && c <= 'F')
                d = c - 'A' + 10;
            if (d < 0 || d >= base) break;
            v = v * uint64_t(base) + uint64_t(d);
            if (v > 0xFFFFFFFFu) throw HostError(kOverflow, "ParseNumber");
            ++i;
        }
        // Up to four hex digits make an integer, up to eight a long, as typed.
        if (v <= 0xFFFF) return double(int16_t(uint16_t(v)));
        return double(int32_t(uint32_t(v)));
    }

    std::string clean;
    char c = peek();
    if (c == '+' || c == '-') {
        clean += c;
        ++i;
    }
    bool anyDigit = false;
    while ((c = peek()) >= '0' && c <= '9') {
        clean += c;
        anyDigit = true;
        ++i;
    }
    if (peek() == '.') {
        clean += '.';
        ++i;
        while ((c = peek()) >= '0' && c <= '9') {
            clean += c;
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit) return 0.0;
    c = peek();
    if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
        ++i;
        std::string exponent = "e";
        c = peek();
        if (c == '+' || c == '-') {
            exponent += c;
            ++i;
        }
        bool expDigit = false;
        while ((c = peek()) >= '0' && c <= '9') {
            // A long run of exponent digits means overflow or underflow anyway.
            if (exponent.size() < 8) exponent += c;
            expDigit = true;
            ++i;
        }
        if (expDigit) clean += exponent;
    }
    const double v = std::strtod(clean.c_str(), nullptr);
    if (!std::isfinite(v)) throw HostError(kOverflow, "ParseNumber");
    return v;
}

int16_t RoundToInteger(double value) {
    const double r = std::nearbyint(value);
    if (!(r >= -32768.0 && r <= 32767.0)) throw HostError(kOverflow, "RoundToInteger");
    return int16_t(r);
}

double RoundDown(double value) { return std::floor(value); }

double Power(double base, double exponent) {
    if (base < 0 && exponent != std::floor(exponent)) Illegal("Power");
    const double v = std::pow(base, exponent);
    if (!std::isfinite(v)) throw HostError(kOverflow, "Power");
    return v;
}

void SwapIntegers(int16_t& a, int16_t& b) { std::swap(a, b); }

}  // namespace dorven::platform
