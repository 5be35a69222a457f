// PCF, the X server's compiled bitmap fonts: a table of contents, then
// tables (properties, metrics, bitmaps, encodings, widths, glyph names), each
// in the byte order its format word gives, the bitmaps with the bit order,
// row padding and scan unit it gives too. A font of one cell is read as the
// BDF file it stands for, glyphs in code order, so that it is kept, edited
// and saved as a BDF file is.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "files/printable.hpp"
#include "fonts/font_codecs.hpp"
#include "fonts/font_files.hpp"

namespace dorven::fonts {

namespace {

// Turns a PCF file into BDF text in memory and hands that text to the BDF reader, which builds the
// Font. ReadPcf checks the magic number and calls Reader::read, which finds the tables one by one
// in a fixed order and lets a method for each fill vectors shared through the Reader. Metrics come
// before the other glyph tables, whose counts and sizes are checked against them. After the last
// table write makes the text, taking the dots from pixel. A failing step returns false with the
// error set, and the caller's Font stays as it was.
constexpr uint32_t kProperties = 1 << 0, kAccelerators = 1 << 1, kMetrics = 1 << 2, kBitmaps = 1 << 3,
                   kEncodings = 1 << 5, kSwidths = 1 << 6, kGlyphNames = 1 << 7, kBdfAccelerators = 1 << 8;
constexpr uint32_t kCompressedMetrics = 0x100;
// Bounds the scan of the table of contents, which is walked again for each kind of table.
constexpr uint32_t kMaxTables = 64;

// One table: its bytes and the byte order of its numbers.
struct Table {
    std::span<const uint8_t> b;
    uint32_t format = 0;
    // table() refuses a table shorter than 4 bytes, so this start is never past the end.
    size_t pos = 4;  // past the format word
    // Once false it stays false and further reads give 0, so a method may read several numbers and
    // test it once afterwards.
    bool ok = true;

    bool msb() const { return format & 4; }
    uint32_t u(int n) {
        // pos can lie past the end after padding is skipped. The subtraction then wraps to a huge
        // number and passes the first test, and the second one catches it.
        if (!ok || b.size() - pos < size_t(n) || pos > b.size()) {
            ok = false;
            return 0;
        }
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) {
            // Takes the most significant byte first in either order: the bytes 12h 34h give 1234h
            // when msb() holds and 3412h when it does not.
            const uint32_t byte = b[pos + size_t(msb() ? i : n - 1 - i)];
            v = v << 8 | byte;
        }
        pos += size_t(n);
        return v;
    }
    int32_t i32() { return int32_t(u(4)); }
    int16_t i16() { return int16_t(u(2)); }
    uint8_t u8() { return uint8_t(u(1)); }
    // Counts from a file are compared with this before anything is allocated or looped over, so it
    // must give 0, not a wrapped number, when pos is past the end.
    size_t left() const { return pos <= b.size() ? b.size() - pos : 0; }
};

// Distances in pixels from the glyph's origin: the bitmap is right - left wide and ascent +
// descent high, with descent counted downwards. width is the advance to the next glyph and may
// differ from the bitmap's.
struct Metrics {
    int left = 0, right = 0, width = 0, ascent = 0, descent = 0;
};

struct Property {
    std::string name, text;
    bool isString = false;
    // The number itself, or for a string property the offset of its text in the table's strings.
    int32_t value = 0;
};

// A NUL-ended string at `offset` of `strings`, control characters as blanks
// (a BDF line cannot hold them).
bool StringAt(std::span<const uint8_t> strings, int64_t offset, std::string& out) {
    // The offset is signed and wider than the file's 32 bits, so a negative one is refused here
    // and does not turn into a large index.
    if (offset < 0 || size_t(offset) >= strings.size()) return false;
    out.clear();
    // A string without its NUL ends with the block instead of running past it.
    for (size_t i = size_t(offset); i < strings.size() && strings[i]; ++i)
        out += strings[i] < 0x20 || strings[i] == 0x7F ? ' ' : char(strings[i]);
    return true;
}

struct Reader {
    // A view of the caller's bytes, as bitmapData is: both must outlive the Reader.
    std::span<const uint8_t> file;
    std::string error;
    std::vector<Property> props;
    std::vector<Metrics> metrics;
    std::span<const uint8_t> bitmapData;
    std::vector<size_t> bitmaps;      // where each glyph's padded rows start in bitmapData
    std::vector<size_t> bitmapBytes;  // and how many bytes they have
    // Bytes from one row to the next, padding included. Like bitmaps and bitmapBytes it is indexed
    // by glyph number.
    std::vector<int> rowBytes;
    uint32_t bitmapFormat = 0;
    // A glyph can stand here under several codes, or not at all.
    std::vector<std::pair<int32_t, uint32_t>> encoded;  // code, glyph
    // Empty when the font has no such table, and write then works the widths out. The same goes
    // for names.
    std::vector<int32_t> swidths;
    std::vector<std::string> names;
    // The font's ascent and descent (the accelerators'), and the default
    // character (the encodings'): a BDF reader wants them as properties.
    bool haveAccelerators = false;
    // Both hold the font's values only when haveAccelerators is set.
    int32_t fontAscent = 0, fontDescent = 0;
    int defaultChar = -1;

