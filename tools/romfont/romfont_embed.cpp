// Build-time tool: turns the committed console fonts into the adapter's three
// ROM fonts in code page 437 order and writes them out as a C++ source that
// defines BuiltInRomFont().
//
//   dorven-romfont-embed FONT_DIR OUTPUT.cpp
//
// Each height has a primary font and fallbacks, tried in order for every
// code. Five 8 x 8 glyphs are in neither 8-line font; they are drawn below.
// Any other glyph missing fails the build, naming the codes.
#include <algorithm>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "codepage/cp437.hpp"
#include "codepage/rom_font.hpp"
#include "files/atomic_file.hpp"
#include "fonts/font_files.hpp"
#include "fonts/rom_font.hpp"

namespace dorven::tools {
namespace {

using fonts::Font;
using codepage::RomFont;

struct FontSet {
    int height;
    std::vector<const char*> files;  // primary first
};

const FontSet kSets[] = {
    {8, {"Uni2-VGA8.psf.gz", "FullGreek-VGA8.psf.gz"}},
    {14, {"Uni2-VGA14.psf.gz", "FullGreek-VGA14.psf.gz", "FullGreek-Fixed14.psf.gz"}},
    {16, {"Uni2-VGA16.psf.gz", "FullGreek-VGA16.psf.gz"}},
};

// 8 x 8 glyphs drawn for this program, in the style of the 8-line font:
// seven columns, two-pixel strokes where there is room, bottom row free.
struct DrawnGlyph {
    uint8_t code;
    const char* rows[8];
};

const DrawnGlyph kDrawn8[] = {
    {0x9E,
     {"####....",  // peseta sign: P with a small t
      "##.##...", "##.##.#.", "####.###", "##....#.", "##....#.", "##.....#", "........"}},
    {0xA9,
     {"........",  // reversed not sign: the font's not sign, mirrored
      "........", "........", "#######.", "##......", "##......", "........", "........"}},
    {0xEC,
     {"........",  // infinity
      "........", ".##.##..", "#..#..#.", "#..#..#.", ".##.##..", "........", "........"}},
    {0xEF,
     {"..###...",  // intersection: the top of the font's A
      ".##.##..", "##...##.", "##...##.", "##...##.", "##...##.", "........", "........"}},
    {0xF0,
     {"........",  // identical to: three bars
      "#######.", "........", "#######.", "........", "#######.", "........", "........"}},
};

bool DrawnRows(const DrawnGlyph& g, uint8_t out[8]) {
    for (int r = 0; r < 8; ++r) {
        const std::string row = g.rows[r];
        if (row.size() != 8) return false;
        uint8_t bits = 0;
        for (int x = 0; x < 8; ++x) {
            if (row[x] == '#')
                bits |= uint8_t(0x80 >> x);
            else if (row[x] != '.')
                return false;
        }
        out[r] = bits;
    }
    return true;
}

bool BuildFont(const std::string& dir, const FontSet& set, RomFont& font) {
    std::vector<Font> loaded(set.files.size());
    std::vector<const Font*> order;
    for (size_t i = 0; i < set.files.size(); ++i) {
        const std::string path = dir + "/" + set.files[i];
        std::string error;
        if (!fonts::LoadFont(path, loaded[i], error)) {
            std::fprintf(stderr, "dorven-romfont-embed: %s\n", error.c_str());
            return false;
        }
        if (loaded[i].width != 8 || loaded[i].height != set.height) {
            std::fprintf(stderr, "dorven-romfont-embed: %s: glyphs are %d x %d, not 8 x %d\n", path.c_str(),
                         loaded[i].width, loaded[i].height, set.height);
            return false;
        }
        order.push_back(&loaded[i]);
    }
    std::vector<uint8_t> missing;
    fonts::PutInCp437Order(order, set.height, font, missing);

    std::vector<uint8_t> stillMissing;
    for (uint8_t code : missing) {
        bool drawn = false;
        if (set.height == 8) {
            for (const DrawnGlyph& g : kDrawn8) {
                if (g.code != code) continue;
                if (!DrawnRows(g, &font.glyphs[size_t(code) * 8])) {
                    std::fprintf(stderr, "dorven-romfont-embed: drawn glyph %02Xh is malformed\n", code);
                    return false;
                }
                drawn = true;
            }
        }
        if (!drawn) stillMissing.push_back(code);
    }
    if (!stillMissing.empty()) {
        std::fprintf(stderr, "dorven-romfont-embed: the 8 x %d ROM font has no glyph for", set.height);
        for (uint8_t code : stillMissing) {
            const auto names = codepage::Cp437Unicode(code);
            std::fprintf(stderr, " %02Xh (U+%04X)", code, names.empty() ? 0u : unsigned(names[0]));
        }
        std::fprintf(stderr, " in");
        for (const char* f : set.files) std::fprintf(stderr, " %s", f);
        std::fprintf(stderr, "\n");
        return false;
    }
    return true;
}

// printf into a string.
template <typename... Args>
void Append(std::string& out, const char* format, Args... args) {
    char piece[256];
    const int n = std::snprintf(piece, sizeof piece, format, args...);
    if (n > 0) out.append(piece, std::min(size_t(n), sizeof piece - 1));
}

// Through the one atomic writer: a temporary file with a name of its own
// (never a fixed one that a link could be put at), renamed into place.
bool WriteSource(const std::string& path, const RomFont (&fonts)[3]) {
    std::string text =
        "// Made by dorven-romfont-embed from data/fonts at build time; do not edit.\n"
        "#include \"platform/bios.hpp\"\n\n"
        "namespace dorven::platform {\n\nusing codepage::RomFont;\n\nnamespace {\n\n";
    for (const RomFont& font : fonts) {
        Append(text, "// 8 x %d, 256 glyphs in code page 437 order.\n", font.height);
        Append(text, "const uint8_t kRomFont%d[%zu] = {\n", font.height, font.glyphs.size());
        for (size_t code = 0; code < 256; ++code) {
            text += "   ";
            for (int r = 0; r < font.height; ++r)
                Append(text, " 0x%02x,", font.glyphs[code * size_t(font.height) + size_t(r)]);
            Append(text, "  // %02zXh\n", code);
        }
        text += "};\n\n";
    }
    text +=
        "template <size_t N>\n"
        "RomFont Make(int height, const uint8_t (&glyphs)[N]) {\n"
        "    return RomFont{height, std::vector<uint8_t>(glyphs, glyphs + N)};\n"
        "}\n\n"
        "}  // namespace\n\n"
        "const RomFont& BuiltInRomFont(int height) {\n"
        "    static const RomFont font8 = Make(8, kRomFont8);\n"
        "    static const RomFont font14 = Make(14, kRomFont14);\n"
        "    static const RomFont font16 = Make(16, kRomFont16);\n"
        "    static const RomFont none;\n"
        "    switch (height) {\n"
        "    case 8: return font8;\n"
        "    case 14: return font14;\n"
        "    case 16: return font16;\n"
        "    default: return none;\n"
        "    }\n"
        "}\n\n"
        "}  // namespace dorven::platform\n";
    std::string error;
    if (!dorven::files::WriteFileAtomically(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                                            error)) {
        std::fprintf(stderr, "dorven-romfont-embed: %s\n", error.c_str());
        return false;
    }
    return true;
}

}  // namespace
}  // namespace dorven::tools

int main(int argc, char** argv) {
    using namespace dorven::tools;
    if (argc != 3) {
        std::fprintf(stderr, "usage: dorven-romfont-embed FONT_DIR OUTPUT.cpp\n");
        return 2;
    }
    dorven::codepage::RomFont fonts[3];
    for (int i = 0; i < 3; ++i)
        if (!BuildFont(argv[1], kSets[i], fonts[i])) return 1;
    return WriteSource(argv[2], fonts) ? 0 : 1;
}
