// BDF out: a font that came from BDF gets its own header and glyph lines
// back; any other gets a header of one cell (a quarter of it below the
// baseline) and, when it came from PSF, properties and glyph comments that
// carry the PSF header and Unicode table.
#include <cstdio>
#include <sstream>

#include "fonts/bdf_common.hpp"
#include "fonts/font_codecs.hpp"

namespace dorven::fonts {

namespace {

std::string Hex(std::span<const uint8_t> bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string s;
    for (uint8_t b : bytes) {
        s += kDigits[b >> 4];
        s += kDigits[b & 15];
    }
    return s;
}

int Descent(const Font& f) { return f.height / 4; }

// The kept header's cell, if it is this font's: as BBX line.
bool KeptHeaderFits(const Font& f, std::string& box) {
    int64_t cell[4];
    if (f.bdf.lines.empty() || !bdf::HeaderCell(f.bdf.lines, cell) || cell[0] != f.width || cell[1] != f.height)
        return false;
    box = "BBX " + std::to_string(cell[0]) + " " + std::to_string(cell[1]) + " " + std::to_string(cell[2]) + " " +
          std::to_string(cell[3]);
    return true;
}

void WriteHeader(const Font& f, std::ostringstream& o) {
    const int w = f.width, h = f.height, d = Descent(f);
    const bool psf = f.psf.version != 0;
    const char* registry = f.hasUnicodeTable ? "ISO10646" : "FontSpecific";
    const char* encoding = f.hasUnicodeTable ? "1" : "0";
    std::vector<std::string> props = {
        "FONT_ASCENT " + std::to_string(h - d),
        "FONT_DESCENT " + std::to_string(d),
        "PIXEL_SIZE " + std::to_string(h),
        "POINT_SIZE " + std::to_string(h * 10),
        "RESOLUTION_X 75",
        "RESOLUTION_Y 75",
        "SPACING \"C\"",
        "AVERAGE_WIDTH " + std::to_string(w * 10),
        std::string("CHARSET_REGISTRY \"") + registry + "\"",
        std::string("CHARSET_ENCODING \"") + encoding + "\"",
        std::string(bdf::kUnicodeTable) + " " + (f.hasUnicodeTable ? "1" : "0"),
    };
    if (psf) {
        props.push_back(std::string(bdf::kPsfVersion) + " " + std::to_string(f.psf.version));
        props.push_back(std::string(bdf::kPsf1Mode) + " " + std::to_string(f.psf.psf1Mode));
        props.push_back(std::string(bdf::kPsf2Version) + " " + std::to_string(f.psf.psf2Version));
        props.push_back(std::string(bdf::kPsf2Flags) + " " + std::to_string(f.psf.psf2Flags));
        props.push_back(std::string(bdf::kPsf2Extra) + " \"" + Hex(f.psf.psf2Extra) + "\"");
        props.push_back(std::string(bdf::kPsfTrailing) + " \"" + Hex(f.psf.trailing) + "\"");
    }
    o << "STARTFONT 2.1\n"
      << "FONT -Dorven-Console-Medium-R-Normal--" << h << "-" << h * 10 << "-75-75-C-" << w * 10 << "-" << registry
      << "-" << encoding << "\n"
      << "SIZE " << h << " 75 75\n"
      << "FONTBOUNDINGBOX " << w << " " << h << " 0 " << -d << "\n"
      << "STARTPROPERTIES " << props.size() << "\n";
    for (const std::string& p : props) o << p << "\n";
    o << "ENDPROPERTIES\n";
}

std::string GlyphName(const Font& f, size_t g) {
    if (g < f.bdf.glyphNames.size() && !f.bdf.glyphNames[g].empty()) return f.bdf.glyphNames[g];
    const auto& values = f.unicode[g].values;
    if (f.hasUnicodeTable && !values.empty()) {
        char buf[16];
        std::snprintf(buf, sizeof buf, values[0] > 0xFFFF ? "u%X" : "uni%04X", unsigned(values[0]));
        return buf;
    }
    return "glyph" + std::to_string(g);
}

// The kept lines of glyph `g` (the reader keeps only those of a glyph that
// fills the cell).
const std::vector<std::string>* KeptGlyphLines(const Font& f, size_t g) {
    return g < f.bdf.glyphLines.size() && !f.bdf.glyphLines[g].empty() ? &f.bdf.glyphLines[g] : nullptr;
}

}  // namespace

bool WriteBdf(const Font& f, std::vector<uint8_t>& out, std::string& error) {
    if (!CheckFont(f, error)) return false;
    std::ostringstream o;
    std::string box;
    const bool kept = KeptHeaderFits(f, box);
    if (kept) {
        for (const std::string& line : f.bdf.lines) o << line << "\n";
    } else {
        WriteHeader(f, o);
        box = "BBX " + std::to_string(f.width) + " " + std::to_string(f.height) + " 0 " + std::to_string(-Descent(f));
    }
    const int swidth = f.width * 72000 / (f.height * 75);  // in 1/1000 of the point size, at 75 dpi
    o << "CHARS " << f.glyphCount() << "\n";
    for (size_t g = 0; g < f.glyphCount(); ++g) {
        o << "STARTCHAR " << GlyphName(f, g) << "\n";
        if (const auto* lines = kept ? KeptGlyphLines(f, g) : nullptr) {
            for (const std::string& line : *lines) o << line << "\n";
        } else {
            const GlyphUnicode& u = f.unicode[g];
            if (f.hasUnicodeTable && (u.values.size() > 1 || !u.sequences.empty()))
                o << bdf::kUnicodeComment << bdf::FormatUnicode(u) << "\n";
            const long encoding = f.hasUnicodeTable ? (u.values.empty() ? -1 : long(u.values[0])) : long(g);
            o << "ENCODING " << encoding << "\n"
              << "SWIDTH " << swidth << " 0\n"
              << "DWIDTH " << f.width << " 0\n"
              << box << "\n";
        }
        o << "BITMAP\n";
        const auto bits = f.glyph(g);
        for (int r = 0; r < f.height; ++r)
            o << Hex(bits.subspan(size_t(r * f.rowBytes()), size_t(f.rowBytes()))) << "\n";
        o << "ENDCHAR\n";
    }
    o << "ENDFONT\n";
    const std::string text = o.str();
    out.assign(text.begin(), text.end());
    return true;
}

}  // namespace dorven::fonts
