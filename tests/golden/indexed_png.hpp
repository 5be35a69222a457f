// Just enough PNG for the golden frames: read an indexed picture as one byte
// per pixel with its palette, write one back. Nothing else is needed here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dorven::golden {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;    // width * height palette indices, row by row
    std::vector<uint32_t> palette;  // 0xRRGGBB, at most 256 entries
};

// Fails (and says why) on anything but a palette PNG.
bool ReadIndexedPng(const std::string& path, IndexedImage& image, std::string& error);

// 4 bits a pixel when the palette has 16 entries or fewer, 8 otherwise.
bool WriteIndexedPng(const std::string& path, const IndexedImage& image, std::string& error);

}  // namespace dorven::golden
