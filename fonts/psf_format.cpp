// PSF1: 2-byte magic 36h 04h, mode byte (1: 512 glyphs, 2/4: Unicode table),
// glyph height; glyphs 8 wide; the table is 16-bit little-endian values per
// glyph, FFFEh starting each sequence, FFFFh ending the glyph.
// PSF2: magic 72h B5h 4Ah 86h, then 32-bit version, header size, flags
// (1: Unicode table), glyph count, bytes per glyph, height, width; the table
// is UTF-8 per glyph, FEh starting each sequence, FFh ending the glyph.
// Whatever follows the table is kept as it is.
#include <algorithm>
#include <string>

#include "fonts/font_codecs.hpp"
#include "fonts/font_files.hpp"
#include "fonts/utf8.hpp"

namespace dorven::fonts {

namespace {

// Reads and writes both PSF versions, keeping what a Font does not otherwise model (mode byte,
// flags, extra header bytes, data after the table) in its psf member so that saving can put it
// back. ReadPsf picks the version by the magic number and fills a Font of its own, passed on only
// on success. WritePsf has the font checked first and then writes the version asked for. Readers
// and writers share one layout of the Unicode table: a glyph's single values, then its sequences,
// then an end mark.
constexpr uint8_t kPsf1Magic[2] = {0x36, 0x04};
constexpr uint8_t kPsf2Magic[4] = {0x72, 0xB5, 0x4A, 0x86};
// The reader takes either of the last two bits as a sign that there is a table.
constexpr uint8_t kPsf1Has512 = 0x01, kPsf1HasTable = 0x02, kPsf1HasSequences = 0x04;
constexpr uint32_t kPsf2HasTable = 0x01;

// The caller must make sure that four bytes can be read at p.
uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// Adds one value to a glyph's entry: a single one, or the next of the
// sequence begun last.
void AddValue(GlyphUnicode& u, bool inSequence, char32_t c) {
    if (inSequence)
        u.sequences.back().push_back(c);
    else
        u.values.push_back(c);
}

std::string GlyphTableEnd(size_t glyph) {
    return "the file ends inside the Unicode table (glyph " + std::to_string(glyph) + ")";
}

bool ReadPsf1(std::span<const uint8_t> b, Font& f, std::string& error) {
    if (b.size() < 4) {
        error = "the file ends inside the PSF header";
        return false;
    }
    const uint8_t mode = b[2];
    if (!CheckGlyphSize(8, b[3], error)) return false;
    f.width = 8;
    f.height = b[3];
    f.origin = FontFormat::Psf1;
    f.psf.version = 1;
    f.psf.psf1Mode = mode;
    const size_t count = (mode & kPsf1Has512) ? 512 : 256;
    const size_t glyphBytes = count * f.glyphBytes();
    if (b.size() - 4 < glyphBytes) {
        error = "the file ends inside the glyphs (" + std::to_string(count) + " of " + std::to_string(f.height) +
                " lines need " + std::to_string(glyphBytes) + " bytes)";
        return false;
    }
    f.bits.assign(b.begin() + 4, b.begin() + 4 + long(glyphBytes));
    f.unicode.assign(count, {});
    f.hasUnicodeTable = (mode & (kPsf1HasTable | kPsf1HasSequences)) != 0;
    size_t pos = 4 + glyphBytes;
    // Totals over the whole table, not for one glyph, so they are declared outside the loop.
    size_t values = 0, sequences = 0;
    if (f.hasUnicodeTable) {
        for (size_t g = 0; g < count; ++g) {
            bool inSequence = false;
            for (;;) {
                // pos never passes the end, so the subtraction cannot wrap. A table must hold an
                // end mark for every glyph, and a file that stops before the last one is refused.
                if (b.size() - pos < 2) {
                    error = GlyphTableEnd(g);
                    return false;
                }
                const char32_t v = char32_t(b[pos] | b[pos + 1] << 8);
                pos += 2;
                if (v == 0xFFFF) break;
                // From here to the glyph's end mark values belong to sequences, with no way back
                // to single ones. 0041h FFFEh 0041h 0301h FFFFh gives the value 41h and one
                // sequence of 41h and 301h.
                if (v == 0xFFFE) {
                    f.unicode[g].sequences.emplace_back();
                    inSequence = true;
                    ++sequences;
                } else {
                    AddValue(f.unicode[g], inSequence, v);
                    ++values;
                }
                // Tested after each entry rather than at the end, so that an oversized table is
                // stopped while it is being read.
                if (!CheckUnicodeBounds(f.unicode[g], g, values, sequences, error)) return false;
            }
        }
    }
    f.psf.trailing.assign(b.begin() + long(pos), b.end());
    return true;
}

bool ReadPsf2(std::span<const uint8_t> b, Font& f, std::string& error) {
    if (b.size() < 32) {
        error = "the file ends inside the PSF header";
        return false;
    }
    const uint32_t headerSize = Le32(&b[8]);
    const uint32_t count = Le32(&b[16]);
    const uint32_t charSize = Le32(&b[20]);
    const uint32_t height = Le32(&b[24]);
    const uint32_t width = Le32(&b[28]);
    // The first 32 bytes are fixed, and the copy of the extra header bytes below starts at 32: a
    // smaller size would give it a range that ends before it begins.
    if (headerSize < 32) {
        error = "header size " + std::to_string(headerSize) + " is too small (a PSF2 header has 32 bytes)";
        return false;
    }
    if (headerSize > b.size()) {
        error = "header size " + std::to_string(headerSize) + " is beyond the end of the file";
        return false;
    }
    // Comes before the conversions to int, while the two are still the unsigned numbers of the
    // file.
    if (!CheckGlyphSize(width, height, error)) return false;
    f.width = int(width);
    f.height = int(height);
    // The glyphs are copied as one block without being rearranged, so the file's bytes per glyph
    // must be exactly what the Font works with.
    if (charSize != f.glyphBytes()) {
        error = std::to_string(charSize) + " bytes per glyph do not match glyphs of " + std::to_string(width) + " x " +
                std::to_string(height) + " (" + std::to_string(f.glyphBytes()) + " bytes)";
        return false;
    }
    if (count == 0 || count > kMaxGlyphs) {
        error = "glyph count " + std::to_string(count) + " is not 1 to " + std::to_string(kMaxGlyphs);
        return false;
    }
    const size_t glyphBytes = size_t(count) * charSize;
    // The header size is known to be within the file by now, so what remains cannot wrap.
    if (b.size() - headerSize < glyphBytes) {
        error = "the file ends inside the glyphs (" + std::to_string(count) + " glyphs need " +
                std::to_string(glyphBytes) + " bytes)";
        return false;
    }
    f.origin = FontFormat::Psf2;
    f.psf.version = 2;
    f.psf.psf2Version = Le32(&b[4]);
    // Kept whole, so that flag bits other than the table's survive a load and save.
    f.psf.psf2Flags = Le32(&b[12]);
    // A header size of 40 leaves 8 bytes here. They go back between header and glyphs on writing.
    f.psf.psf2Extra.assign(b.begin() + 32, b.begin() + long(headerSize));
    f.bits.assign(b.begin() + long(headerSize), b.begin() + long(headerSize + glyphBytes));
    f.unicode.assign(count, {});
    f.hasUnicodeTable = (f.psf.psf2Flags & kPsf2HasTable) != 0;
    const uint8_t* p = b.data() + headerSize + glyphBytes;
    const uint8_t* end = b.data() + b.size();
    size_t values = 0, sequences = 0;
    if (f.hasUnicodeTable) {
        for (size_t g = 0; g < count; ++g) {
            bool inSequence = false;
            for (;;) {
                if (p == end) {
                    error = GlyphTableEnd(g);
                    return false;
                }
                // FEh and FFh occur nowhere in UTF-8, so testing for them before decoding cannot
                // mistake part of a character for a mark.
                if (*p == 0xFF) {
                    ++p;
                    break;
                }
                if (*p == 0xFE) {
                    ++p;
                    f.unicode[g].sequences.emplace_back();
                    inSequence = true;
                    if (!CheckUnicodeBounds(f.unicode[g], g, values, ++sequences, error)) return false;
                    continue;
                }
                char32_t c;
                // The call also moves p past the character, which nothing else in this branch
                // does.
                if (!DecodeUtf8Strict(p, end, c)) {
                    error = "bad UTF-8 in the Unicode table (glyph " + std::to_string(g) + ")";
                    return false;
                }
                AddValue(f.unicode[g], inSequence, c);
                if (!CheckUnicodeBounds(f.unicode[g], g, ++values, sequences, error)) return false;
            }
        }
    }
    f.psf.trailing.assign(p, end);
    return true;
}

bool HasSequences(const Font& f) {
    for (const auto& u : f.unicode)
        if (!u.sequences.empty()) return true;
    return false;
}

// Returns false for a font this version cannot hold. Once the table is being written, out may hold
// part of a file at that point, so it is of use only after true.
bool WritePsf1(const Font& f, std::vector<uint8_t>& out, std::string& error) {
    const size_t count = f.glyphCount();
    if (f.width != 8 || (count != 256 && count != 512)) {
        error = "a PSF version 1 font has 256 or 512 glyphs 8 pixels wide, not " + std::to_string(count) + " of " +
                std::to_string(f.width);
        return false;
    }
    uint8_t mode = f.psf.psf1Mode;
    // The glyph count decides this bit, whatever the mode byte said when the font was loaded:
    // glyphs may have been added or removed since.
    mode = count == 512 ? uint8_t(mode | kPsf1Has512) : uint8_t(mode & ~kPsf1Has512);
    // The table bits follow the font too. Without a table both are cleared. With one, bits already
    // set stay, and a mode of 0 becomes 2, or 6 when a glyph has sequences.
    if (!f.hasUnicodeTable)
        mode &= uint8_t(~(kPsf1HasTable | kPsf1HasSequences));
    else if (!(mode & (kPsf1HasTable | kPsf1HasSequences)))
        mode |= HasSequences(f) ? uint8_t(kPsf1HasTable | kPsf1HasSequences) : kPsf1HasTable;
    out = {kPsf1Magic[0], kPsf1Magic[1], mode, uint8_t(f.height)};
    out.insert(out.end(), f.bits.begin(), f.bits.end());
    if (f.hasUnicodeTable) {
        auto put = [&](char32_t v) {
            out.push_back(uint8_t(v));
            out.push_back(uint8_t(v >> 8));
        };
        for (size_t g = 0; g < count; ++g) {
            const GlyphUnicode& u = f.unicode[g];
            // FFFEh and FFFFh are the table's own marks, and larger values do not fit its 16 bits,
            // so the font is refused rather than saved with other characters.
            auto fits = [&](char32_t c) {
                if (c < 0xFFFE) return true;
                error = "a PSF version 1 font holds Unicode values up to U+FFFD; glyph " + std::to_string(g) +
                        " has a larger one";
                return false;
            };
            for (char32_t c : u.values) {
                if (!fits(c)) return false;
                put(c);
            }
            // Sequences must come after all single values, since the reader counts everything
            // behind the first FFFEh as part of one.
            for (const auto& seq : u.sequences) {
                put(0xFFFE);
                for (char32_t c : seq) {
                    if (!fits(c)) return false;
                    put(c);
                }
            }
            // Written for a glyph without values too: the table has no glyph numbers, and the
            // marks alone tell which glyph an entry belongs to.
            put(0xFFFF);
        }
    }
    out.insert(out.end(), f.psf.trailing.begin(), f.psf.trailing.end());
    return true;
}

bool WritePsf2(const Font& f, std::vector<uint8_t>& out, std::string& error) {
    const size_t count = f.glyphCount();
    // ReadPsf2 refuses a count of 0, so such a file could not be opened again.
    if (count == 0) {
        error = "a font without glyphs";
        return false;
    }
    out.assign(kPsf2Magic, kPsf2Magic + 4);
    PutLe32(out, f.psf.psf2Version);
    // Counts the extra bytes too, because readers find the glyphs by this number: 8 extra bytes
    // give 40.
    PutLe32(out, uint32_t(32 + f.psf.psf2Extra.size()));
    // Only the table bit is set to match the font, and the other flags pass through.
    PutLe32(out, f.hasUnicodeTable ? f.psf.psf2Flags | kPsf2HasTable : f.psf.psf2Flags & ~kPsf2HasTable);
    PutLe32(out, uint32_t(count));
    PutLe32(out, uint32_t(f.glyphBytes()));
    PutLe32(out, uint32_t(f.height));
    PutLe32(out, uint32_t(f.width));
    out.insert(out.end(), f.psf.psf2Extra.begin(), f.psf.psf2Extra.end());
    out.insert(out.end(), f.bits.begin(), f.bits.end());
    if (f.hasUnicodeTable) {
        for (size_t g = 0; g < count; ++g) {
            const GlyphUnicode& u = f.unicode[g];
            // Adds one character, or sets the error and returns false for a value that ReadPsf2's
            // strict decoder is there to keep out.
            auto put = [&](char32_t c) {
                if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
                    error = "glyph " + std::to_string(g) +
                            " has a value UTF-8 cannot hold (a surrogate or "
                            "beyond U+10FFFF)";
                    return false;
                }
                AppendUtf8(c, out);
                return true;
            };
            for (char32_t c : u.values)
                if (!put(c)) return false;
            for (const auto& seq : u.sequences) {
                out.push_back(0xFE);
                for (char32_t c : seq)
                    if (!put(c)) return false;
            }
            // Ends the entry even when it is empty, so that the next one is read for the next
            // glyph.
            out.push_back(0xFF);
        }
    }
    out.insert(out.end(), f.psf.trailing.begin(), f.psf.trailing.end());
    return true;
}

}  // namespace

bool ReadPsf(std::span<const uint8_t> bytes, Font& out, std::string& error) {
    Font f;
    bool ok;
    // Two bytes settle the version. A file that is cut short after them gets ReadPsf1's message
    // about the header, not the one about the magic number.
    if (bytes.size() >= 2 && bytes[0] == kPsf1Magic[0] && bytes[1] == kPsf1Magic[1]) {
        ok = ReadPsf1(bytes, f, error);
    } else if (bytes.size() >= 4 && std::equal(kPsf2Magic, kPsf2Magic + 4, bytes.begin())) {
        ok = ReadPsf2(bytes, f, error);
    } else {
        error = "not a PSF font (no PSF magic number)";
        return false;
    }
    // On failure the half-filled font is dropped and out keeps what it had.
    if (ok) out = std::move(f);
    return ok;
}

bool WritePsf(const Font& font, FontFormat version, std::vector<uint8_t>& out, std::string& error) {
    if (!CheckFont(font, error)) return false;
    // Any format other than Psf1 is written as version 2.
    return version == FontFormat::Psf1 ? WritePsf1(font, out, error) : WritePsf2(font, out, error);
}

}  // namespace dorven::fonts