    // Returns false in every case, so that a caller can report and leave in one statement. The
    // reason can carry text from the file, such as a property's name.
    bool fail(const std::string& why) {
        error = "a damaged PCF font: " + files::Printable(why);
        return false;
    }

    // The result tells whether the file is sound, not whether the table exists: a missing table
    // gives true with found false. The first entry of the wanted type is taken. The entries are
    // read without a bounds check, so read() must have checked the count against the file's size
    // before.
    bool table(uint32_t type, Table& t, bool& found) {
        const uint8_t* p = file.data();
        auto le = [&](size_t at) {
            return uint32_t(p[at]) | uint32_t(p[at + 1]) << 8 | uint32_t(p[at + 2]) << 16 | uint32_t(p[at + 3]) << 24;
        };
        const uint32_t count = le(4);
        found = false;
        for (uint32_t i = 0; i < count; ++i) {
            const size_t at = 8 + size_t(i) * 16;
            if (le(at) != type) continue;
            const uint32_t format = le(at + 4), offset = le(at + 12);
            uint32_t size = le(at + 8);
            // The accelerators are read for their first words alone, and
            // bdftopcf's last table may claim more than the file holds.
            if ((type == kAccelerators || type == kBdfAccelerators) && offset <= file.size())
                size = uint32_t(std::min<size_t>(size, file.size() - offset));
            // The offset is tested first so that the subtraction cannot wrap, and the size is
            // compared with what remains because offset + size could overflow 32 bits. The 4 bytes
            // are needed for the format word read below.
            if (offset > file.size() || size > file.size() - offset || size < 4)
                return fail("a table beyond the end of the file");
            t.b = file.subspan(offset, size);
            t.format = le(offset);  // a table's own format word is always little-endian
            if (t.format != format) return fail("a table's format differs from the table of contents");
            found = true;
            return true;
        }
        return true;
    }

    bool readProperties(Table& t) {
        const int32_t n = t.i32();
        // A property takes 9 bytes: name offset 4, string flag 1, value 4.
        if (n < 0 || size_t(n) > t.left() / 9) return fail("a property count beyond the table");
        std::vector<int32_t> nameAt;
        for (int32_t i = 0; i < n; ++i) {
            Property p;
            nameAt.push_back(t.i32());
            p.isString = t.u8() != 0;
            p.value = t.i32();
            props.push_back(p);
        }
        // The records are padded to a multiple of 4 bytes. As 9 leaves 1 when divided by 4, n & 3
        // gives the excess: 5 properties take 45 bytes, and 4 - 1 = 3 more make 48.
        if (n & 3) t.pos += size_t(4 - (n & 3));
        const int32_t stringSize = t.i32();
        if (!t.ok || stringSize < 0 || size_t(stringSize) > t.left()) return fail("the property strings");
        const auto strings = t.b.subspan(t.pos, size_t(stringSize));
        for (size_t i = 0; i < props.size(); ++i) {
            // The first blank on a BDF property line ends the name, so a name that is empty or
            // holds one could not be written back. Control characters count too, since StringAt
            // has made them blanks.
            if (!StringAt(strings, nameAt[i], props[i].name) || props[i].name.empty() ||
                props[i].name.find(' ') != std::string::npos)
                return fail("a property name");
            if (props[i].isString && !StringAt(strings, props[i].value, props[i].text))
                return fail("property " + props[i].name.substr(0, 40) + "'s string");
        }
        return true;
    }

