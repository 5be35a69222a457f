// The table of golden frames: one row per snapshot of every tour run, the
// CRC-32 of its indexed pixels, and the reference picture kept per CRC.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "tests/golden/indexed_png.hpp"

namespace dorven::golden {

struct FrameRow {
    int mode = 0;
    std::string start;     // HH:MM:SS, the virtual clock's start
    std::string snapshot;  // NNN-SCREEN-WHAT.png
    int width = 0;
    int height = 0;
    uint32_t crc = 0;

    auto key() const { return std::tie(mode, start, snapshot); }
};

// CRC-32 of the width and height (32-bit little-endian each), then the
// pixel indices, one byte each, row by row; so a change of size shows too.
uint32_t FrameCrc(const IndexedImage& image);

// "0a1b2c3d"
std::string CrcText(uint32_t crc);

// Rows in the file's order; false (and why) when it is missing or damaged.
bool ReadFrameTable(const std::string& path, std::vector<FrameRow>& rows, std::string& error);
bool WriteFrameTable(const std::string& path, const std::vector<FrameRow>& rows, std::string& error);

// tests/golden/frames/<crc>.png in the source tree.
std::string ReferencePicturePath(const std::string& framesDir, uint32_t crc);

}  // namespace dorven::golden
