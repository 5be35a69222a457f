// PNG files of indexed pictures, for the front ends' snapshots and the data
// tools alike: one byte a pixel (a palette index), row by row, and a palette
// of up to 16 colours as 0xRRGGBB. Encodes to memory (a web page downloads
// the bytes) or to a file; reads any PNG back as RGBA. libpng's simplified
// API does the work; this library knows nothing of the machine.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace dorven::png {

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::span<const uint8_t> pixels;    // width * height indices below palette.size()
    std::span<const uint32_t> palette;  // 1..16 colours, 0xRRGGBB
    // The pixel's shape as a pHYs chunk: pixels per unit across and down (the
    // ratio of a pixel's height to its width). 0: no chunk.
    uint32_t pixelsAcross = 0, pixelsDown = 0;
};

// A 4-bit (or narrower) palette PNG. False with the reason.
bool EncodeIndexedPng(const IndexedPicture& picture, std::vector<uint8_t>& png, std::string& error);
bool WriteIndexedPng(const std::string& path, const IndexedPicture& picture, std::string& error);

// Any PNG as 8-bit RGBA, row by row, no larger than maxSide pixels each way.
// Samples are taken as stored, without gamma: a 16-bit file by the high
// bytes (rounded), whether or not it has a gAMA chunk. A small file cannot
// make it allocate much: every chunk must lie within the file, ancillary
// chunks are kept only up to 1 MiB, and a file is read only up to 16 MiB.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};
inline constexpr size_t kMaxPngFileBytes = 16u << 20;
bool ReadPngAsRgba(const std::string& path, int maxSide, RgbaPicture& picture, std::string& error);
bool DecodePngAsRgba(std::span<const uint8_t> file, int maxSide, RgbaPicture& picture, std::string& error);

}  // namespace dorven::png