    bool readMetrics(Table& t) {
        // The low byte holds the byte order, bit order, padding and scan unit, so it is masked off
        // before the kind of metrics is compared.
        const bool compressed = (t.format & 0xFFFFFF00) == kCompressedMetrics;
        // The compressed form has a 16-bit count, read as unsigned so that more than 32767 glyphs
        // do not turn negative. The other form has a signed 32-bit one.
        const int64_t n = compressed ? int64_t(uint16_t(t.i16())) : int64_t(t.i32());
        if (n < 0 || size_t(n) > t.left() / (compressed ? 5 : 12)) return fail("a glyph count beyond the metrics");
        metrics.resize(size_t(n));
        for (Metrics& m : metrics) {
            if (compressed) {
                // Compressed metrics are single bytes with 80h added: 85h stands for 5 and 7Eh for
                // -2.
                m.left = t.u8() - 0x80, m.right = t.u8() - 0x80, m.width = t.u8() - 0x80;
                m.ascent = t.u8() - 0x80, m.descent = t.u8() - 0x80;
            } else {
                m.left = t.i16(), m.right = t.i16(), m.width = t.i16(), m.ascent = t.i16(), m.descent = t.i16();
                t.i16();  // attributes
            }
            // readBitmaps multiplies these differences as unsigned sizes, so none may be negative.
            // Zero is allowed: a blank may have no dots.
            if (m.right < m.left || m.ascent + m.descent < 0) return fail("a glyph of negative size");
        }
        return t.ok || fail("the metrics");
    }

    // Needs the metrics, because the table gives only where each glyph starts: how many bytes it
    // has follows from its size and the row padding.
    bool readBitmaps(Table& t) {
        bitmapFormat = t.format;
        const int32_t n = t.i32();
        if (n < 0 || size_t(n) != metrics.size()) return fail("the bitmaps do not have one glyph each");
        if (size_t(n) > t.left() / 4) return fail("bitmap offsets beyond the table");
        std::vector<uint32_t> offsets(static_cast<size_t>(n));
        for (uint32_t& o : offsets) o = uint32_t(t.i32());
        int32_t sizes[4];
        for (int32_t& s : sizes) s = t.i32();
        // The table states its data size for each of the four paddings, 1, 2, 4 and 8 bytes. The
        // low two bits of the format choose the one that applies to the data stored.
        const int32_t size = sizes[t.format & 3];
        if (!t.ok || size < 0 || size_t(size) > t.left()) return fail("the bitmap data beyond the table");
        const auto data = t.b.subspan(t.pos, size_t(size));
        bitmapData = data;
        const int pad = 1 << (t.format & 3);
        for (size_t g = 0; g < offsets.size(); ++g) {
            const Metrics& m = metrics[g];
            // Rounds the row up to whole bytes and then to whole padding units. A glyph 9 wide
            // with padding 4 needs (9 + 7) / 8 = 2 bytes, and (2 + 3) / 4 * 4 = 4.
            const int bytes = ((m.right - m.left + 7) / 8 + pad - 1) / pad * pad;
            const size_t need = size_t(bytes) * size_t(m.ascent + m.descent);
            // pixel() reads without checks of its own and relies on this test for every glyph.
            if (offsets[g] > data.size() || need > data.size() - offsets[g]) return fail("a glyph beyond the bitmaps");
            bitmaps.push_back(offsets[g]);
            bitmapBytes.push_back(need);
            rowBytes.push_back(bytes);
        }
        return true;
    }

