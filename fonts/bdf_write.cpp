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

// Each byte becomes two uppercase digits, high half first, with nothing between bytes: 0x0F, 0xA0
// give "0FA0". Empty input gives an empty string.
std::string Hex(std::span<const uint8_t> bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string s;
    for (uint8_t b : bytes) {
        s += kDigits[b >> 4];
        s += kDigits[b & 15];
    }
    return s;
}

// Rounds down: a height of 16 gives 4, 14 gives 3, and heights below 4 give 0. The made-up header
// and the made-up glyph box both use it, so their baselines agree.
int Descent(const Font& f) { return f.height / 4; }

// The cell the kept header gives, if it is this font's.
bool KeptHeaderFits(const Font& f) {
    if (f.bdf.lines.empty()) return false;
    for (const std::string& line : f.bdf.lines) {
        std::istringstream in(line);
        std::string k;
        long w, h;
        // The first FONTBOUNDINGBOX line settles the answer, and one whose numbers cannot be read
        // counts as not fitting. Only width and height are compared; the offsets after them may be
        // anything.
        if (in >> k && k == "FONTBOUNDINGBOX") return in >> w >> h && w == f.width && h == f.height;
    }
    return false;
}

std::string CellBox(const Font& f, bool kept) {
    // The keyword is 15 characters long, so cutting it off keeps the size and offsets exactly as
    // written: "FONTBOUNDINGBOX 8 16 0 -4" gives "BBX 8 16 0 -4".
    if (kept)
        for (const std::string& line : f.bdf.lines)
            if (line.rfind("FONTBOUNDINGBOX", 0) == 0) return "BBX" + line.substr(15);
    return "BBX " + std::to_string(f.width) + " " + std::to_string(f.height) + " 0 " + std::to_string(-Descent(f));
}

void WriteHeader(const Font& f, std::ostringstream& o) {
    const int w = f.width, h = f.height, d = Descent(f);
    const bool psf = f.psf.version != 0;
    const char* registry = f.hasUnicodeTable ? "ISO10646" : "FontSpecific";
    const char* encoding = f.hasUnicodeTable ? "1" : "0";
    // The properties are gathered before anything is written because STARTPROPERTIES has to state
    // their number first. Ascent and descent add up to the height: 16 lines give 12 and 4. An 8 x
    // 16 cell has POINT_SIZE 160 and AVERAGE_WIDTH 80.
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
        // The byte fields go out as quoted hex, so that any byte value, a line break or quote
        // included, stays within one property line. An empty field is written as "".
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
    // A kept name wins unless it is empty, as it is for glyphs added by setGlyphCount.
    if (g < f.bdf.glyphNames.size() && !f.bdf.glyphNames[g].empty()) return f.bdf.glyphNames[g];
    const auto& values = f.unicode[g].values;
    if (f.hasUnicodeTable && !values.empty()) {
        char buf[16];
        // U+0041 gives "uni0041" and U+1F600 gives "u1F600". The longest result, "u" with eight
        // digits and the ending null, takes 10 of the 16 bytes.
        std::snprintf(buf, sizeof buf, values[0] > 0xFFFF ? "u%X" : "uni%04X", unsigned(values[0]));
        return buf;
    }
    return "glyph" + std::to_string(g);
}

// The kept lines of glyph `g`, when they still describe its cell.
const std::vector<std::string>* KeptGlyphLines(const Font& f, size_t g, const std::string& box) {
    if (g >= f.bdf.glyphLines.size()) return nullptr;
    for (const std::string& line : f.bdf.glyphLines[g])
        if (line.rfind("BBX", 0) == 0) return line == box ? &f.bdf.glyphLines[g] : nullptr;
    // The whole BBX line must equal `box` character for character, offsets and spacing included.
    // Lines without any BBX are not reused either.
    return nullptr;
}

}  // namespace

bool WriteBdf(const Font& f, std::vector<uint8_t>& out, std::string& error) {
    // The loop below relies on this check: it ensures a height of at least 1 for the division and
    // one `unicode` entry for each glyph.
    if (!CheckFont(f, error)) return false;
    std::ostringstream o;
    const bool kept = KeptHeaderFits(f);
    if (kept)
        for (const std::string& line : f.bdf.lines) o << line << "\n";
    else
        WriteHeader(f, o);
    const std::string box = CellBox(f, kept);
    const int swidth = f.width * 72000 / (f.height * 10 * 75);
    // The count comes from the glyphs themselves, not from the kept header lines, so it stays
    // right after glyphs are added or removed.
    o << "CHARS " << f.glyphCount() << "\n";
    for (size_t g = 0; g < f.glyphCount(); ++g) {
        o << "STARTCHAR " << GlyphName(f, g) << "\n";
        if (const auto* lines = KeptGlyphLines(f, g, box)) {
            for (const std::string& line : *lines) o << line << "\n";
        } else {
            const GlyphUnicode& u = f.unicode[g];
            // ENCODING holds just one number, so the comment is needed only when a glyph has a
            // second value or a sequence. It then carries the full entry.
            if (f.hasUnicodeTable && (u.values.size() > 1 || !u.sequences.empty()))
                o << bdf::kUnicodeComment << bdf::FormatUnicode(u) << "\n";
            // With a table, the first value is the encoding (U+0041 gives 65), and -1 marks a
            // glyph that has none. Without a table the glyph's index serves.
            const long encoding = f.hasUnicodeTable ? (u.values.empty() ? -1 : long(u.values[0])) : long(g);
            o << "ENCODING " << encoding << "\n"
              << "SWIDTH " << swidth << " 0\n"
              << "DWIDTH " << f.width << " 0\n"
              << box << "\n";
        }
        o << "BITMAP\n";
        const auto bits = f.glyph(g);
        // Each row is a line of two digits per byte: 2 digits up to 8 pixels wide, 4 for 9 to 16.
        // Bits past the width go out unchanged.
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
