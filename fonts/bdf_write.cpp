// BDF out: a font that came from BDF gets its own text back, glyph by glyph,
// where nothing changed; an edited glyph keeps its lines but for its bitmap
// and box. Any other font gets a header of one cell (a quarter of it below
// the baseline) and, when it came from PSF, properties and glyph comments
// that carry the PSF header and Unicode table.
#include <cstdio>
#include <sstream>

#include "fonts/bdf_common.hpp"
#include "fonts/font_codecs.hpp"
#include "fonts/font_files.hpp"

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

std::string BoxLine(int64_t w, int64_t h, int64_t x, int64_t y) {
    return "BBX " + std::to_string(w) + " " + std::to_string(h) + " " + std::to_string(x) + " " + std::to_string(y);
}

// Rounds down: a height of 16 gives 4, 14 gives 3, and heights below 4 give 0. The made-up header
// and the made-up glyph box both use it, so their baselines agree.
int Descent(const Font& f) { return f.height / 4; }

// How the glyphs are laid out: the cell's place against the origin, the
// advance and the SWIDTH of a glyph that has to be made up.
struct Layout {
    bool kept = false;  // the font's own BDF header is written
    int64_t cellX = 0, cellY = 0;
    int advance = 0;
    int64_t swidth = 0;
};

// The value of a kept header line "KEYWORD n ..." (the n-th number), or -1.
int64_t HeaderNumber(const std::vector<std::string>& lines, const char* keyword, int index) {
    std::string k, rest;
    for (const std::string& line : lines) {
        bdf::SplitLine(line, k, rest);
        int64_t v[3];
        if (k == keyword && bdf::ParseNumbers(rest, index + 1, v)) return v[index];
    }
    return -1;
}

