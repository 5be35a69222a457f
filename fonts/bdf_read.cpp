// BDF fonts whose glyphs share one cell: every glyph advances as far as the
// others and lies inside the font's bounding box, which is the cell (a glyph
// may reach past its advance, as in fonts whose glyphs overhang). A
// proportional font is refused with the reason. A glyph's bitmap is placed in
// the cell by its offsets, so a glyph drawn smaller than the cell is kept;
// the file's text is kept too, so that what was not changed is written back
// as it was.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "files/printable.hpp"
#include "fonts/bdf_common.hpp"
#include "fonts/charset.hpp"
#include "fonts/font_codecs.hpp"
#include "fonts/font_files.hpp"

namespace dorven::fonts {

namespace {

struct Box {
    int64_t w = 0, h = 0, x = 0, y = 0;
    bool operator==(const Box&) const = default;
};

// The file's lines one at a time; a keyword is the first word.
struct Lines {
    std::span<const uint8_t> bytes;
    size_t start = 0;  // of the line
    size_t pos = 0;    // of the next line
    std::string raw;   // the line as in the file
    std::string keyword;
    std::string rest;  // after the keyword, without the blanks around it
    long number = 0;   // of the line, from 1

    bool next() {
        if (pos >= bytes.size()) return false;
        start = pos;
        size_t end = pos;
        while (end < bytes.size() && bytes[end] != '\n') ++end;
        raw.assign(reinterpret_cast<const char*>(bytes.data()) + pos, end - pos);
        pos = std::min(end + 1, bytes.size());
        ++number;
        bdf::SplitLine(raw, keyword, rest);
        return true;
    }
};

bool ReadNumbers(Lines& in, int n, int64_t* out) { return bdf::ParseNumbers(in.rest, n, out); }

std::string Unquoted(const std::string& s) {
    return s.size() >= 2 && s.front() == '"' && s.back() == '"' ? s.substr(1, s.size() - 2) : s;
}

int HexDigit(char c) {
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                  : -1;
}

bool HexBytes(const std::string& hex, std::vector<uint8_t>& out) {
    if (hex.size() % 2) return false;
    out.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out.push_back(uint8_t(hi << 4 | lo));
    }
    return true;
}

struct Reader {
    Lines in;
    Font f;
    Box cell;
    bool haveCell = false;
    std::string registry, encoding;
    int64_t advance = -1;
    std::string advanceGlyph;
    bool tableProperty = false;        // DORVEN_UNICODE_TABLE given
    size_t values = 0, sequences = 0;  // in the Unicode comments so far
    std::string error;

    explicit Reader(std::span<const uint8_t> b) { in.bytes = b; }

    // The reasons quote glyph names and words of the file: none may reach a
    // terminal as a command.
    bool fail(const std::string& why) {
        error = "line " + std::to_string(in.number) + ": " + files::Printable(why);
        return false;
    }

    bool property() {
        const std::string& k = in.keyword;
        const std::string v = Unquoted(in.rest);
        std::vector<uint8_t> hex;
        if (k == "CHARSET_REGISTRY")
            registry = v;
        else if (k == "CHARSET_ENCODING")
            encoding = v;
        else if (k == bdf::kUnicodeTable)
            tableProperty = true, f.hasUnicodeTable = v == "1";
        else if (k == bdf::kPsf2Extra || k == bdf::kPsfTrailing) {
            if (!HexBytes(v, hex)) return fail(k + " is not hexadecimal");
            (k == bdf::kPsf2Extra ? f.psf.psf2Extra : f.psf.trailing) = hex;
        } else if (k == bdf::kPsfVersion || k == bdf::kPsf1Mode || k == bdf::kPsf2Version || k == bdf::kPsf2Flags) {
            const unsigned long long u = std::strtoull(v.c_str(), nullptr, 10);
            if (k == bdf::kPsfVersion)
                f.psf.version = u == 1 ? 1 : 2;
            else if (k == bdf::kPsf1Mode)
                f.psf.psf1Mode = uint8_t(u);
            else if (k == bdf::kPsf2Version)
                f.psf.psf2Version = uint32_t(u);
            else
                f.psf.psf2Flags = uint32_t(u);
        }
        return true;
    }

