/*
 * Edits a font in memory as a whole: its glyph count, its cell, the position of its pixels and its
 * Unicode values. The font's origin decides what is allowed, and the editing functions that can
 * refuse make their checks before the first write to the font, so a refusal changes nothing. Data
 * for one glyph is spread over parallel vectors (bits, unicode, codes and those of the BDF
 * header), which must stay in step. Kept BDF text is edited by splitting it into lines, replacing
 * those whose keyword matters and joining them again, so that unknown lines survive.
 */
#include "fonts/font_shape.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "files/printable.hpp"
#include "fonts/bdf_common.hpp"
#include "fonts/charset.hpp"
#include "fonts/font_baseline.hpp"
#include "fonts/font_codecs.hpp"
#include "fonts/font_files.hpp"
#include "fonts/unicode_code_text.hpp"
#include "fonts/utf8.hpp"

namespace dorven::fonts {

namespace {

const char* FormatName(FontFormat f) {
    return f == FontFormat::Psf1 ? "PSF1" : f == FontFormat::Psf2 ? "PSF2" : f == FontFormat::Bdf ? "BDF" : "raw";
}

// A BDF font whose own header is written back (font_shape keeps it so).
bool KeptBdf(const Font& f, int64_t cell[4]) {
    // The origin is tested first, so for other formats `cell` is not filled in; callers may read
    // it only after true.
    return f.origin == FontFormat::Bdf && !f.bdf.lines.empty() && bdf::HeaderCell(f.bdf.lines, cell);
}

// The per-glyph vectors may be shorter than the glyph count, or empty when the font has no such
// data. A range wholly past the end is therefore ignored and one partly past it is cut: erasing 4
// from index 6 of a vector of 8 removes 2.
template <typename T>
void EraseRange(std::vector<T>& v, size_t first, size_t count) {
    if (first >= v.size()) return;
    v.erase(v.begin() + long(first), v.begin() + long(std::min(v.size(), first + count)));
}

// The lines of a glyph's text, without their newlines.
std::vector<std::string> TextLines(const std::string& text) {
    // A final newline adds no empty line, so Joined gives back the same text. An empty text gives
    // no lines at all, which callers must rule out before they use begin() + 1.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every line gets a newline, the last one too, so a text that lacked its final newline gains it.
std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

// Builds one BDF line from a keyword and its numbers: "SIZE" with 20, 75 and 75 gives "SIZE 20 75
// 75".
std::string Numbers(const char* keyword, std::initializer_list<int64_t> values) {
    std::string s = keyword;
    for (int64_t v : values) s += " " + std::to_string(v);
    return s;
}

// An XLFD name "-FOUNDRY-FAMILY-...-PIXEL_SIZE-POINT_SIZE-...-AVERAGE_WIDTH-
// REGISTRY-ENCODING" with its pixel size, point size and average width
// changed as the properties of the same names are; any other name as it is.
std::string RenamedXlfd(const std::string& name, int64_t oldPixels, int64_t pixels, int64_t oldWidth, int64_t width) {
    std::vector<std::string> fields;
    // The loop stores each field that ends in a dash; what follows the last dash is stored after
    // it.
    size_t at = 0;
    for (size_t dash; (dash = name.find('-', at)) != std::string::npos; at = dash + 1)
        fields.push_back(name.substr(at, dash - at));
    fields.push_back(name.substr(at));
    // The leading dash makes an empty field 0, so a full name of 14 parts splits into 15 fields. A
    // part that itself holds a dash changes the count, and the name is then left alone.
    if (fields.size() != 15 || !fields[0].empty()) return name;
    int64_t v[1];
    // The second ParseNumbers overwrites v[0], which from there on is the point size and no longer
    // the pixel size. The point size is scaled in proportion: 16 pixels becoming 20 turns 120 into
    // 150.
    if (bdf::ParseNumbers(fields[7], 1, v) && v[0] == oldPixels && bdf::ParseNumbers(fields[8], 1, v)) {
        fields[7] = std::to_string(pixels);
        fields[8] = std::to_string(v[0] * pixels / std::max<int64_t>(1, oldPixels));
    }
    // The average width is in tenths of a pixel, as the caller passes it: 80 becomes 90 when the
    // advance goes from 8 to 9. A name that says another width keeps it.
    if (bdf::ParseNumbers(fields[12], 1, v) && v[0] == oldWidth) fields[12] = std::to_string(width);
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) out += (i ? "-" : "") + fields[i];
    return out;
}

// The BDF metrics of a cell moved and resized: the header's bounding box,
// ascent, descent and average width, the pixel size where it was the
// cell's height (in SIZE, the properties and the name, which readers check
// against each other), each glyph's box (a glyph of the whole cell stays
// one), advance and scalable width. Every glyph is written anew.
void ResizeBdfText(Font& f, const int64_t old[4], const int64_t cell[4], int advance) {
    const int oldAdvance = f.bdf.advance > 0 ? f.bdf.advance : int(old[0]);
    // The cells are width, height, x offset and y offset, so height plus y offset is the top above
    // the baseline. A cell 16 high at -4 that becomes 20 high at -5 has its top go from 12 to 15:
    // the ascent grows by 3 and the descent by 1.
    const int64_t ascentStep = (cell[1] + cell[3]) - (old[1] + old[3]), descentStep = old[3] - cell[3];
    // The font's pixel size as its ascent and descent say it.
    int64_t ascent = old[1] + old[3], descent = -old[3], pixelSize = -1;
    // A pass that only reads, made before any line changes: the old pixel size must be known for
    // SIZE and FONT, which may come before the properties. Without FONT_ASCENT or FONT_DESCENT the
    // values from the cell stand.
    for (const std::string& line : f.bdf.lines) {
        std::string k, rest;
        bdf::SplitLine(line, k, rest);
        int64_t v[1];
        if (k == "FONT_ASCENT" && bdf::ParseNumbers(rest, 1, v)) ascent = v[0];
        if (k == "FONT_DESCENT" && bdf::ParseNumbers(rest, 1, v)) descent = v[0];
        if (k == "PIXEL_SIZE" && bdf::ParseNumbers(rest, 1, v)) pixelSize = v[0];
    }
    const int64_t oldPixels = ascent + descent;
    // Each part is held at zero by itself, just as the FONT_ASCENT and FONT_DESCENT lines are
    // below, so that the pixel size remains the sum of the two lines written.
    const int64_t pixels = std::max<int64_t>(0, ascent + ascentStep) + std::max<int64_t>(0, descent + descentStep);
    // PIXEL_SIZE and POINT_SIZE are changed only when the file's pixel size was ascent plus
    // descent; a font that defines it otherwise keeps both. An absent PIXEL_SIZE leaves -1, which
    // never matches. The test for more than zero also guards the division for POINT_SIZE.
    const bool pointsFollow = pixelSize == oldPixels && oldPixels > 0;
    // The header and the property block are told apart because a keyword has its meaning in one of
    // them only: a property named FONT or SIZE must not be rewritten as the header line.
    bool inProperties = false;
    for (std::string& line : f.bdf.lines) {
        std::string k, rest;
        bdf::SplitLine(line, k, rest);
        int64_t v[3];
        if (k == "STARTPROPERTIES")
            inProperties = true;
        else if (k == "ENDPROPERTIES")
            inProperties = false;
        else if (!inProperties && k == "FONTBOUNDINGBOX")
            line = Numbers("FONTBOUNDINGBOX", {cell[0], cell[1], cell[2], cell[3]});
        else if (!inProperties && k == "SIZE" && bdf::ParseNumbers(rest, 3, v) && v[0] == oldPixels)
            line = Numbers("SIZE", {pixels, v[1], v[2]});
        else if (!inProperties && k == "FONT") {
            // The line is replaced only when the name really changed, so its original spacing is
            // kept otherwise.
            const std::string renamed = RenamedXlfd(rest, oldPixels, pixels, oldAdvance * 10, int64_t(advance) * 10);
            if (renamed != rest) line = "FONT " + renamed;
        } else if (inProperties && k == "FONT_ASCENT" && bdf::ParseNumbers(rest, 1, v))
            line = Numbers("FONT_ASCENT", {std::max<int64_t>(0, v[0] + ascentStep)});
        else if (inProperties && k == "FONT_DESCENT" && bdf::ParseNumbers(rest, 1, v))
            line = Numbers("FONT_DESCENT", {std::max<int64_t>(0, v[0] + descentStep)});
        else if (inProperties && k == "AVERAGE_WIDTH" && bdf::ParseNumbers(rest, 1, v) && v[0] == oldAdvance * 10)
            line = Numbers("AVERAGE_WIDTH", {int64_t(advance) * 10});
        else if (inProperties && k == "PIXEL_SIZE" && pointsFollow)
            line = Numbers("PIXEL_SIZE", {pixels});
        // The point size follows the pixel size at the same resolution.
        else if (inProperties && k == "POINT_SIZE" && pointsFollow && bdf::ParseNumbers(rest, 1, v))
            line = Numbers("POINT_SIZE", {v[0] * pixels / oldPixels});
    }

    // The metrics stand before BITMAP, so the scan stops there and the lines from it on pass
    // through unchanged. A glyph whose box differs from the old cell keeps its BBX, because its
    // offsets are relative to the baseline, which does not move. SWIDTH scales with the advance in
    // whole numbers: 500 at an advance going from 8 to 9 becomes 562.
    for (std::string& text : f.bdf.glyphText) {
        std::vector<std::string> lines = TextLines(text);
        for (std::string& line : lines) {
            std::string k, rest;
            bdf::SplitLine(line, k, rest);
            int64_t v[4];
            if (k == "BITMAP") break;
            if (k == "BBX" && bdf::ParseNumbers(rest, 4, v) && v[0] == old[0] && v[1] == old[1] && v[2] == old[2] &&
                v[3] == old[3])
                line = Numbers("BBX", {cell[0], cell[1], cell[2], cell[3]});
            else if (k == "DWIDTH" && bdf::ParseNumbers(rest, 2, v))
                line = Numbers("DWIDTH", {advance, v[1]});
            else if (k == "SWIDTH" && bdf::ParseNumbers(rest, 2, v) && oldAdvance > 0)
                line = Numbers("SWIDTH", {v[0] * advance / oldAdvance, v[1]});
        }
        text = Joined(lines);
    }
    // Set last, since oldAdvance was taken from this field. The bits as read are laid out for the
    // old cell and cannot be matched with the new ones.
    f.bdf.advance = advance;
    f.bdf.bitsAsRead.clear();
}

// Whether the BDF reader, finding no Unicode comment in glyph `g`, would
// give it the values it has.
bool CodeSaysAll(const Font& f, size_t g) {
    // A single code can stand for one value at most, so a sequence or a second value always needs
    // the comment. With no values the code must be one that yields none: a glyph with code 65 and
    // no values needs a comment to say so.
    const GlyphUnicode& u = f.unicode[g];
    const int32_t code = f.code(g);
    if (!u.sequences.empty() || u.values.size() > 1) return false;
    return u.values.empty() ? code < 0 || code > 0x10FFFF : int32_t(u.values[0]) == code;
}

// Glyph `g`'s kept text with a Unicode comment where its code does not say
// its values, and none where it does.
void SyncUnicodeComment(Font& f, size_t g) {
    // The check for an empty text matters below: it ensures a first line, without which begin() +
    // 1 would be past the end.
    if (g >= f.bdf.glyphText.size() || f.bdf.glyphText[g].empty()) return;
    std::vector<std::string> lines = TextLines(f.bdf.glyphText[g]);
    // Old Unicode comments are removed before one is added, so repeated edits do not pile them up.
    // The first line is never examined, and the new comment goes directly after it.
    lines.erase(std::remove_if(lines.begin() + 1, lines.end(),
                               [](const std::string& l) { return l.rfind(bdf::kUnicodeComment, 0) == 0; }),
                lines.end());
    if (!CodeSaysAll(f, g))
        lines.insert(lines.begin() + 1, std::string(bdf::kUnicodeComment) + bdf::FormatUnicode(f.unicode[g]));
    f.bdf.glyphText[g] = Joined(lines);
}

// Glyph `g`'s kept text with an ENCODING line, which the writer sets to
// the glyph's code: a glyph read without one had no code till now.
void KeepEncodingLine(Font& f, size_t g) {
    // An existing ENCODING line is left with its old number, because only its presence matters
    // here. The search ends at BITMAP.
    if (g >= f.bdf.glyphText.size() || f.bdf.glyphText[g].empty()) return;
    std::vector<std::string> lines = TextLines(f.bdf.glyphText[g]);
    for (const std::string& line : lines) {
        std::string k, rest;
        bdf::SplitLine(line, k, rest);
        if (k == "ENCODING") return;
        if (k == "BITMAP") break;
    }
    lines.insert(lines.begin() + 1, "ENCODING " + std::to_string(f.code(g)));
    f.bdf.glyphText[g] = Joined(lines);
}

// A BDF font of Unicode codes whose file said it had no table (its
// DORVEN_UNICODE_TABLE 0) gains one: the property says so now, and each
// glyph has the value of its code, as the reader will give it.
void GainBdfTable(Font& f) {
    for (std::string& line : f.bdf.lines) {
        std::string k, rest;
        bdf::SplitLine(line, k, rest);
        if (k == bdf::kUnicodeTable) line = std::string(bdf::kUnicodeTable) + " 1";
    }
    // Only glyphs with neither values nor sequences are filled, so entries already there are kept.
    // Codes below zero or beyond U+10FFFF give no value.
    for (size_t g = 0; g < f.glyphCount(); ++g)
        if (f.unicode[g] == GlyphUnicode{} && f.code(g) >= 0 && f.code(g) <= 0x10FFFF)
            f.unicode[g].values = {char32_t(f.code(g))};
}

// Lets a refusal be a single return statement that sets the reason as well.
bool Fail(std::string& error, const std::string& why) {
    error = why;
    return false;
}

}  // namespace

// A count of zero fails in every format, which is what keeps RemoveGlyphs from emptying a font.
bool GlyphCountFits(const Font& font, size_t count, std::string& error) {
    switch (font.origin) {
    case FontFormat::Psf1:
        if (count == 256 || count == 512) return true;
        return Fail(error, "a PSF1 font has 256 or 512 glyphs, not " + std::to_string(count) +
                               ": Save As PSF2 (.psf) or BDF first for any other count");
    case FontFormat::Raw:
        if (count == 256) return true;
        return Fail(error, "a raw font has 256 glyphs, not " + std::to_string(count) +
                               ": Save As PSF (.psf) or BDF first for any other count");
    case FontFormat::Psf2:
    case FontFormat::Bdf:
        if (count >= 1 && count <= kMaxGlyphs) return true;
        return Fail(error, std::string("a ") + FormatName(font.origin) + " font here has 1 to " +
                               std::to_string(kMaxGlyphs) + " glyphs, not " + std::to_string(count));
    }
    return false;
}

bool AddGlyphs(Font& font, size_t count, std::string& error) {
    const size_t n = font.glyphCount();
    if (count == 0) return Fail(error, "no glyphs to add");
    // The count is compared with the limit before it is added to n, so a huge count cannot wrap
    // round to a sum that seems to fit. In that case GlyphCountFits is called again with a count
    // just over the limit, merely to get its message.
    if (count > kMaxGlyphs || !GlyphCountFits(font, n + count, error)) {
        if (count > kMaxGlyphs) GlyphCountFits(font, kMaxGlyphs + 1, error);
        return false;
    }
    int64_t cell[4];
    if (KeptBdf(font, cell) && font.bdf.advance <= 0)
        return Fail(error, "this BDF font's glyphs advance " + std::to_string(font.bdf.advance) +
                               " pixels: new glyphs would not share its cell");
    // Found before the vectors grow. In a font of Unicode codes the new entries, from n on, are
    // then set to -1, so that no blank glyph claims a character.
    const bool unicodeCodes = !font.codes.empty() && font.charset.kind == CharsetKind::Unicode;
    font.setGlyphCount(n + count);
    if (unicodeCodes) std::fill(font.codes.begin() + long(n), font.codes.end(), -1);
    return true;
}

bool RemoveGlyphs(Font& font, size_t first, size_t count, std::string& error) {
    const size_t n = font.glyphCount();
    // The order of the tests keeps the subtraction from wrapping, and comparing with n - first
    // avoids the sum first + count. Of 256 glyphs, 6 from 250 on are accepted and 7 are refused.
    if (count == 0 || first >= n || count > n - first)
        return Fail(error, "no glyphs " + std::to_string(first) + " to " + std::to_string(first + count - 1) +
                               " (the font has 0 to " + std::to_string(n - 1) + ")");
    if (!GlyphCountFits(font, n - count, error)) return false;
    const size_t bytes = font.glyphBytes();
    font.bits.erase(font.bits.begin() + long(first * bytes), font.bits.begin() + long((first + count) * bytes));
    EraseRange(font.unicode, first, count);
    EraseRange(font.codes, first, count);
    BdfHeader& b = font.bdf;
    EraseRange(b.glyphNames, first, count);
    EraseRange(b.glyphText, first, count);
    EraseRange(b.glyphBefore, first, count);
    EraseRange(b.codesAsRead, first, count);
    // The bits as read can be cut in step only while they cover all n glyphs in this cell size.
    // Otherwise the offsets would hit the wrong glyphs, so they are dropped.
    if (b.bitsAsRead.size() == n * bytes)
        b.bitsAsRead.erase(b.bitsAsRead.begin() + long(first * bytes),
                           b.bitsAsRead.begin() + long((first + count) * bytes));
    else
        b.bitsAsRead.clear();
    // The writer keeps the CHARS line while the count is the one read.
    if (!b.charsLine.empty()) b.charsLine = "CHARS " + std::to_string(font.glyphCount());
    return true;
}

bool ResizeCell(Font& font, int width, int height, CellAnchor anchor, std::string& error) {
    if (!CheckGlyphSize(width, height, error)) return false;
    if ((font.origin == FontFormat::Psf1 || font.origin == FontFormat::Raw) && width != 8)
        return Fail(error, std::string("a ") + FormatName(font.origin) +
                               " font's glyphs are 8 pixels wide: Save As PSF2 (.psf) or BDF first for another width");
    // Found before anything changes, because both the check and the proportion below need the row
    // in the old cell. A negative row means there is no baseline.
    const int baseline = BaselineRow(font);
    if (anchor == CellAnchor::Baseline && baseline < 0)
        return Fail(error, "this font's file has no baseline: keep the glyphs at the top or the bottom");
    // The same cell: nothing changes, so a BDF file is still written back as read.
    if (width == font.width && height == font.height) return true;
    // Rows are whole bytes, so a width of 9 takes 2 bytes a row: 512 glyphs of 9 x 16 need 16384
    // bytes.
    if (font.glyphCount() * ((size_t(width) + 7) / 8) * size_t(height) > kMaxFontFileBytes)
        return Fail(error, "the glyphs would take more than a font file may have");
    // Rows added above the glyphs (fewer than none: cropped from the top).
    int addedTop = 0;
    if (anchor == CellAnchor::Bottom) addedTop = height - font.height;
    // The baseline row is scaled with the height and rounded: from 16 to 20 rows, a baseline at 12
    // goes to 15, so 3 rows are added above and 1 below. From 16 to 8 it goes to 6, which crops 6
    // rows from the top.
    if (anchor == CellAnchor::Baseline) addedTop = int(std::lround(double(height) * baseline / font.height)) - baseline;

    // All work is done on a copy, as the loop needs the old pixels and the old size while it fills
    // the new ones. Width and height are set before the bits are allocated, because glyphBytes()
    // must give the size for the new cell.
    Font resized = font;
    resized.width = width;
    resized.height = height;
    resized.bits.assign(font.glyphCount() * resized.glyphBytes(), 0);
    for (size_t g = 0; g < font.glyphCount(); ++g)
        for (int y = 0; y < height; ++y) {
            // The old row that lands on new row y. With 3 rows added above, new row 3 takes old
            // row 0 and rows 0 to 2 stay blank; with -6, new row 0 takes old row 6.
            const int from = y - addedTop;
            if (from < 0 || from >= font.height) continue;
            for (int x = 0; x < std::min(width, font.width); ++x)
                if (font.pixel(g, x, from)) resized.setPixel(g, x, y, true);
        }
    int64_t old[4];
    if (KeptBdf(font, old)) {
        // The glyphs stay where they are against the baseline; the cell's
        // top moves by the rows added above.
        const int64_t top = old[3] + old[1] + addedTop;
        // The y offset follows from the new top and height. A cell 16 high at -4 has its top at
        // 12; grown to 20 it lies at -8 when anchored at the top, at -4 at the bottom, and at -5
        // with 3 rows added above. The x offset stays, since columns change at the right.
        const int64_t cell[4] = {width, height, old[2], top - height};
        const int oldAdvance = font.bdf.advance > 0 ? font.bdf.advance : font.width;
        // The advance changes by as many pixels as the width, so extra spacing between glyphs is
        // kept: width 8 with advance 9 becomes width 10 with advance 11. It never falls below 1.
        ResizeBdfText(resized, old, cell, std::max(1, oldAdvance + width - font.width));
    } else {
        // No header text has to follow here, but the bits as read still belong to the old cell.
        resized.bdf.bitsAsRead.clear();
    }
    font = std::move(resized);
    return true;
}

void ShiftGlyphs(Font& font, ShiftDirection direction) {
    // Rows count downwards, so Up is -1. Each pixel is fetched from the place it comes from, x -
    // dx and y - dy.
    const int dx = direction == ShiftDirection::Left ? -1 : direction == ShiftDirection::Right ? 1 : 0;
    const int dy = direction == ShiftDirection::Up ? -1 : direction == ShiftDirection::Down ? 1 : 0;
    for (size_t g = 0; g < font.glyphCount(); ++g) {
        const Font& f = font;
        // The shifted glyph is collected here before any pixel is written. Done in place, a shift
        // to the right would blank column 0, then copy that blank to column 1, and so on until the
        // whole row was empty.
        std::vector<bool> on(size_t(f.width * f.height));
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) {
                const int fx = x - dx, fy = y - dy;
                on[size_t(y * f.width + x)] = fx >= 0 && fx < f.width && fy >= 0 && fy < f.height && f.pixel(g, fx, fy);
            }
        for (int y = 0; y < font.height; ++y)
            for (int x = 0; x < font.width; ++x) font.setPixel(g, x, y, on[size_t(y * font.width + x)]);
    }
}

