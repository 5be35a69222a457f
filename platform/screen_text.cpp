#include "platform/screen_text.hpp"

#include <algorithm>

#include "codepage/cp437.hpp"

namespace dorven::platform {

namespace {

// A program that moves a string about would leave a copy at every place it
// passed: the oldest go first past this many.
constexpr size_t kMostStrings = 256;

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

// NUL and blanks at either end say nothing.
std::string_view Trimmed(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\0' || c == char(0xFF); };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

void ScreenText::note(int x, int y, std::string_view text) {
    const auto key = std::make_pair(y, x);
    text = Trimmed(text);
    if (text.empty()) {
        if (strings_.erase(key)) ++serial_;
        return;
    }
    Drawn& d = strings_[key];
    if (d.text == text) return;
    d.text = std::string(text);
    d.order = next_++;
    ++serial_;
    if (strings_.size() > kMostStrings)
        strings_.erase(std::min_element(strings_.begin(), strings_.end(),
                                        [](const auto& a, const auto& b) { return a.second.order < b.second.order; }));
}

void ScreenText::clear() {
    if (strings_.empty()) return;
    strings_.clear();
    ++serial_;
}

void ScreenText::clearArea(int x1, int y1, int x2, int y2) {
    const size_t before = strings_.size();
    std::erase_if(strings_, [&](const auto& s) {
        const auto [y, x] = s.first;
        return x >= x1 && x <= x2 && y >= y1 && y <= y2;
    });
    if (strings_.size() != before) ++serial_;
}

void ScreenText::scroll(int lines) {
    if (strings_.empty() || lines <= 0) return;
    std::map<std::pair<int, int>, Drawn> moved;
    for (auto& [key, d] : strings_)
        if (key.first - lines >= 0) moved.emplace(std::make_pair(key.first - lines, key.second), std::move(d));
    strings_ = std::move(moved);
    ++serial_;
}

std::string ScreenText::text() const {
    std::string out;
    int lineY = 0;
    bool first = true;
    for (const auto& [key, d] : strings_) {
        if (!first) out += key.first == lineY ? ' ' : '\n';
        first = false;
        lineY = key.first;
        for (const char c : d.text)
            for (const char32_t u : codepage::Cp437Unicode(uint8_t(c))) AppendUtf8(out, u);
    }
    return out;
}

}  // namespace dorven::platform
