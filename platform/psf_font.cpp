// PSF1: 2-byte magic 36h 04h, mode byte (1: 512 glyphs, 2/4: Unicode table),
// glyph height; glyphs 8 wide; the table is 16-bit little-endian code points
// per glyph, FFFEh starting sequences, FFFFh ending the glyph.
// PSF2: magic 72h B5h 4Ah 86h, then 32-bit version, header size, flags
// (1: Unicode table), glyph count, bytes per glyph, height, width; the table
// is UTF-8 per glyph, FEh starting sequences, FFh ending the glyph.
#include "platform/psf_font.hpp"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/cp437.hpp"

namespace dorven::platform {

namespace {

constexpr size_t kMaxGlyphs = 65536;

uint32_t Le32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool ParsePsf1(std::span<const uint8_t> b, PsfFont& f, std::string& error) {
    if (b.size() < 4) {
        error = "truncated PSF header";
        return false;
    }
    const uint8_t mode = b[2];
    f.width = 8;
    f.height = b[3];
    f.bytesPerRow = 1;
    f.glyphCount = (mode & 0x01) ? 512 : 256;
    f.hasUnicodeTable = (mode & 0x06) != 0;
    if (f.height == 0) {
        error = "glyph height 0";
        return false;
    }
    const size_t glyphBytes = f.glyphCount * size_t(f.height);
    if (b.size() - 4 < glyphBytes) {
        error = "truncated: the file ends inside the glyphs";
        return false;
    }
    f.glyphs.assign(b.begin() + 4, b.begin() + 4 + long(glyphBytes));
    f.unicode.assign(f.glyphCount, {});
    if (!f.hasUnicodeTable) return true;
    size_t pos = 4 + glyphBytes;
    for (size_t g = 0; g < f.glyphCount; ++g) {
        bool sequence = false;
        for (;;) {
            if (b.size() - pos < 2) {
                error = "truncated: the file ends inside the Unicode table";
                return false;
            }
            const uint16_t v = uint16_t(b[pos] | (b[pos + 1] << 8));
            pos += 2;
            if (v == 0xFFFF) break;
            if (v == 0xFFFE)
                sequence = true;
            else if (!sequence)
                f.unicode[g].push_back(v);
        }
    }
    return true;
}

bool ParsePsf2(std::span<const uint8_t> b, PsfFont& f, std::string& error) {
    if (b.size() < 32) {
        error = "truncated PSF header";
        return false;
    }
    const uint32_t headerSize = Le32(&b[8]);
    const uint32_t flags = Le32(&b[12]);
    const uint32_t count = Le32(&b[16]);
    const uint32_t charSize = Le32(&b[20]);
    const uint32_t height = Le32(&b[24]);
    const uint32_t width = Le32(&b[28]);
    if (width == 0 || width > 64 || height == 0 || height > 64) {
        error = "glyph size " + std::to_string(width) + " x " + std::to_string(height) + " is not a console font's";
        return false;
    }
    f.width = int(width);
    f.height = int(height);
    f.bytesPerRow = int((width + 7) / 8);
    if (charSize != uint32_t(f.height * f.bytesPerRow)) {
        error = "bytes per glyph do not match the glyph size";
        return false;
    }
    if (count == 0 || count > kMaxGlyphs) {
        error = "glyph count " + std::to_string(count) + " out of range";
        return false;
    }
    if (headerSize < 32 || headerSize > b.size()) {
        error = "truncated: header size beyond the end of the file";
        return false;
    }
    f.glyphCount = count;
    f.hasUnicodeTable = (flags & 1) != 0;
    const size_t glyphBytes = size_t(count) * charSize;
    if (b.size() - headerSize < glyphBytes) {
        error = "truncated: the file ends inside the glyphs";
        return false;
    }
    f.glyphs.assign(b.begin() + headerSize, b.begin() + long(headerSize + glyphBytes));
    f.unicode.assign(f.glyphCount, {});
    if (!f.hasUnicodeTable) return true;
    const uint8_t* p = b.data() + headerSize + glyphBytes;
    const uint8_t* end = b.data() + b.size();
    for (size_t g = 0; g < f.glyphCount; ++g) {
        bool sequence = false;
        for (;;) {
            if (p == end) {
                error = "truncated: the file ends inside the Unicode table";
                return false;
            }
            if (*p == 0xFF) {
                ++p;
                break;
            }
            if (*p == 0xFE) {
                sequence = true;
                ++p;
                continue;
            }
            const char32_t c = DecodeUtf8(p, end);
            if (!sequence) f.unicode[g].push_back(c);
        }
    }
    return true;
}

}  // namespace

long PsfFont::find(char32_t c) const {
    for (size_t g = 0; g < unicode.size(); ++g)
        if (std::find(unicode[g].begin(), unicode[g].end(), c) != unicode[g].end()) return long(g);
    return -1;
}

namespace {

// Codes whose glyph is blank in code page 437; any other code needs ink.
bool BlankByRight(int code) { return code == 0x00 || code == 0x20 || code == 0xFF; }

bool HasInk(std::span<const uint8_t> glyph) {
    return std::any_of(glyph.begin(), glyph.end(), [](uint8_t b) { return b != 0; });
}

// The glyph for `code` in `f`. With `ownOnly`, only a glyph filed first under
// the character: fonts without a shape of their own file a stand-in as an
// alias (the VGA fonts file U+25B6, the right triangle, under the arrow).
const uint8_t* FindGlyph(const PsfFont& f, int code, bool ownOnly) {
    if (!f.hasUnicodeTable) {
        if (ownOnly || size_t(code) >= f.glyphCount) return nullptr;
        const auto g = f.glyph(size_t(code));
        return BlankByRight(code) || HasInk(g) ? g.data() : nullptr;
    }
    for (char32_t c : Cp437Unicode(uint8_t(code))) {
        for (size_t i = 0; i < f.unicode.size(); ++i) {
            const auto& names = f.unicode[i];
            const bool match =
                ownOnly ? (!names.empty() && names[0] == c) : std::find(names.begin(), names.end(), c) != names.end();
            if (!match) continue;
            const auto g = f.glyph(i);
            // A blank glyph where there should be ink is a hole in the font.
            if (BlankByRight(code) || HasInk(g)) return g.data();
        }
    }
    return nullptr;
}

}  // namespace

void PutInCp437Order(std::span<const PsfFont* const> fonts, int height, RomFont& out, std::vector<uint8_t>& missing) {
    out.height = height;
    out.glyphs.assign(256 * size_t(height), 0);
    missing.clear();
    for (int code = 1; code < 256; ++code) {
        const uint8_t* found = nullptr;
        for (bool ownOnly : {true, false}) {
            for (const PsfFont* f : fonts) {
                if (f->width != 8 || f->height != height) continue;
                found = FindGlyph(*f, code, ownOnly);
                if (found) break;
            }
            if (found) break;
        }
        if (found)
            std::copy(found, found + height, out.glyphs.begin() + long(code) * height);
        else
            missing.push_back(uint8_t(code));
    }
}

bool ReadFontFile(const std::string& path, std::vector<uint8_t>& out, std::string& error) {
    // Only a regular file is read: a pipe or a device would block or never end.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec) {
        error = "cannot open: " + ec.message();
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = std::filesystem::is_directory(status) ? "a folder, not a font file" : "not a regular file";
        return false;
    }
    // gzread passes a file that is not compressed through unchanged.
    errno = 0;
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) {
        error = std::string("cannot open: ") + (errno ? std::strerror(errno) : "out of memory");
        return false;
    }
    out.clear();
    uint8_t buf[16384];
    for (;;) {
        const int n = gzread(file, buf, sizeof buf);
        if (n < 0) {
            int code = 0;
            const char* msg = gzerror(file, &code);
            error = std::string("cannot read: ") + (code == Z_ERRNO ? std::strerror(errno) : msg ? msg : "read error");
            gzclose(file);
            return false;
        }
        if (n == 0) break;
        if (out.size() + size_t(n) > kMaxFontFileBytes) {
            error = "too big for a console font (over 1 MiB)";
            gzclose(file);
            return false;
        }
        out.insert(out.end(), buf, buf + n);
    }
    // A damaged gzip stream ends early rather than failing the read.
    int code = Z_OK;
    gzerror(file, &code);
    gzclose(file);
    if (code != Z_OK && code != Z_BUF_ERROR) {
        error = "cannot read: damaged compressed data";
        return false;
    }
    return true;
}

bool ParsePsf(std::span<const uint8_t> bytes, PsfFont& out, std::string& error) {
    out = PsfFont{};
    if (bytes.size() >= 2 && bytes[0] == 0x36 && bytes[1] == 0x04) return ParsePsf1(bytes, out, error);
    if (bytes.size() >= 4 && bytes[0] == 0x72 && bytes[1] == 0xB5 && bytes[2] == 0x4A && bytes[3] == 0x86)
        return ParsePsf2(bytes, out, error);
    error = "not a PSF font (bad magic number)";
    return false;
}

}  // namespace dorven::platform
