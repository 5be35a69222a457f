// A bitmap font as the font files hold it: glyphs of one cell (1 to 16
// pixels by 1 to 32 lines), any number of them, each with its Unicode
// values and sequences or its code in the font's charset, and what else the
// file it came from holds, so that a font loaded and saved unchanged is the
// same file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dorven::fonts {

constexpr int kMaxGlyphWidth = 16;
constexpr int kMaxGlyphHeight = 32;
// The most glyphs a font may have (a PSF2 header can claim four billion).
constexpr size_t kMaxGlyphs = 65536;

enum class FontFormat { Psf1, Psf2, Raw, Bdf };

// What the codes of a font's glyphs stand for: Unicode, one of the 8-bit
// sets X fonts come in (ISO 8859 part `part`, KOI8-R, code page 437), or
// nothing known (a code is only a code). See fonts/charset.hpp.
enum class CharsetKind { ByCode, Unicode, Iso8859, Koi8R, Cp437 };
struct Charset {
    CharsetKind kind = CharsetKind::ByCode;
    int part = 0;  // of ISO 8859: 1 to 16
    bool operator==(const Charset&) const = default;
};

// The characters one glyph shows: single code points, then sequences (a
// base character and combining marks), each in the order the file has them.
struct GlyphUnicode {
    std::vector<char32_t> values;
    std::vector<std::vector<char32_t>> sequences;
    bool operator==(const GlyphUnicode&) const = default;
};

// What a PSF file holds beyond the glyphs and the table. The writer sets the
// bits it owns (PSF1 mode bit 0 from the glyph count, bits 1/2 and PSF2 flag
// bit 0 from the table's presence) and keeps the rest as read.
struct PsfHeader {
    int version = 0;                 // 1 or 2: the PSF version it came from (also by way of BDF); 0 none
    uint8_t psf1Mode = 0;            // PSF1 mode byte
    uint32_t psf2Version = 0;        // PSF2 version field
    uint32_t psf2Flags = 0;          // PSF2 flags field
    std::vector<uint8_t> psf2Extra;  // PSF2 header bytes past the 32 known ones
    std::vector<uint8_t> trailing;   // bytes after the glyphs and the table
    bool operator==(const PsfHeader&) const = default;
};

// What a BDF file holds beyond the glyphs, as it was read: the header lines
// from STARTFONT up to CHARS (FONTBOUNDINGBOX and the properties among
// them), each glyph's text from STARTCHAR to ENDCHAR and what came before it
// (comments, blank lines), and all that follows the last glyph. A glyph whose
// bitmap and code are still as read is written back as its text; an edited
// one is written anew in its own convention (its name, SWIDTH, DWIDTH and
// other lines kept; a bitmap of the whole cell, or of its ink box when the
// file had it so). Empty for a font that did not come from BDF: the writer
// then makes it all up.
struct BdfHeader {
    std::vector<std::string> lines;
    std::string charsLine;                 // the CHARS line, kept while the count holds
    std::vector<std::string> glyphNames;   // one per glyph, or empty
    std::vector<std::string> glyphText;    // one per glyph, or empty: STARTCHAR to ENDCHAR, newlines included
    std::vector<std::string> glyphBefore;  // one per glyph, or empty: what came before its STARTCHAR
    std::string ending;                    // from the line after the last ENDCHAR to the end of the file
    std::vector<uint8_t> bitsAsRead;       // Font::bits as read
    std::vector<int32_t> codesAsRead;      // Font::codes as read
    bool inkBoxes = false;                 // some glyphs are stored in their ink box: new glyphs are too
    int advance = 0;                       // every glyph's DWIDTH (0: the cell's width); may differ from the cell's
    bool operator==(const BdfHeader&) const = default;
};

struct Font {
    int width = 8;    // pixels, 1 to kMaxGlyphWidth
    int height = 16;  // lines, 1 to kMaxGlyphHeight
    // glyphCount() * glyphBytes() bytes: each glyph's rows top to bottom,
    // each row rowBytes() bytes, leftmost pixel in bit 7 of the first byte.
    // Bits past the width are kept as the file had them.
    std::vector<uint8_t> bits;
    bool hasUnicodeTable = false;
    std::vector<GlyphUnicode> unicode;  // one per glyph (empty entries without a table)
    // Each glyph's code in `charset` (a BDF glyph's ENCODING, a PCF glyph's
    // code), -1 for an unencoded glyph (BDF's ENCODING -1: kept, and written
    // back so, but no character finds it). Empty: a glyph's code is its
    // position (PSF, raw).
    std::vector<int32_t> codes;
    Charset charset;
    // What the reader assumed, for the user to be told ("raw font: 256
    // glyphs of 8 x 14 assumed from its size"); empty when nothing.
    std::string note;

    FontFormat origin = FontFormat::Psf2;  // the format it was read in (or is to be saved in)
    bool compressed = false;               // it was read from a gzip file
    PsfHeader psf;
    BdfHeader bdf;

    int rowBytes() const { return (width + 7) / 8; }
    size_t glyphBytes() const { return size_t(height) * size_t(rowBytes()); }
    size_t glyphCount() const { return glyphBytes() ? bits.size() / glyphBytes() : 0; }

    std::span<uint8_t> glyph(size_t index) { return {bits.data() + index * glyphBytes(), glyphBytes()}; }
    std::span<const uint8_t> glyph(size_t index) const { return {bits.data() + index * glyphBytes(), glyphBytes()}; }
    bool pixel(size_t index, int x, int y) const;
    void setPixel(size_t index, int x, int y, bool on);

    // Grows (blank glyphs, no Unicode values; codes after the largest) or
    // shrinks to `count` glyphs.
    void setGlyphCount(size_t count);

    // Glyph `index`'s code: codes[index], or the position without codes.
    int32_t code(size_t index) const { return index < codes.size() ? codes[index] : int32_t(index); }
    // True for a glyph that has no code (BDF's ENCODING -1): the editor shows
    // these apart.
    bool unencoded(size_t index) const { return index < codes.size() && codes[index] < 0; }

    // The first glyph filed under `c` as a single value, or -1.
    long find(char32_t c) const;

    bool operator==(const Font&) const = default;
};

// A blank font of `count` glyphs, `width` x `height`, with no Unicode table.
Font MakeBlankFont(int width, int height, size_t count, FontFormat origin = FontFormat::Psf2);

}  // namespace dorven::fonts
