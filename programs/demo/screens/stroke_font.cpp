// The stroke font screen: strings at several scales, in the four mixes of
// string and character direction, running up and down, cut by a viewport,
// stretched in x and y, and one stroke shape turned round a wheel.
#include <cmath>
#include <iterator>
#include <string>

#include "lib/dorven.hpp"
#include "programs/demo/furniture.hpp"
#include "programs/demo/screens/screens.hpp"

namespace dorven::demo {

void DrawFigureWheel(Demo& d);

namespace {

constexpr int kStringRows = 19;
constexpr int kFigures = int(std::size(formats::data_buffer::kFigurePlacements));
using formats::data_buffer::kFigureMoves;
// The figure's start point and its moves, among the stroke font records.
constexpr uint32_t kFigureStart = formats::data_buffer::kFigureElement;

int16_t DataBufferElement(Demo& d, uint32_t element) {
    return int16_t(d.m.memory.read16(d.dataBufferSegment, uint16_t(2 * element)));
}

int RoundHalfEven(float v) { return int(std::nearbyint(v)); }

}  // namespace

void StrokeFontScreen(Demo& d) {
    Host& host = d.host;
    ShowPrompt(d, d.PreparingNotice);
    host.RestoreData("StrokePageData");
    ShowInfoPage(d);
    ClearDemoPanel(d);

    host.RestoreData("StrokeStringData");
    for (int row = 1; row <= kStringRows; ++row) {
        const std::string text = host.ReadText();
        int16_t x = int16_t(host.ReadInteger());
        int16_t y = int16_t(host.ReadInteger());
        int16_t colour = int16_t(host.ReadInteger());
        const int16_t direction = int16_t(host.ReadInteger());
        const float xscale = float(host.ReadReal());
        const float yscale = float(host.ReadReal());
        if (colour == 2) colour = d.ColorGreen;
        // The 200-line screen has no room for the rows from 14 on.
        if (d.ScreenMode == 8 && row >= 14) continue;
        lib::DSTROKETEXT(d.m, text, x, y, colour, direction, xscale, yscale);
        if (row == 14) host.SetViewport(60, 240, 300, 262, -1, d.ColorGreen);
        if (row == 16) host.ResetViewport();
    }

    DrawFigureWheel(d);
    PromptNextScreen(d);
}

// One stroke shape, turned counter-clockwise by each placement's angle.
void DrawFigureWheel(Demo& d) {
    Host& host = d.host;
    const float a0 = DataBufferElement(d, kFigureStart);
    const float b0 = DataBufferElement(d, kFigureStart + 1);
    host.RestoreData("FigureData");
    for (int i = 0; i < kFigures; ++i) {
        const int x0 = host.ReadInteger();
        const int y0 = host.ReadInteger();
        const float theta = float(host.ReadReal());
        const float c = std::cos(theta), s = std::sin(theta);
        const int px = RoundHalfEven(a0 * c + b0 * s);
        const int py = RoundHalfEven(a0 * s + b0 * c);
        host.SetFirstPoint(x0 + px, y0 - py);
        host.SetPixel(15);
        for (int k = 0; k < kFigureMoves; ++k) {
            const uint32_t at = kFigureStart + 2 + 2 * uint32_t(k);
            const float a = DataBufferElement(d, at), b = DataBufferElement(d, at + 1);
            const int dx = RoundHalfEven(a * c - b * s);
            const int dy = RoundHalfEven(a * s + b * c);
            host.SetSecondPoint(dx, -dy, true);
            host.DrawLine(15, Host::kLine);
        }
    }
}

}  // namespace dorven::demo