bool ParseUnicodeValues(std::string_view text, std::vector<char32_t>& values, std::string& error) {
    // Cleared at once and filled as words are read, so after a failure it may hold the values
    // before the bad one; use it only on true.
    values.clear();
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ' || text[at] == '\t') {
            ++at;
            continue;
        }
        size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
        const std::string_view word = text.substr(at, end - at);
        std::vector<char32_t> found;
        // A word that starts with U+ is always a code, never the characters U and +. Any other
        // word gives a value for each of its characters, so "U+41 BC" gives three: 0x41, 0x42 and
        // 0x43.
        if (word.size() >= 2 && (word[0] == 'U' || word[0] == 'u') && word[1] == '+') {
            char32_t c = 0;
            if (!ParseUnicodeCodeText(word, true, c))
                return Fail(error, "\"" + files::Printable(word.substr(0, 12)) + "\" is not U+ and 1 to 6 hex digits");
            found.push_back(c);
        } else {
            const auto* p = reinterpret_cast<const uint8_t*>(word.data());
            const auto* e = p + word.size();
            while (p < e) {
                char32_t c;
                if (!DecodeUtf8Strict(p, e, c)) return Fail(error, "the text is not UTF-8 characters");
                found.push_back(c);
            }
        }
        // Both kinds of word pass the same checks. Six hex digits can say up to FFFFFF, hence the
        // test for the upper limit. Repeated values are kept and count towards the maximum.
        for (char32_t c : found) {
            if (c > 0x10FFFF)
                return Fail(error, UnicodeCodeText(c) + " is beyond U+10FFFF, the last Unicode character");
            if (c >= 0xD800 && c <= 0xDFFF) return Fail(error, UnicodeCodeText(c) + " is a surrogate, not a character");
            if (values.size() >= kMaxGlyphValues)
                return Fail(error, "more than " + std::to_string(kMaxGlyphValues) + " values for one glyph");
            values.push_back(c);
        }
        at = end;
    }
    return true;
}