    bool header() {
        if (!in.next() || in.keyword != "STARTFONT") return fail("not a BDF font (no STARTFONT)");
        bool inProperties = false;
        do {
            if (in.keyword == "CHARS") {
                int64_t n;
                if (!ReadNumbers(in, 1, &n) || n < 0) return fail("CHARS is not a count");
                if (size_t(n) > kMaxGlyphs) return fail("more than " + std::to_string(kMaxGlyphs) + " glyphs");
                if (!haveCell) return fail("no FONTBOUNDINGBOX before the glyphs");
                f.bdf.charsLine = in.raw;
                return true;
            }
            f.bdf.lines.push_back(in.raw);
            if (in.keyword == "STARTPROPERTIES")
                inProperties = true;
            else if (in.keyword == "ENDPROPERTIES")
                inProperties = false;
            else if (inProperties) {
                if (!property()) return false;
            } else if (in.keyword == "FONTBOUNDINGBOX") {
                int64_t v[4];
                if (!ReadNumbers(in, 4, v)) return fail("FONTBOUNDINGBOX needs four numbers");
                cell = {v[0], v[1], v[2], v[3]};
                if (!CheckGlyphSize(cell.w, cell.h, error)) return fail("the cell: " + error);
                haveCell = true;
            }
        } while (in.next());
        return fail("the file ends before CHARS");
    }

    // Copies a bitmap of box `b` into glyph `g` at its place in the cell.
    bool place(size_t g, const Box& b, const std::vector<std::vector<uint8_t>>& rows) {
        const int64_t dx = b.x - cell.x;
        const int64_t dy = (cell.y + cell.h) - (b.y + b.h);
        if (b == cell) {  // the whole cell, padding bits included
            for (int64_t r = 0; r < b.h; ++r)
                std::copy(rows[size_t(r)].begin(), rows[size_t(r)].begin() + f.rowBytes(),
                          f.glyph(g).begin() + r * f.rowBytes());
            return true;
        }
        for (int64_t r = 0; r < b.h; ++r)
            for (int64_t c = 0; c < b.w; ++c)
                if ((rows[size_t(r)][size_t(c / 8)] >> (7 - c % 8)) & 1) f.setPixel(g, int(dx + c), int(dy + r), true);
        return true;
    }

    // What lies between `from` and the start of the current line.
    std::string textSince(size_t from) const {
        return {reinterpret_cast<const char*>(in.bytes.data()) + from, in.start - from};
    }