    bool readEncodings(Table& t) {
        const int minCol = t.i16(), maxCol = t.i16(), minRow = t.i16(), maxRow = t.i16();
        // Through uint16_t, so that FFFFh, which means no default character, stays 65535 and is
        // not mistaken for the -1 set at the start.
        defaultChar = uint16_t(t.i16());
        if (!t.ok || minCol < 0 || maxCol > 255 || minCol > maxCol || minRow < 0 || maxRow > 255 || minRow > maxRow)
            return fail("the encodings' ranges");
        const size_t cols = size_t(maxCol - minCol + 1), count = cols * size_t(maxRow - minRow + 1);
        if (count > t.left() / 2) return fail("encodings beyond the table");
        for (size_t i = 0; i < count; ++i) {
            const uint32_t glyph = t.u(2);
            // FFFFh marks a code without a glyph.
            if (glyph == 0xFFFF) continue;
            if (glyph >= metrics.size()) return fail("a code of a glyph there is not");
            // The table is a grid with a code's high byte as row and its low byte as column. With
            // columns 32 to 126 and rows from 1, entry 96 is in the second row of 95, at its
            // second column: (1 + 1) * 256 + 32 + 1 = 545.
            const int32_t code = int32_t((minRow + int(i / cols)) * 256 + minCol + int(i % cols));
            encoded.push_back({code, glyph});
        }
        return true;
    }

    // Eight flag bytes, then the font's ascent and descent.
    bool readAccelerators(Table& t) {
        for (int i = 0; i < 8; ++i) t.u8();
        fontAscent = t.i32();
        fontDescent = t.i32();
        if (!t.ok) return fail("the accelerators");
        // Without these values write falls back on the largest ascent and descent among the
        // glyphs.
        haveAccelerators = true;
        return true;
    }

    bool readSwidths(Table& t) {
        const int32_t n = t.i32();
        if (n < 0 || size_t(n) != metrics.size() || size_t(n) > t.left() / 4) return fail("the widths");
        for (int32_t i = 0; i < n; ++i) swidths.push_back(t.i32());
        return true;
    }

    bool readNames(Table& t) {
        const int32_t n = t.i32();
        if (n < 0 || size_t(n) != metrics.size() || size_t(n) > t.left() / 4) return fail("the glyph names");
        std::vector<int32_t> offsets(static_cast<size_t>(n));
        for (int32_t& o : offsets) o = t.i32();
        const int32_t stringSize = t.i32();
        if (!t.ok || stringSize < 0 || size_t(stringSize) > t.left()) return fail("the glyph names' strings");
        const auto strings = t.b.subspan(t.pos, size_t(stringSize));
        for (int32_t o : offsets) {
            std::string name;
            if (!StringAt(strings, o, name)) return fail("a glyph name");
            // Keeps the name one word on its STARTCHAR line.
            std::replace(name.begin(), name.end(), ' ', '_');
            names.push_back(name);
        }
        return true;
    }

    // Whether the dot at column x of row y is set, both counted from the bitmap's top left corner.
    // They must lie inside the glyph's size.
    bool pixel(size_t g, int x, int y) const {
        const int scan = 1 << ((bitmapFormat >> 4) & 3);
        size_t k = size_t(y) * size_t(rowBytes[g]) + size_t(x / 8);
        // Bytes within a scan unit (counted from the glyph's start; a last
        // unit cut short is as it is) are in the byte order; bits in the bit
        // order.
        if (bool(bitmapFormat & 4) != bool(bitmapFormat & 8) && scan > 1) {
            // Mirrors the byte's place within its scan unit, needed when byte order and bit order
            // differ. With units of 4 bytes, byte 5 lies in the unit from 4 and is read from 4 + 3
            // - 1 = 6.
            const size_t unit = k / size_t(scan) * size_t(scan);
            if (unit + size_t(scan) <= bitmapBytes[g]) k = unit + size_t(scan) - 1 - (k - unit);
        }
        const uint8_t b = bitmapData[bitmaps[g] + k];
        return (bitmapFormat & 8) ? (b >> (7 - x % 8)) & 1 : (b >> (x % 8)) & 1;
    }

    // The first property of that name, or null. The pointer goes into props, so it must not be
    // used after props has grown.
    const Property* property(const std::string& name) const {
        for (const Property& p : props)
            if (p.name == name) return &p;
        return nullptr;
    }