bool SetUnicodeValues(Font& font, size_t glyph, const std::vector<char32_t>& values, std::string& error) {
    if (glyph >= font.glyphCount()) return Fail(error, "no glyph " + std::to_string(glyph));
    if (values.size() > kMaxGlyphValues)
        return Fail(error, "more than " + std::to_string(kMaxGlyphValues) + " values for one glyph");
    // The values are checked again here because they need not come from ParseUnicodeValues.
    for (char32_t c : values)
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return Fail(error, UnicodeCodeText(c) + " is not a character");
    if (font.origin == FontFormat::Raw)
        return Fail(error, "a raw font has no Unicode table: Save As PSF (.psf) or BDF first");
    // A PSF1 table stores 16-bit units and uses 0xFFFE and 0xFFFF as its own marks, so neither can
    // be a value.
    if (font.origin == FontFormat::Psf1)
        for (char32_t c : values)
            if (c > 0xFFFD)
                return Fail(error, "a PSF1 font holds values up to U+FFFD, not " + UnicodeCodeText(c) +
                                       ": Save As PSF2 (.psf) first");
    // The new entry is built as a copy, so that the bounds can be tested with it in place while
    // the font is still untouched.
    GlyphUnicode u = font.unicode[glyph];
    u.values = values;
    if (values.empty()) u.sequences.clear();
    // The whole table stays within the bounds a reader takes.
    size_t total = 0, sequences = 0;
    for (size_t g = 0; g < font.glyphCount(); ++g) {
        // The edited glyph is counted with its new entry and the others with their present ones,
        // which gives the totals as they would be after the change.
        const GlyphUnicode& e = g == glyph ? u : font.unicode[g];
        total += e.values.size();
        sequences += e.sequences.size();
        for (const auto& s : e.sequences) total += s.size();
    }
    if (!CheckUnicodeBounds(u, glyph, total, sequences, error)) return false;

    const bool bdfCodes = font.origin == FontFormat::Bdf && !font.codes.empty();
    // In these fonts the code alone carries the character, so only the code is written and no
    // Unicode entry or comment is touched.
    if (bdfCodes && font.charset.kind != CharsetKind::Unicode) {
        if (font.charset.kind == CharsetKind::ByCode)
            return Fail(error,
                        "this BDF font's codes stand for no character set, so its glyphs have no Unicode "
                        "values: Save As PSF (.psf) first to give it a table");
        if (values.size() > 1 || !u.sequences.empty())
            return Fail(error, "a glyph of an 8-bit BDF font shows one character, its code's");
        // A result of -1 can mean that no value was given or that the set lacks the character; the
        // next test refuses only the latter.
        const int32_t code = values.empty() ? -1 : CodeOfUnicode(font.charset, values[0]);
        if (!values.empty() && code < 0)
            return Fail(error, "the font's character set has no " + UnicodeCodeText(values[0]));
        font.codes[glyph] = code;
        KeepEncodingLine(font, glyph);
        return true;
    }
    // This must come before the glyph's own entry is stored: run right after it, a glyph just
    // cleared would look unfilled and get the value of its old code back.
    if (bdfCodes && !font.hasUnicodeTable) GainBdfTable(font);
    font.unicode[glyph] = std::move(u);
    font.hasUnicodeTable = true;
    if (bdfCodes) {
        // The code is set before the two calls because both read it. Values U+0041 and U+0391 give
        // code 65 and a comment with both; U+0041 alone gives code 65 and no comment, unless the
        // glyph has sequences.
        font.codes[glyph] = values.empty() ? -1 : int32_t(values[0]);
        KeepEncodingLine(font, glyph);
        SyncUnicodeComment(font, glyph);
    }
    return true;
}

}  // namespace dorven::fonts
