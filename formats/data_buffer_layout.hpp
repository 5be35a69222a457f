// DataBuffer, the demo's shared array of 10,701 16-bit words, and where
// BINARY.BIN puts each of its regions in it. The library's stroke routines,
// the demo's screens, the data tools and their previews all take the layout
// from here; header only, so the tools need nothing else of the machine.
//
//   bytes           elements      region
//   0     .. 7999   0    .. 3999  test image (a line image, colours 0..3)
//   8000  .. 13999  4000 .. 6999  logo (a line image)
//   14000 .. 17799  7000 .. 8899  stroke font: 256 offsets, then records
//   15874 .. 15917  7937 .. 7958    the figure, among the stroke records
//   17800 .. 21383  8900 .. 10691 demo font (256 glyphs of 8 x 14)
//   21384 .. 21401                free
//
// The line images' own layout is line_image_layout.hpp.
#pragma once

#include <cstdint>

namespace dorven::formats::data_buffer {

inline constexpr uint32_t kWords = 10701;
inline constexpr uint32_t kBytes = 2 * kWords;
inline constexpr int32_t kLastElement = int32_t(kWords) - 1;

// Line images, by byte offset.
inline constexpr uint16_t kTestImageOffset = 0;
inline constexpr uint16_t kLogoOffset = 8000;

// The stroke font's offset table starts here; its offsets count words from
// this element.
inline constexpr int32_t kStrokeFontElement = 7000;

// The stroke figure the wheel turns: a start point and ten moves, x and y
// words each, inside the stroke font's records.
inline constexpr int32_t kFigureElement = 7937;
inline constexpr int kFigureMoves = 10;
inline constexpr int32_t kFigureWords = 2 + 2 * kFigureMoves;

// The demo font: 256 glyphs of 14 rows, one byte a row.
inline constexpr uint16_t kDemoFontOffset = 17800;
inline constexpr int kDemoFontRows = 14;
inline constexpr uint32_t kDemoFontBytes = 256 * kDemoFontRows;

// Each region's place: its first byte and the first byte past it.
struct Region {
    const char* name;
    uint32_t offset;
    uint32_t limit;
};
inline constexpr Region kTestImage{"test image", kTestImageOffset, kLogoOffset};
inline constexpr Region kLogo{"logo", kLogoOffset, 2 * kStrokeFontElement};
inline constexpr Region kStrokeFont{"stroke font", 2 * kStrokeFontElement, kDemoFontOffset};
inline constexpr Region kFigure{"figure", 2 * kFigureElement, 2 * (kFigureElement + kFigureWords)};
inline constexpr Region kDemoFont{"demo font", kDemoFontOffset, kDemoFontOffset + kDemoFontBytes};

// The stroke screen turns the figure round a wheel about (550, 270): where
// each turn starts and its angle, counter-clockwise in radians. The demo
// reads them as DATA (FigureData); the stroke font compiler's preview draws
// the same wheel.
struct FigurePlacement {
    int x, y;
    double angle;
};
inline constexpr int kFigureWheelX = 550, kFigureWheelY = 270;
inline constexpr FigurePlacement kFigurePlacements[] = {
    {581, 275, 0.0000}, {572, 258, 0.7854}, {548, 247, 1.5708}, {525, 252, 2.3562},
    {519, 267, 3.1416}, {552, 293, 4.7124}, {526, 282, 3.9270}, {572, 290, -0.7854},
};

static_assert(kDemoFont.limit <= kBytes, "the demo font must end inside DataBuffer");
static_assert(kFigure.offset >= kStrokeFont.offset && kFigure.limit <= kStrokeFont.limit,
              "the figure lies among the stroke font's records");

}  // namespace dorven::formats::data_buffer