    bool read(std::string& bdf) {
        if (file.size() < 8) return fail("the file ends inside its header");
        const uint32_t count =
            uint32_t(file[4]) | uint32_t(file[5]) << 8 | uint32_t(file[6]) << 16 | uint32_t(file[7]) << 24;
        // Everything table() reads from the contents lies within these bounds: an 8-byte header,
        // then 16 bytes an entry.
        if (count > kMaxTables || file.size() < 8 + size_t(count) * 16) return fail("the table of contents");
        Table t;
        bool found = false;
        // The order matters: the bitmaps, encodings, widths and names are checked against metrics,
        // which must be filled by then.
        const std::pair<uint32_t, bool (Reader::*)(Table&)> tables[] = {
            {kProperties, &Reader::readProperties},
            {kMetrics, &Reader::readMetrics},
            {kBitmaps, &Reader::readBitmaps},
            {kEncodings, &Reader::readEncodings},
            {kSwidths, &Reader::readSwidths},
            {kGlyphNames, &Reader::readNames},
            {kBdfAccelerators, &Reader::readAccelerators},
        };
        for (const auto& [type, readTable] : tables) {
            // A fresh Table puts pos back to 4 and ok to true.
            t = Table{};
            if (!table(type, t, found)) return false;
            // The older accelerators where there are no BDF ones.
            if (type == kBdfAccelerators && !found && !table(kAccelerators, t, found)) return false;
            // The other tables may be missing, and write has a substitute for what they would
            // give.
            if (!found && (type == kMetrics || type == kBitmaps || type == kEncodings))
                return fail("no " + std::string(type == kMetrics   ? "metrics"
                                                : type == kBitmaps ? "bitmaps"
                                                                   : "encodings"));
            if (found && !(this->*readTable)(t)) return false;
        }
        return write(bdf);
    }

