// BINARY.BIN: a memory-image file (marker FDh, segment, offset and data
// length words) whose data is the demo's data buffer, every region at its
// fixed byte offset.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/data_buffer_layout.hpp"

namespace dorven::tools {

inline constexpr size_t kDataBufferBytes = formats::data_buffer::kBytes;
inline constexpr uint8_t kMemoryImageMarker = 0xFD;
inline constexpr size_t kMemoryImageHeader = 7;

// Byte offset in the data buffer and the first byte past the region's place.
using RegionPlace = formats::data_buffer::Region;
inline constexpr RegionPlace kTestImagePlace = formats::data_buffer::kTestImage;
inline constexpr RegionPlace kLogoPlace = formats::data_buffer::kLogo;
inline constexpr RegionPlace kStrokeFontPlace = formats::data_buffer::kStrokeFont;
inline constexpr RegionPlace kFigurePlace = formats::data_buffer::kFigure;
inline constexpr RegionPlace kDemoFontPlace = formats::data_buffer::kDemoFont;

struct UsedBytes {
    size_t first = 0, end = 0;  // relative to the region's start, end excluded
    std::string what;           // for messages: "offset table", "record of code 65"
};

struct Placement {
    std::string name;
    size_t offset = 0;
    size_t limit = SIZE_MAX;
    std::vector<uint8_t> bytes;
    std::vector<UsedBytes> used;  // empty: all of `bytes`
};

// Each of these checks the data against its format and its place's rules
// and throws InputError when it does not hold.
Placement TestImagePlacement(std::vector<uint8_t> bytes);   // a line image in colours 0..3
Placement LogoPlacement(std::vector<uint8_t> bytes);        // a line image
Placement StrokeFontPlacement(std::vector<uint8_t> bytes);  // the offset table and the records only
Placement FigurePlacement(std::vector<uint8_t> bytes);      // 44 bytes
Placement DemoFontPlacement(std::vector<uint8_t> bytes);    // 256 glyphs of 14 bytes

// Lays the placements into the data buffer and returns the whole file.
// Throws InputError when one passes its place, two overlap, or the data
// would pass 21,402 bytes.
std::vector<uint8_t> BuildMemoryImage(const std::vector<Placement>& placements, uint16_t segment = 0,
                                      uint16_t offset = 0);

struct MemoryImage {
    uint16_t segment = 0, offset = 0;
    std::vector<uint8_t> data;
};
// Reads a memory-image file; throws InputError when it is not one.
MemoryImage ReadMemoryImage(const std::vector<uint8_t>& file);

}  // namespace dorven::tools
