// PSF console fonts (version 1 and 2), as the ROM font builder and the
// --rom-font options read them: parse, then put into code page 437 order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/bios.hpp"

namespace dorven::platform {

struct PsfFont {
    int width = 0;
    int height = 0;
    int bytesPerRow = 0;
    size_t glyphCount = 0;
    std::vector<uint8_t> glyphs;  // glyphCount * height * bytesPerRow
    bool hasUnicodeTable = false;
    std::vector<std::vector<char32_t>> unicode;  // per glyph; sequences left out

    // The first glyph filed under `c`, or -1.
    long find(char32_t c) const;
    std::span<const uint8_t> glyph(size_t index) const {
        const size_t size = size_t(height) * size_t(bytesPerRow);
        return {glyphs.data() + index * size, size};
    }
};

// Files larger than this are refused: a console font is a few kilobytes.
constexpr size_t kMaxFontFileBytes = 1u << 20;

// Reads a whole file, gzip-compressed or plain. False, and why, on failure.
bool ReadFontFile(const std::string& path, std::vector<uint8_t>& out, std::string& error);

// Parses a PSF1 or PSF2 image. False, and why, on anything malformed.
bool ParsePsf(std::span<const uint8_t> bytes, PsfFont& out, std::string& error);

// Builds a 256-glyph font in code page 437 order from 8-pixel-wide fonts of
// `height` lines, looking each code up in `fonts` in turn (by their Unicode
// tables; a font without one counts as code page 437 order already). Code
// 00h is blank. Codes no font has stay blank and are listed in `missing`.
void PutInCp437Order(std::span<const PsfFont* const> fonts, int height, RomFont& out, std::vector<uint8_t>& missing);

}  // namespace dorven::platform