Layout LayoutOf(const Font& f) {
    Layout l;
    int64_t cell[4];
    l.kept = !f.bdf.lines.empty() && bdf::HeaderCell(f.bdf.lines, cell) && cell[0] == f.width && cell[1] == f.height;
    l.cellX = l.kept ? cell[2] : 0;
    l.cellY = l.kept ? cell[3] : -Descent(f);
    l.advance = l.kept && f.bdf.advance > 0 ? f.bdf.advance : f.width;
    // SWIDTH is the advance in thousandths of the point size, at the file's
    // own resolution (POINT_SIZE is in tenths of a point).
    int64_t deciPoints = f.height * 10, resolution = 75;
    if (l.kept) {
        const int64_t pointSize = HeaderNumber(f.bdf.lines, "POINT_SIZE", 0);
        const int64_t sizePoints = HeaderNumber(f.bdf.lines, "SIZE", 0);
        const int64_t resX = HeaderNumber(f.bdf.lines, "RESOLUTION_X", 0);
        const int64_t sizeRes = HeaderNumber(f.bdf.lines, "SIZE", 1);
        if (pointSize > 0)
            deciPoints = pointSize;
        else if (sizePoints > 0)
            deciPoints = sizePoints * 10;
        if (resX > 0)
            resolution = resX;
        else if (sizeRes > 0)
            resolution = sizeRes;
    }
    l.swidth = int64_t(l.advance) * 720000 / (deciPoints * resolution);
    return l;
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

const std::string* KeptText(const Font& f, size_t g) {
    return g < f.bdf.glyphText.size() && !f.bdf.glyphText[g].empty() ? &f.bdf.glyphText[g] : nullptr;
}

// True when glyph `g` has its bitmap and code as read.
bool Unchanged(const Font& f, size_t g) {
    const size_t n = f.glyphBytes();
    if ((g + 1) * n > f.bdf.bitsAsRead.size() || g >= f.bdf.codesAsRead.size()) return false;
    const auto now = f.glyph(g);
    return std::equal(now.begin(), now.end(), f.bdf.bitsAsRead.begin() + long(g * n)) &&
           f.bdf.codesAsRead[g] == f.code(g);
}

// The bitmap in the whole cell, padding bits and all.
void CellBitmap(const Font& f, size_t g, std::ostringstream& o) {
    o << "BITMAP\n";
    const auto bits = f.glyph(g);
    for (int r = 0; r < f.height; ++r) o << Hex(bits.subspan(size_t(r * f.rowBytes()), size_t(f.rowBytes()))) << "\n";
}

// The bitmap of the glyph's ink only, its BBX line first. A blank glyph
// gets a blank pixel at the cell's lower left, as readers expect a box.
void InkBitmap(const Font& f, size_t g, const Layout& l, std::ostringstream& o) {
    int left = f.width, right = -1, top = f.height, bottom = -1;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (f.pixel(g, x, y))
                left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
                bottom = std::max(bottom, y);
    if (right < 0) {
        o << BoxLine(1, 1, l.cellX, l.cellY) << "\nBITMAP\n00\n";
        return;
    }
    const int w = right - left + 1, h = bottom - top + 1;
    o << BoxLine(w, h, l.cellX + left, l.cellY + (f.height - 1 - bottom)) << "\nBITMAP\n";
    std::vector<uint8_t> row(size_t(w + 7) / 8);
    for (int y = top; y <= bottom; ++y) {
        std::fill(row.begin(), row.end(), 0);
        for (int x = 0; x < w; ++x)
            if (f.pixel(g, left + x, y)) row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
        o << Hex(row) << "\n";
    }
}

// An edited glyph of a BDF file: its lines as read up to BITMAP, with its
// code and box made anew in the glyph's own convention (the whole cell, or
// its ink box).
void RewriteGlyph(const Font& f, size_t g, const std::string& text, const Layout& l, std::ostringstream& o) {
    std::istringstream in(text);
    std::string line, k, rest;
    bool inkBox = false;
    std::getline(in, line);
    o << line << "\n";  // STARTCHAR
    while (std::getline(in, line)) {
        bdf::SplitLine(line, k, rest);
        if (k == "BITMAP") break;
        if (k == "ENCODING" && (g >= f.bdf.codesAsRead.size() || f.bdf.codesAsRead[g] != f.code(g))) {
            o << "ENCODING " << f.code(g) << "\n";
        } else if (k == "BBX") {
            int64_t v[4];
            inkBox = bdf::ParseNumbers(rest, 4, v) &&
                     !(v[0] == f.width && v[1] == f.height && v[2] == l.cellX && v[3] == l.cellY);
            if (!inkBox) o << BoxLine(f.width, f.height, l.cellX, l.cellY) << "\n";
        } else {
            o << line << "\n";
        }
    }
    if (inkBox)
        InkBitmap(f, g, l, o);
    else
        CellBitmap(f, g, o);
    o << "ENDCHAR\n";
}

// A glyph with no text of its own: all its lines made up.
void MakeGlyph(const Font& f, size_t g, const Layout& l, std::ostringstream& o) {
    o << "STARTCHAR " << GlyphName(f, g) << "\n";
    const GlyphUnicode& u = f.unicode[g];
    if (f.hasUnicodeTable && (u.values.size() > 1 || !u.sequences.empty()))
        o << bdf::kUnicodeComment << bdf::FormatUnicode(u) << "\n";
    const long encoding = !f.codes.empty()    ? long(f.codes[g])
                          : f.hasUnicodeTable ? (u.values.empty() ? -1 : long(u.values[0]))
                                              : long(g);
    o << "ENCODING " << encoding << "\n"
      << "SWIDTH " << l.swidth << " 0\n"
      << "DWIDTH " << l.advance << " 0\n";
    if (l.kept && f.bdf.inkBoxes) {
        InkBitmap(f, g, l, o);
    } else {
        o << BoxLine(f.width, f.height, l.cellX, l.cellY) << "\n";
        CellBitmap(f, g, o);
    }
    o << "ENDCHAR\n";
}

}  // namespace

bool WriteBdf(const Font& f, std::vector<uint8_t>& out, std::string& error) {
    if (!CheckFont(f, error)) return false;
    std::ostringstream o;
    const Layout l = LayoutOf(f);
    const size_t readCount = f.bdf.bitsAsRead.size() / f.glyphBytes();
    if (l.kept) {
        for (const std::string& line : f.bdf.lines) o << line << "\n";
    } else {
        WriteHeader(f, o);
    }
    if (l.kept && !f.bdf.charsLine.empty() && f.glyphCount() == readCount)
        o << f.bdf.charsLine << "\n";
    else
        o << "CHARS " << f.glyphCount() << "\n";
    for (size_t g = 0; g < f.glyphCount(); ++g) {
        const std::string* text = l.kept ? KeptText(f, g) : nullptr;
        if (text && g < f.bdf.glyphBefore.size()) o << f.bdf.glyphBefore[g];
        if (text && Unchanged(f, g))
            o << *text;
        else if (text)
            RewriteGlyph(f, g, *text, l, o);
        else
            MakeGlyph(f, g, l, o);
    }
    o << (l.kept && !f.bdf.ending.empty() ? f.bdf.ending : std::string("ENDFONT\n"));
    const std::string text = o.str();
    if (text.size() > kMaxFontFileBytes) {
        error = "as BDF it would be " + std::to_string(text.size() >> 20) + " MiB, more than a font file may have (" +
                std::to_string(kMaxFontFileBytes >> 20) + " MiB): save it as PSF";
        return false;
    }
    out.assign(text.begin(), text.end());
    return true;
}

}  // namespace dorven::fonts
