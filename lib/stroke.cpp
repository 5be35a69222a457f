// The stroke font engine: characters stored as chains of line segments in
// DataBuffer (offset table at its stroke font element, data_buffer_layout.hpp,
// then one record per character:
// N, start point, N - 1 moves with (0, 0) lifting the pen for the next move),
// drawn through the host's points and lines so they scale, mirror and are
// cut by the viewport like any host drawing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "formats/data_buffer_layout.hpp"
#include "lib/dorven.hpp"

namespace dorven::lib {

namespace {

using formats::data_buffer::kStrokeFontElement;
// Nothing past DataBuffer's last element is ever read.
using formats::data_buffer::kLastElement;

// Element i of DataBuffer, or nothing when i lies outside it.
class FontReader {
public:
    explicit FontReader(Machine& m)
        : m_(m),
          segment_(m.host.dataBufferSegment()),
          end_(std::min<int64_t>(int64_t(kLastElement) + 1, int64_t(m.host.dataBufferWords()))) {}
    std::optional<int16_t> operator()(int32_t element) const {
        if (element < 0 || element >= end_) return std::nullopt;
        return int16_t(m_.memory.read16(segment_, uint16_t(2 * element)));
    }

private:
    Machine& m_;
    uint16_t segment_;
    int64_t end_;
};

int16_t RoundToInt16(float v) {
    const float r = std::nearbyint(v);  // halves to the even neighbour
    if (!(r >= -32768.0f)) return std::numeric_limits<int16_t>::min();
    if (!(r <= 32767.0f)) return std::numeric_limits<int16_t>::max();
    return int16_t(r);
}

}  // namespace

void DSTROKECHAR(Machine& m, int16_t x, int16_t y, int16_t code, int16_t colour, float xscale, float yscale) {
    if (code == 32 || code < 0 || code > 255) return;
    const FontReader element(m);
    auto& host = m.host;

    // A character whose table entry, count or moves lead outside DataBuffer
    // stops drawing where they do.
    const auto entry = element(kStrokeFontElement + code);
    if (!entry) return;
    const int32_t record = kStrokeFontElement + *entry;
    const auto count = element(record), sx = element(record + 1), sy = element(record + 2);
    if (!count || !sx || !sy) return;

    host.SetFirstPoint(float(x) + float(*sx) * xscale, float(y) - float(*sy) * yscale);
    host.SetPixel();

    int32_t p = record + 3;
    for (int k = 1; k <= *count - 1; ++k) {
        const auto a = element(p), b = element(p + 1);
        if (!a || !b) return;
        p += 2;
        if (*a != 0 || *b != 0) {
            host.SetSecondPoint(float(*a) * xscale, -(float(*b) * yscale), true);
            host.DrawLine(colour, platform::Host::kLine);
            continue;
        }
        // Pen up: the next pair moves without a line and plots its point.
        ++k;
        const auto ma = element(p), mb = element(p + 1);
        if (!ma || !mb) return;
        p += 2;
        host.SetFirstPoint(float(*ma) * xscale, -(float(*mb) * yscale), true);
        host.SetPixel(colour);
    }
}

void DSTROKETEXT(Machine& m, std::string_view text, int16_t& x, int16_t& y, int16_t colour, int16_t rotation,
                 float xscale, float yscale) {
    // The remainder takes the sign of rotation: -1 and -2 run downward.
    float dx = 0, dy = 0;
    switch (rotation % 4) {
    case 0: dx = 9 * std::fabs(xscale); break;
    case 1: dy = -14 * std::fabs(yscale); break;
    case 2: dx = -9 * std::fabs(xscale); break;
    default: dy = 14 * std::fabs(yscale); break;
    }
    m.screenText.note(x, y, text);
    for (const char c : text) {
        DSTROKECHAR(m, x, y, int16_t(uint8_t(c)), colour, xscale, yscale);
        x = RoundToInt16(float(x) + dx);
        y = RoundToInt16(float(y) + dy);
    }
}

}  // namespace dorven::lib
