// Which format a file is, by its contents or by its name, and the raw
// format: 256 glyphs 8 pixels wide, one byte a row, nothing else.
#include <algorithm>
#include <cctype>
#include <string>

#include "fonts/charset.hpp"
#include "fonts/font_codecs.hpp"
#include "fonts/font_files.hpp"

namespace dorven::fonts {

bool CheckGlyphSize(long width, long height, std::string& error) {
    if (width >= 1 && width <= kMaxGlyphWidth && height >= 1 && height <= kMaxGlyphHeight) return true;
    error = "glyphs of " + std::to_string(width) + " x " + std::to_string(height) + " pixels (1 to " +
            std::to_string(kMaxGlyphWidth) + " wide and 1 to " + std::to_string(kMaxGlyphHeight) + " high are taken)";
    return false;
}

bool CheckFont(const Font& font, std::string& error) {
    if (!CheckGlyphSize(font.width, font.height, error)) return false;
    if (font.bits.size() % font.glyphBytes() != 0) {
        error = "the glyph bits are not a whole number of glyphs";
        return false;
    }
    if (font.glyphCount() > kMaxGlyphs) {
        error = "more than " + std::to_string(kMaxGlyphs) + " glyphs";
        return false;
    }
    if (font.unicode.size() != font.glyphCount()) {
        error = "the Unicode table does not have one entry a glyph";
        return false;
    }
    if (!font.codes.empty() && font.codes.size() != font.glyphCount()) {
        error = "the codes are not one a glyph";
        return false;
    }
    size_t values = 0, sequences = 0;
    for (size_t g = 0; g < font.unicode.size(); ++g) {
        const GlyphUnicode& u = font.unicode[g];
        values += u.values.size();
        sequences += u.sequences.size();
        for (const auto& seq : u.sequences) values += seq.size();
        if (!CheckUnicodeBounds(u, g, values, sequences, error)) return false;
    }
    return true;
}

bool CheckUnicodeBounds(const GlyphUnicode& u, size_t glyph, size_t values, size_t sequences, std::string& error) {
    const std::string at = " (glyph " + std::to_string(glyph) + ")";
    if (values > kMaxUnicodeValues)
        error = "the Unicode table has more than " + std::to_string(kMaxUnicodeValues) + " values" + at;
    else if (sequences > kMaxUnicodeSequences)
        error = "the Unicode table has more than " + std::to_string(kMaxUnicodeSequences) + " sequences" + at;
    else if (u.sequences.size() > kMaxGlyphSequences)
        error = "a glyph has more than " + std::to_string(kMaxGlyphSequences) + " Unicode sequences" + at;
    else if (!u.sequences.empty() && u.sequences.back().size() > kMaxSequenceValues)
        error = "a Unicode sequence of more than " + std::to_string(kMaxSequenceValues) + " values" + at;
    else
        return true;
    return false;
}

namespace {

enum class Magic { None, Psf, Bdf, Pcf, Gzip };

// What a file's first bytes say it is.
Magic MagicOf(std::span<const uint8_t> b) {
    static const std::string kBdf = "STARTFONT";
    if ((b.size() >= 2 && b[0] == 0x36 && b[1] == 0x04) ||
        (b.size() >= 4 && b[0] == 0x72 && b[1] == 0xB5 && b[2] == 0x4A && b[3] == 0x86))
        return Magic::Psf;
    if (b.size() >= kBdf.size() && std::equal(kBdf.begin(), kBdf.end(), b.begin())) return Magic::Bdf;
    if (b.size() >= 2 && b[0] == 0x1F && b[1] == 0x8B) return Magic::Gzip;
    if (b.size() >= 4 && b[0] == 0x01 && b[1] == 'f' && b[2] == 'c' && b[3] == 'p') return Magic::Pcf;
    return Magic::None;
}

}  // namespace

bool ReadRaw(std::span<const uint8_t> bytes, Font& out, std::string& error) {
    if (bytes.empty() || bytes.size() % 256 != 0 || bytes.size() / 256 > size_t(kMaxGlyphHeight)) {
        error = "not a font: no PSF or BDF header, and " + std::to_string(bytes.size()) +
                " bytes are not 256 glyphs of 1 to " + std::to_string(kMaxGlyphHeight) + " lines";
        return false;
    }
    // 2048, 3584 and 4096 bytes are the usual 8, 14 and 16 lines; a raw
    // file cannot say, so the user is told what was taken.
    Font f = MakeBlankFont(8, int(bytes.size() / 256), 256, FontFormat::Raw);
    f.bits.assign(bytes.begin(), bytes.end());
    f.note = "raw font: 256 glyphs of 8 x " + std::to_string(f.height) + " assumed from its size";
    out = std::move(f);
    return true;
}

bool WriteRaw(const Font& font, std::vector<uint8_t>& out, std::string& error) {
    if (!CheckFont(font, error)) return false;
    if (font.width != 8 || font.glyphCount() != 256) {
        error = "a raw font has 256 glyphs 8 pixels wide, not " + std::to_string(font.glyphCount()) + " of " +
                std::to_string(font.width);
        return false;
    }
    // A raw file has no header: one that begins like another format would
    // be read as that format.
    if (MagicOf(font.bits) != Magic::None) {
        error =
            "the first glyph's rows begin like a PSF, BDF, PCF or gzip file, so a raw file of it would not read "
            "back: save it as PSF";
        return false;
    }
    out = font.bits;
    return true;
}

bool DecodeFont(std::span<const uint8_t> bytes, Font& out, std::string& error) {
    // Plain bytes are read where they are: a copy would double the memory.
    std::vector<uint8_t> inflated;
    const bool compressed = MagicOf(bytes) == Magic::Gzip;
    bool wasGzip = false;
    if (compressed && !Decompress(bytes, inflated, wasGzip, error)) return false;
    const std::span<const uint8_t> plain = compressed ? std::span<const uint8_t>(inflated) : bytes;
    Font f;
    const Magic magic = MagicOf(plain);
    const bool ok = magic == Magic::Psf   ? ReadPsf(plain, f, error)
                    : magic == Magic::Bdf ? ReadBdf(plain, f, error)
                    : magic == Magic::Pcf ? ReadPcf(plain, f, error)
                                          : ReadRaw(plain, f, error);
    if (!ok) return false;
    f.compressed = compressed;
    out = std::move(f);
    return true;
}

namespace {

// A PSF file has no codes, only positions and a Unicode table: a font whose
// glyphs carry codes of a known 8-bit charset (an ISO 8859 or KOI8-R X font,
// gaps in its codes and all) is written with each glyph at its code, as the
// console takes an 8-bit font, blanks where the font has no glyph, and a
// Unicode table from the codes, so that each glyph still shows the
// character it showed. Glyphs of no code follow the 256.
Font AtTheirCodes(const Font& font) {
    std::vector<int> at(256, -1);
    bool placeable = true;
    for (size_t g = 0; g < font.glyphCount() && placeable; ++g) {
        if (font.unencoded(g)) continue;
        const int32_t c = font.code(g);
        placeable = c >= 0 && c < 256 && at[size_t(c)] < 0;
        if (placeable) at[size_t(c)] = int(g);
    }
    Font f = font;
    if (placeable) {
        size_t unencoded = 0;
        for (size_t g = 0; g < font.glyphCount(); ++g) unencoded += font.unencoded(g) ? 1 : 0;
        f.bits.assign((256 + unencoded) * font.glyphBytes(), 0);
        f.codes.assign(256 + unencoded, -1);
        size_t next = 256;
        auto place = [&](size_t from, size_t to) {
            std::copy(font.glyph(from).begin(), font.glyph(from).end(), f.glyph(to).begin());
            f.codes[to] = font.unencoded(from) ? -1 : int32_t(to);
        };
        for (int c = 0; c < 256; ++c) {
            f.codes[size_t(c)] = c;
            if (at[size_t(c)] >= 0) place(size_t(at[size_t(c)]), size_t(c));
        }
        for (size_t g = 0; g < font.glyphCount(); ++g)
            if (font.unencoded(g)) place(g, next++);
    }
    f.hasUnicodeTable = true;
    f.unicode.assign(f.glyphCount(), {});
    for (size_t g = 0; g < f.glyphCount(); ++g) {
        const char32_t u = f.unencoded(g) ? 0 : UnicodeOfCode(f.charset, f.code(g));
        if (u) f.unicode[g].values.push_back(u);
    }
    return f;
}

// Whose codes, not positions, say where its glyphs go in a PSF file.
bool LaidOutByCodes(const Font& font) {
    return !font.hasUnicodeTable && !font.codes.empty() && font.charset.kind != CharsetKind::ByCode &&
           font.charset.kind != CharsetKind::Unicode;
}

}  // namespace

Font AsPsfLaysItOut(const Font& font) { return LaidOutByCodes(font) ? AtTheirCodes(font) : font; }

bool EncodeFont(const Font& font, FontFormat format, std::vector<uint8_t>& out, std::string& error) {
    switch (format) {
    case FontFormat::Psf1:
    case FontFormat::Psf2:
        return LaidOutByCodes(font) ? WritePsf(AtTheirCodes(font), format, out, error)
                                    : WritePsf(font, format, out, error);
    case FontFormat::Raw: return WriteRaw(font, out, error);
    case FontFormat::Bdf: return WriteBdf(font, out, error);
    }
    error = "unknown font format";
    return false;
}

namespace {

std::string LowerName(const std::string& path) {
    // With no slash, find_last_of gives npos, and adding 1 wraps it to 0, so the whole path is
    // taken as the name.
    std::string name = path.substr(path.find_last_of('/') + 1);
    // The unsigned char parameter matters: tolower is undefined for the negative values that bytes
    // above 127 can have as plain char.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

bool EndsWith(const std::string& s, const std::string& end) {
    // The length test keeps the subtraction from wrapping below zero on a short name.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

bool CompressedName(const std::string& path) { return EndsWith(LowerName(path), ".gz"); }

bool NameFitsFont(const std::string& path, const Font& font, std::string& why) {
    if (PcfName(path)) {
        why = "PCF fonts are read, not written: save it as .bdf or .psf";
        return false;
    }
    std::string name = LowerName(path);
    if (EndsWith(name, ".gz")) name.resize(name.size() - 3);
    for (const int lines : {8, 14, 16}) {
        const std::string ending = lines == 8 ? ".f08" : ".f" + std::to_string(lines);
        if (EndsWith(name, ending) && font.height != lines) {
            why = "a " + ending + " name is a raw font of 8 x " + std::to_string(lines) + " glyphs; this font's are " +
                  std::to_string(font.width) + " x " + std::to_string(font.height);
            return false;
        }
    }
    return true;
}

bool PcfName(const std::string& path) {
    const std::string name = LowerName(path);
    return EndsWith(name, ".pcf") || EndsWith(name, ".pcf.gz");
}

FontFormat FormatForName(const std::string& path, const Font& font) {
    std::string name = LowerName(path);
    if (EndsWith(name, ".gz")) name.resize(name.size() - 3);
    if (EndsWith(name, ".psf") || EndsWith(name, ".psfu")) {
        // A PSF1 font that has outgrown version 1 goes on as version 2.
        const size_t n = font.glyphCount();
        const bool fitsPsf1 = font.width == 8 && (n == 256 || n == 512);
        return font.psf.version == 1 && fitsPsf1 ? FontFormat::Psf1 : FontFormat::Psf2;
    }
    if (EndsWith(name, ".bdf")) return FontFormat::Bdf;
    for (const char* raw : {".raw", ".fnt", ".rom"})
        if (EndsWith(name, raw)) return FontFormat::Raw;
    const size_t n = name.size();
    if (n > 4 && name[n - 4] == '.' && name[n - 3] == 'f' && std::isdigit((unsigned char)name[n - 2]) &&
        std::isdigit((unsigned char)name[n - 1]))
        return FontFormat::Raw;  // .f08, .f14, .f16: the height in the name
    return font.origin;
}

}  // namespace dorven::fonts