    bool glyph(size_t before) {
        const size_t g = f.glyphCount();
        if (g >= kMaxGlyphs) return fail("more than " + std::to_string(kMaxGlyphs) + " glyphs");
        const std::string name = in.rest;
        const size_t start = in.start;
        // Its code first: making up codes for the new glyph would look at
        // every code before it, for every glyph of the file.
        f.codes.resize(g + 1, -1);
        f.setGlyphCount(g + 1);
        f.bdf.glyphNames.resize(g + 1);
        f.bdf.glyphNames[g] = name;
        f.bdf.glyphBefore.resize(g + 1);
        f.bdf.glyphBefore[g] = textSince(before);
        Box box = cell;
        int64_t encoding = -1;
        bool haveComment = false;
        for (;;) {
            if (!in.next()) return fail("the file ends inside glyph \"" + name + "\"");
            const std::string& k = in.keyword;
            if (k == "BITMAP") break;
            if (k == "ENDCHAR") return fail("glyph \"" + name + "\" has no BITMAP");
            int64_t v[4];
            if (k == "ENCODING") {
                if (!ReadNumbers(in, 1, v)) return fail("ENCODING is not a number");
                encoding = v[0] < 0 ? -1 : v[0];
            } else if (k == "DWIDTH") {
                if (!ReadNumbers(in, 2, v)) return fail("DWIDTH needs two numbers");
                if (advance < 0) advance = v[0], advanceGlyph = name;
                if (v[0] != advance)
                    return fail("a proportional font: glyph \"" + name + "\" advances " + std::to_string(v[0]) +
                                " pixels, glyph \"" + advanceGlyph + "\" " + std::to_string(advance) +
                                "; only fonts whose glyphs share one cell are taken");
            } else if (k == "BBX") {
                if (!ReadNumbers(in, 4, v)) return fail("BBX needs four numbers");
                box = {v[0], v[1], v[2], v[3]};
                const int64_t dx = box.x - cell.x, dy = (cell.y + cell.h) - (box.y + box.h);
                const bool empty = box.w == 0 || box.h == 0;
                if (box.w < 0 || box.h < 0 ||
                    (!empty && (dx < 0 || dy < 0 || dx + box.w > cell.w || dy + box.h > cell.h)))
                    return fail("glyph \"" + name + "\" lies outside the font's bounding box: not a font of one cell");
            } else if (in.raw.rfind(bdf::kUnicodeComment, 0) == 0) {
                if (!bdf::ParseUnicode(in.raw.substr(std::string(bdf::kUnicodeComment).size()), f.unicode[g]))
                    return fail("a malformed Unicode comment, or one beyond the bounds of a Unicode table");
                const GlyphUnicode& u = f.unicode[g];
                values += u.values.size();
                sequences += u.sequences.size();
                for (const auto& seq : u.sequences) values += seq.size();
                if (!CheckUnicodeBounds(u, g, values, sequences, error)) return fail(error);
                haveComment = true;
            }
        }
        const size_t rowBytes = size_t(box.w + 7) / 8;
        std::vector<std::vector<uint8_t>> rows;
        for (int64_t r = 0; r < box.h; ++r) {
            std::vector<uint8_t> row;
            if (!in.next() || !HexBytes(in.keyword, row) || row.size() < rowBytes)
                return fail("glyph \"" + name + "\": a bitmap row of " + std::to_string(rowBytes) +
                            " hexadecimal bytes expected");
            row.resize(std::max(rowBytes, size_t(f.rowBytes())));
            rows.push_back(std::move(row));
        }
        if (!in.next() || in.keyword != "ENDCHAR") return fail("glyph \"" + name + "\": ENDCHAR expected");
        f.bdf.glyphText.resize(g + 1);
        f.bdf.glyphText[g].assign(reinterpret_cast<const char*>(in.bytes.data()) + start, in.pos - start);
        if (!(box == cell)) f.bdf.inkBoxes = true;
        f.codes.resize(g + 1);
        f.codes[g] = int32_t(encoding);
        if (!haveComment && f.hasUnicodeTable && encoding >= 0 && encoding <= 0x10FFFF)
            f.unicode[g].values.push_back(char32_t(encoding));
        return place(g, box, rows);
    }

    bool read() {
        if (!header()) return false;
        f.width = int(cell.w);
        f.height = int(cell.h);
        f.origin = FontFormat::Bdf;
        f.charset = CharsetOfXlfd(registry, encoding);
        // An XLFD registry is the same in any case, as the charset takes it.
        if (!tableProperty) f.hasUnicodeTable = f.charset.kind == CharsetKind::Unicode;
        f.codes.clear();
        size_t before = in.pos;  // the end of the last glyph (or the CHARS line)
        while (in.next()) {
            if (in.keyword == "ENDFONT") {
                if (f.glyphCount() == 0) return fail("a font without glyphs");
                // Without a table a glyph has no Unicode values, whatever
                // its comments say.
                if (!f.hasUnicodeTable) f.unicode.assign(f.glyphCount(), {});
                f.bdf.ending.assign(reinterpret_cast<const char*>(in.bytes.data()) + before, in.bytes.size() - before);
                f.bdf.bitsAsRead = f.bits;
                f.bdf.codesAsRead = f.codes;
                f.bdf.advance = int(std::clamp<int64_t>(advance < 0 ? cell.w : advance, -1000, 1000));
                return true;
            }
            if (in.keyword == "STARTCHAR") {
                if (!glyph(before)) return false;
                before = in.pos;
            } else if (!in.keyword.empty() && in.keyword != "COMMENT") {
                return fail("STARTCHAR or ENDFONT expected, not " + in.keyword.substr(0, 40));
            }
        }
        return fail("the file ends before ENDFONT");
    }
};

}  // namespace

bool ReadBdf(std::span<const uint8_t> bytes, Font& out, std::string& error) {
    Reader r(bytes);
    if (!r.read()) {
        error = r.error;
        return false;
    }
    out = std::move(r.f);
    return true;
}

}  // namespace dorven::fonts
