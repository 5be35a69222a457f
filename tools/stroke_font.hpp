// The stroke font: its readable source, its region in the data file and the
// figure that shares that region.
//
// Source text, one record per code (# starts a comment):
//     code 65                  a record of its own
//         0,0 3,11 6,0         a stroke: points in font units, y up from the baseline
//         up 1,4 5,4           'up' lifts the pen; the next point is reached without a line
//     code 0-31                one record for a range of codes
//     code 200-201 = 65        codes sharing the record of an earlier code
//     figure 2,0 0,3 ...       the wheel's shape: a start point and ten more points
//
// Region (16-bit words from the data buffer's stroke font element, see
// formats/data_buffer_layout.hpp): 256 offsets,
// one per code, counted in words from the region's start; then records of
// N, sx, sy and N - 1 relative moves, (0,0) being a pen-up marker followed by
// a move without a line.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/data_buffer_layout.hpp"
#include "tools/picture.hpp"

namespace dorven::tools {

namespace data_buffer = formats::data_buffer;
using data_buffer::kStrokeFontElement;

// The figure: its start point and one point after each move.
inline constexpr size_t kFigurePoints = size_t(data_buffer::kFigureMoves) + 1;
inline constexpr size_t kFigureBytes = 2 * size_t(data_buffer::kFigureWords);

struct StrokePoint {
    int x = 0, y = 0;
    bool operator==(const StrokePoint&) const = default;
};
using Stroke = std::vector<StrokePoint>;

struct StrokeGlyph {
    std::vector<Stroke> strokes;  // never empty; the first point is the start point
    bool operator==(const StrokeGlyph&) const = default;
};

struct StrokeFont {
    std::vector<StrokeGlyph> glyphs;  // the distinct records
    std::array<int, 256> glyphOf{};   // record index of each code
    std::vector<StrokePoint> figure;  // 11 points (start and ten moves), or none
};

// Where the records may go, in words from the region's start.
struct StrokeLayout {
    int firstRecord = 256;  // after the offset table
    // The figure's words.
    int holeFirst = data_buffer::kFigureElement - kStrokeFontElement;
    int holeLast = holeFirst + data_buffer::kFigureWords - 1;
    // Where the demo font begins.
    int limit = int(data_buffer::kStrokeFont.limit / 2) - kStrokeFontElement;
};

struct StrokeRecordPlace {
    int glyph = 0;
    int first = 0;  // words from the region's start
    int words = 0;
};

struct CompiledStrokeFont {
    std::vector<uint8_t> region;  // offset table and records; the figure's words left 0
    std::vector<StrokeRecordPlace> records;
    std::vector<uint8_t> figure;  // 44 bytes, or empty when the source has none
};

StrokeFont ParseStrokeSource(const std::string& text);
std::string FormatStrokeSource(const StrokeFont& font);
int RecordWords(const StrokeGlyph& glyph);
CompiledStrokeFont CompileStrokeFont(const StrokeFont& font, const StrokeLayout& layout = {});

// Reads a region back. Checks that every offset and record lies inside
// `region`; the figure is read from `figure` when given (44 bytes).
struct DecodedStrokeFont {
    StrokeFont font;
    std::vector<StrokeRecordPlace> records;
};
DecodedStrokeFont DecodeStrokeFont(const std::vector<uint8_t>& region, const std::vector<uint8_t>& figure = {});

// Preview: all 256 codes, 16 to a row, each in its 9 x 14 cell at `scale`.
Picture RenderStrokePreview(const StrokeFont& font, int scale = 3);
// Preview of the figure wheel as the stroke screen turns and places it.
Picture RenderFigureWheel(const std::vector<StrokePoint>& figure, int scale = 4);

}  // namespace dorven::tools
