// Reading and writing font files: PSF 1 and 2, raw (256 glyphs 8 pixels wide,
// file size / 256 lines) and BDF fonts of one cell, each plain or gzip
// compressed. Errors come back as false and a message, never an exception.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "fonts/font.hpp"

namespace dorven::fonts {

// A font file, compressed or not, may be no larger than this, and a gzip
// file may not expand beyond it: the largest font of 65536 glyphs of 16 x 32
// is 4 MiB as PSF and 18 MB as BDF. What the writers would make larger than
// this they refuse, so that what is written can be read.
constexpr size_t kMaxFontFileBytes = size_t(32) << 20;

// A Unicode table may hold no more than this (a PSF table of a few bytes can
// claim millions of empty sequences): values in all (single ones and those
// of sequences), sequences in all and of one glyph, values in a sequence.
constexpr size_t kMaxUnicodeValues = size_t(1) << 19;
constexpr size_t kMaxUnicodeSequences = 65536;
constexpr size_t kMaxGlyphSequences = 1024;
constexpr size_t kMaxSequenceValues = 64;

// False with the reason when `u` (the entries so far, `values` and
// `sequences` counted in all) goes beyond the bounds above.
bool CheckUnicodeBounds(const GlyphUnicode& u, size_t glyph, size_t values, size_t sequences, std::string& error);

// --- In memory (also for the web page: its files come and go as bytes) ---

// Decompresses a gzip image (one or more members); any other bytes are
// copied as they are. `compressed` says which it was. False with the reason
// on damaged data or an expansion beyond kMaxFontFileBytes.
bool Decompress(std::span<const uint8_t> bytes, std::vector<uint8_t>& out, bool& compressed, std::string& error);
// A gzip image of `bytes`.
std::vector<uint8_t> Compress(std::span<const uint8_t> bytes);

// Reads a font from its file's bytes (gzip or not), the format found from
// its contents: PSF1, PSF2, BDF, PCF, else raw. False with the reason.
// Font::note says what was assumed (a raw font's height).
bool DecodeFont(std::span<const uint8_t> bytes, Font& out, std::string& error);
// One format only, on uncompressed bytes.
bool ReadPsf(std::span<const uint8_t> bytes, Font& out, std::string& error);
bool ReadRaw(std::span<const uint8_t> bytes, Font& out, std::string& error);
bool ReadBdf(std::span<const uint8_t> bytes, Font& out, std::string& error);
// PCF fonts of one cell, read as the BDF file they stand for (origin Bdf):
// PCF is read, not written.
bool ReadPcf(std::span<const uint8_t> bytes, Font& out, std::string& error);

// The file's bytes in `format`, uncompressed. False with the reason when the
// font does not fit the format (PSF1: 8 wide, 256 or 512 glyphs; raw: 8 wide,
// 256 glyphs).
bool EncodeFont(const Font& font, FontFormat format, std::vector<uint8_t>& out, std::string& error);

// The format a file of this name is written in: .psf/.psfu (PSF1 when the
// font came from PSF1, else PSF2), .bdf, .raw/.fnt/.rom/.fNN (raw);
// any other name, the font's origin. A final .gz is looked through.
FontFormat FormatForName(const std::string& path, const Font& font);
// Whether a font may be written under this name: false with the reason for
// a PCF name (read, never written) and for a raw name that says a height
// (.f08, .f14, .f16) other than the font's, which --rom-font would refuse.
bool NameFitsFont(const std::string& path, const Font& font, std::string& why);
// True when a file of this name is written compressed (it ends in .gz).
bool CompressedName(const std::string& path);
// True when the name is of a PCF file (.pcf, .pcf.gz), which is not written.
bool PcfName(const std::string& path);

// What the Linux console would make of `font` saved as PSF in `format`:
// warnings for the user, not refusals (glyph 32 not blank, more than the 512
// glyphs the console uses). PSF1 asked of a font it cannot hold (not 8 wide,
// or not 256 or 512 glyphs) turns `format` into Psf2, and a warning says so.
std::vector<std::string> CheckConsoleFont(const Font& font, FontFormat& format);
// The font as a PSF file lays it out: an 8-bit X font's glyphs at their
// codes with a Unicode table from them (see EncodeFont); any other as it is.
Font AsPsfLaysItOut(const Font& font);

// --- Files ---

// Reads a regular file (never a folder, FIFO or device) of at most
// kMaxFontFileBytes. False with the reason ("cannot open: ...", "a folder,
// not a font file", "not a regular file", "too big ..."); the caller names
// the file.
bool ReadFontFileBytes(const std::string& path, std::vector<uint8_t>& out, std::string& error);
// ReadFontFileBytes then DecodeFont. False with "PATH: reason"; `out` is
// left as it was.
bool LoadFont(const std::string& path, Font& out, std::string& error);
// Encodes in FormatForName(path), compressed when the name ends in .gz, and
// writes the file whole or not at all (an old file is kept on failure).
// False with "cannot write PATH: reason" (a .pcf name among the reasons:
// PCF is not written).
bool SaveFont(const std::string& path, const Font& font, std::string& error);

}  // namespace dorven::fonts