    // The BDF file the font stands for.
    bool write(std::string& out) {
        // One entry for each code, so a glyph with two codes is written as two BDF glyphs. Sorting
        // the pairs puts them in code order.
        std::vector<std::pair<int32_t, uint32_t>> glyphs = encoded;
        std::sort(glyphs.begin(), glyphs.end());
        std::vector<bool> hasCode(metrics.size());
        for (const auto& [code, g] : glyphs) hasCode[g] = true;
        // Glyphs without a code follow in glyph order with -1, which BDF uses for an unencoded
        // glyph, so they are not lost.
        for (uint32_t g = 0; g < metrics.size(); ++g)
            if (!hasCode[g]) glyphs.push_back({-1, g});
        if (glyphs.empty()) return fail("no glyphs");
        if (glyphs.size() > kMaxGlyphs) {
            error = "more than " + std::to_string(kMaxGlyphs) + " glyphs";
            return false;
        }
        // The starting values lie far outside what 16-bit metrics can reach, so the first glyph
        // replaces all four.
        int left = 1 << 20, right = -(1 << 20), ascent = -(1 << 20), descent = -(1 << 20);
        for (const auto& [code, g] : glyphs) {
            const Metrics& m = metrics[g];
            left = std::min(left, m.left), right = std::max(right, m.right);
            ascent = std::max(ascent, m.ascent), descent = std::max(descent, m.descent);
        }
        // Checks the box that holds every glyph, which can be larger than any single one, before
        // text is made for it.
        if (!CheckGlyphSize(right - left, ascent + descent, error)) return false;
        auto number = [&](const char* name, int64_t otherwise) {
            const Property* p = property(name);
            return p && !p->isString ? int64_t(p->value) : otherwise;
        };
        const Property* font = property("FONT");
        // POINT_SIZE is in tenths of a point, hence the factor 10 here and the division by 10 on
        // the SIZE line.
        const int64_t pointSize = number("POINT_SIZE", 10 * (ascent + descent)), resX = number("RESOLUTION_X", 75),
                      resY = number("RESOLUTION_Y", 75);
        std::string o = "STARTFONT 2.1\nFONT " + (font && font->isString ? font->text : std::string("unnamed")) +
                        "\nSIZE " + std::to_string(pointSize / 10) + " " + std::to_string(resX) + " " +
                        std::to_string(resY) + "\nFONTBOUNDINGBOX " + std::to_string(right - left) + " " +
                        std::to_string(ascent + descent) + " " + std::to_string(left) + " " + std::to_string(-descent) +
                        "\n";
        // What bdftopcf and other readers need that a PCF keeps outside its
        // properties, as pcf2bdf writes it.
        std::vector<Property> more;
        // A property the file has itself wins over the derived value. The new ones gather in a
        // list of their own and join props after the last lookup.
        auto add = [&](const char* name, int64_t value) {
            if (property(name)) return;
            Property p;
            p.name = name;
            p.value = int32_t(value);
            more.push_back(p);
        };
        if (defaultChar >= 0 && defaultChar != 0xFFFF) add("DEFAULT_CHAR", defaultChar);
        add("FONT_DESCENT", haveAccelerators ? fontDescent : descent);
        add("FONT_ASCENT", haveAccelerators ? fontAscent : ascent);
        props.insert(props.end(), more.begin(), more.end());
        size_t shown = 0;
        // The number on STARTPROPERTIES must match the lines that follow. FONT is left out of
        // both, as it has its own line at the top.
        for (const Property& p : props) shown += p.name != "FONT";
        o += "STARTPROPERTIES " + std::to_string(shown) + "\n";
        for (const Property& p : props) {
            if (p.name == "FONT") continue;
            if (!p.isString) {
                o += p.name + " " + std::to_string(p.value) + "\n";
                continue;
            }
            o += p.name + " \"";
            // BDF writes a quote inside a string as two.
            for (char c : p.text) o += c == '"' ? std::string("\"\"") : std::string(1, c);
            o += "\"\n";
        }
        o += "ENDPROPERTIES\nCHARS " + std::to_string(glyphs.size()) + "\n";
        static const char kDigits[] = "0123456789ABCDEF";
        for (const auto& [code, g] : glyphs) {
            const Metrics& m = metrics[g];
            const int w = m.right - m.left, h = m.ascent + m.descent;
            // SWIDTH is in thousandths of the point size, so without a table it comes from the
            // advance: 8 pixels at POINT_SIZE 120 and 75 dpi give 8 * 720000 / 9000 = 640. The
            // lower limit of 1 keeps a zero or negative property from spoiling the division.
            const int64_t swidth =
                g < swidths.size() ? swidths[g] : int64_t(m.width) * 720000 / std::max<int64_t>(1, pointSize * resX);
            o += "STARTCHAR " + (g < names.size() && !names[g].empty() ? names[g] : "char" + std::to_string(code)) +
                 "\nENCODING " + std::to_string(code) + "\nSWIDTH " + std::to_string(swidth) + " 0\nDWIDTH " +
                 std::to_string(m.width) + " 0\nBBX " + std::to_string(w) + " " + std::to_string(h) + " " +
                 std::to_string(m.left) + " " + std::to_string(-m.descent) + "\nBITMAP\n";
            for (int y = 0; y < h; ++y) {
                // Each step makes one byte, leftmost dot in the highest bit, whatever order the
                // PCF used. A row 9 wide gives two bytes, the second holding one dot in 80h and
                // zeros after it.
                for (int x0 = 0; x0 < w; x0 += 8) {
                    int byte = 0;
                    for (int x = x0; x < x0 + 8 && x < w; ++x)
                        if (pixel(g, x, y)) byte |= 0x80 >> (x - x0);
                    o += kDigits[byte >> 4];
                    o += kDigits[byte & 15];
                }
                o += "\n";
            }
            o += "ENDCHAR\n";
        }
        o += "ENDFONT\n";
        out = std::move(o);
        return true;
    }
};

}  // namespace

bool ReadPcf(std::span<const uint8_t> bytes, Font& out, std::string& error) {
    static const uint8_t kMagic[4] = {0x01, 'f', 'c', 'p'};
    // Only the magic number is tested here, and read() checks the rest of the header.
    if (bytes.size() < 4 || !std::equal(kMagic, kMagic + 4, bytes.begin())) {
        error = "not a PCF font (no PCF magic number)";
        return false;
    }
    Reader r;
    r.file = bytes;
    std::string bdf;
    if (!r.read(bdf)) {
        error = r.error;
        return false;
    }
    Font f;
    const std::span<const uint8_t> text(reinterpret_cast<const uint8_t*>(bdf.data()), bdf.size());
    if (!ReadBdf(text, f, error)) {
        // The BDF reader's line numbers mean nothing for a PCF file.
        const size_t colon = error.find(": ");
        if (error.rfind("line ", 0) == 0 && colon != std::string::npos) error.erase(0, colon + 2);
        return false;
    }
    out = std::move(f);
    return true;
}

}  // namespace dorven::fonts
