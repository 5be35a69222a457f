// A horizontal-line image as DIMAGE reads it and CreateImage and the image
// converter write it: a 14-byte header, then the runs in 3-byte groups.
//
//   bytes   field
//   0 .. 7  x1, y1, x2, y2: the corners, 16-bit little-endian words
//   8       non-zero: one colour is transparent (left undrawn)
//   9       that colour
//   10..13  reserved
//   14 ..   group k: run 2k's length, both colours (run 2k's in the high
//           nibble), run 2k + 1's length
//
// The library and the data tools take the layout from here; header only,
// so the tools need nothing else of the machine.
#pragma once

#include <cstddef>
#include <cstdint>

namespace dorven::formats::line_image {

inline constexpr uint32_t kX1 = 0, kY1 = 2, kX2 = 4, kY2 = 6;
inline constexpr uint32_t kTransparentFlag = 8;
inline constexpr uint32_t kTransparentColour = 9;
inline constexpr uint32_t kReservedBytes = 4;
inline constexpr uint32_t kHeaderBytes = 14;  // where the run groups start
inline constexpr uint32_t kGroupBytes = 3;

static_assert(kTransparentColour + 1 + kReservedBytes == kHeaderBytes, "the reserved bytes end the header");

// Size in bytes of an image of `runs` runs: the header and ceil(runs / 2) groups.
constexpr size_t ImageBytes(size_t runs) { return kHeaderBytes + kGroupBytes * ((runs + 1) / 2); }

}  // namespace dorven::formats::line_image
