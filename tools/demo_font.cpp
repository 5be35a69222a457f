#include "tools/demo_font.hpp"

#include <sstream>

#include "tools/tool_error.hpp"

namespace dorven::tools {

namespace {

[[noreturn]] void Fail(int line, const std::string& what) {
    throw InputError("line " + std::to_string(line) + ": " + what);
}

std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

}  // namespace

std::vector<uint8_t> ParseFontArt(const std::string& text) {
    std::vector<uint8_t> font(kDemoFontBytes, 0);
    std::vector<bool> given(256, false);
    std::istringstream in(text);
    int lineNo = 0, code = -1, row = kDemoFontRows, headerLine = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++lineNo;
        std::string line = Trim(raw);
        if (row < kDemoFontRows) {
            if (line.size() != 8 || line.find_first_not_of("#.") != std::string::npos)
                Fail(lineNo, "code " + std::to_string(code) + " row " + std::to_string(row) +
                                 ": expected 8 characters of '#' and '.', got '" + line + "'");
            uint8_t bits = 0;
            for (int x = 0; x < 8; ++x)
                if (line[size_t(x)] == '#') bits |= uint8_t(0x80 >> x);
            font[size_t(code) * kDemoFontRows + size_t(row)] = bits;
            ++row;
            continue;
        }
        if (line.empty() || line[0] == ';') continue;  // blank lines and remarks between blocks
        std::istringstream words(line);
        std::string keyword, number;
        words >> keyword >> number;
        if (keyword != "code" || number.empty())
            Fail(lineNo, "expected a header 'code N' before the glyph rows, got '" + line + "'");
        // Decimal only: "0x41" must not read as 0, nor "5.5" as 5.
        if (number.size() > 3 || number.find_first_not_of("0123456789") != std::string::npos)
            Fail(lineNo, "code '" + number + "' is not a decimal number 0..255");
        const int value = std::stoi(number);
        if (value < 0 || value > 255) Fail(lineNo, "code " + std::to_string(value) + " is outside 0..255");
        if (given[size_t(value)]) Fail(lineNo, "code " + std::to_string(value) + " is given twice");
        given[size_t(value)] = true;
        code = value;
        row = 0;
        headerLine = lineNo;
    }
    if (row < kDemoFontRows)
        Fail(headerLine, "code " + std::to_string(code) + " has only " + std::to_string(row) + " of its 14 rows");
    for (int c = 0; c < 256; ++c)
        if (!given[size_t(c)]) throw InputError("code " + std::to_string(c) + " is missing");
    return font;
}

std::string FormatFontArt(const std::vector<uint8_t>& font) {
    if (font.size() != kDemoFontBytes)
        throw InputError("a demo font is " + std::to_string(kDemoFontBytes) + " bytes, not " +
                         std::to_string(font.size()));
    std::string out;
    for (int c = 0; c < 256; ++c) {
        if (c > 0) out += "\n";
        out += "code " + std::to_string(c);
        if (c > 32 && c < 127) out += std::string(" '") + char(c) + "'";
        out += "\n";
        for (int r = 0; r < kDemoFontRows; ++r) {
            uint8_t bits = font[size_t(c) * kDemoFontRows + size_t(r)];
            for (int x = 0; x < 8; ++x) out += (bits & (0x80 >> x)) ? '#' : '.';
            out += "\n";
        }
    }
    return out;
}

Picture RenderFontTable(const std::vector<uint8_t>& font, int scale) {
    Picture table(32 * 16 + 8, 8 * 19 + 6, 0);
    for (int c = 0; c < 256 && size_t(c + 1) * kDemoFontRows <= font.size(); ++c) {
        int x0 = 4 + 16 * (c % 32), y0 = 3 + 19 * (c / 32);
        for (int r = 0; r < kDemoFontRows; ++r)
            for (int x = 0; x < 8; ++x)
                if (font[size_t(c) * kDemoFontRows + size_t(r)] & (0x80 >> x)) table.set(x0 + x, y0 + r, 7);
    }
    Picture pic(table.width * scale, table.height * scale, 0);
    pic.blit(table, 0, 0, scale);
    return pic;
}

}  // namespace dorven::tools
