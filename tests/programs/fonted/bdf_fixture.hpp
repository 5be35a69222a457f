// Small BDF fonts written by the tests: a cell, a charset, and glyphs each
// with its code (-1 for none) and rows.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace dorven::fonted::testing {

struct BdfGlyph {
    int code;
    std::vector<uint16_t> rows;  // left-aligned in 16 bits; missing rows are blank
};

// The defaults give a cell of 8 by 16 pixels with 4 rows below the baseline, so BdfText writes an
// ascent of 16 - 4 = 12 and a descent of 4.
struct BdfFont {
    int width = 8, height = 16;
    int yOffset = -4;  // the cell's bottom, from the baseline
    std::string registry = "ISO10646", encoding = "1";
    std::vector<BdfGlyph> glyphs;
};

inline std::string BdfText(const BdfFont& f) {
    const std::string cell =
        std::to_string(f.width) + " " + std::to_string(f.height) + " 0 " + std::to_string(f.yOffset);
    // STARTPROPERTIES 4 counts the property lines after it and has to change with them. The
    // charset goes both into the font's name and into the CHARSET properties.
    std::string t = "STARTFONT 2.1\nFONT -Test-Fixture-Medium-R-Normal--" + std::to_string(f.height) + "-" +
                    std::to_string(f.height * 10) + "-75-75-C-" + std::to_string(f.width * 10) + "-" + f.registry +
                    "-" + f.encoding + "\nSIZE " + std::to_string(f.height) + " 75 75\nFONTBOUNDINGBOX " + cell +
                    "\nSTARTPROPERTIES 4\nFONT_ASCENT " + std::to_string(f.height + f.yOffset) + "\nFONT_DESCENT " +
                    std::to_string(-f.yOffset) + "\nCHARSET_REGISTRY \"" + f.registry + "\"\nCHARSET_ENCODING \"" +
                    f.encoding + "\"\nENDPROPERTIES\nCHARS " + std::to_string(f.glyphs.size()) + "\n";
    // Whole bytes per row: a width of 8 takes one, 9 to 16 take two. Rows hold 16 bits, so a font
    // here is at most 16 wide.
    const int rowBytes = (f.width + 7) / 8;
    for (size_t g = 0; g < f.glyphs.size(); ++g) {
        t += "STARTCHAR g" + std::to_string(g) + "\nENCODING " + std::to_string(f.glyphs[g].code) +
             "\nSWIDTH 500 0\nDWIDTH " + std::to_string(f.width) + " 0\nBBX " + cell + "\nBITMAP\n";
        for (int r = 0; r < f.height; ++r) {
            const uint16_t row = size_t(r) < f.glyphs[g].rows.size() ? f.glyphs[g].rows[size_t(r)] : 0;
            char hex[8];
            // Pixels start at the top bit, so a one-byte row prints the upper half: 0x0100 becomes
            // 01, while a font 12 wide prints all of it, 0100.
            std::snprintf(hex, sizeof hex, rowBytes == 1 ? "%02X" : "%04X", rowBytes == 1 ? row >> 8 : row);
            t += std::string(hex) + "\n";
        }
        t += "ENDCHAR\n";
    }
    return t + "ENDFONT\n";
}

inline void WriteBdf(const std::string& path, const BdfFont& f) {
    const std::string text = BdfText(f);
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) return;
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
}

}  // namespace dorven::fonted::testing
