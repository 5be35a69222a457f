// The colour changing screen: DCHANGE1 clears the four bit planes of a star
// field and a set of colour bars one by one, DCHANGE2 turns the fifteen
// colours white one by one, and at the end paired colours swap until the
// space bar.
#include <string>

#include "lib/dorven.hpp"
#include "platform/host_strings.hpp"
#include "programs/demo/furniture.hpp"
#include "programs/demo/message_box.hpp"
#include "programs/demo/screens/screens.hpp"

namespace dorven::demo {

namespace {

using platform::NumberToString;
using platform::RoundToInteger;
using platform::Spaces;

constexpr int kStars = 300;
// The star field, framed one pixel outside; the bars run across it above.
constexpr int16_t kFieldX1 = 2, kFieldY1 = 170, kFieldX2 = 637, kFieldY2 = 260;
constexpr int16_t kBarsTop = 100, kBarsBottom = 160;

// Bar i in colour i itself (a number, not a role), at y = 100 + 4i.
void DrawBars(Demo& d) {
    for (int i = 1; i <= 15; ++i) {
        d.host.SetFirstPoint(2, 100 + 4 * i);
        d.host.SetSecondPoint(635, 0, true);
        d.host.DrawLine(i, Host::kLine);
    }
}

void DrawStarsAndBars(Demo& d) {
    Host& host = d.host;
    // Mode 8's 200 lines end above the star field.
    if (d.ScreenMode != 8) {
        host.SetViewport(kFieldX1, kFieldY1, kFieldX2, kFieldY2, d.ColorBlack, d.ColorGreen);
        for (int i = 0; i < kStars; ++i) {
            // Three draws a star, always in this order: x, y, colour.
            const double x = host.RandomNumber() * 635;
            const double y = host.RandomNumber() * 90;
            const int colour = RoundToInteger(host.RandomNumber() * 14 + 1);
            host.SetFirstPoint(x, y);
            host.SetPixel(colour);
        }
        host.ResetViewport();
    }
    DrawBars(d);
}

void ClearField(Demo& d, int16_t colour, int16_t plane) {
    lib::DCHANGE1(d.m, kFieldX1, kFieldY1, kFieldX2, kFieldY2, colour, plane);
}

void ChangeField(Demo& d, int16_t newColour, int16_t oldColour) {
    lib::DCHANGE2(d.m, kFieldX1, kFieldY1, kFieldX2, kFieldY2, newColour, oldColour);
}

// Plane 3 first: each plane's prompt goes one line lower, so the four pile up.
void ClearBitPlanes(Demo& d) {
    for (int16_t p = 3; p >= 0; --p) {
        d.MessageLines[size_t(4 - p)] = d.host.ReadText();
        ShowMessages(d, p == 3);
        WaitForSpaceBar(d);
        ClearField(d, d.ColorBlack, p);
        // Each plane has a block of the bars of its own, 120 pixels apart.
        lib::DCHANGE1(d.m, int16_t(432 - 120 * p), kBarsTop, int16_t(536 - 120 * p), kBarsBottom, d.ColorBlack, p);
    }
}

// A staircase of white dashes, 30 pixels further right for each colour.
void ColoursToWhite(Demo& d) {
    for (int16_t n = 1; n <= 15; ++n) {
        d.MessageLines[3] = Spaces(12) + "Press the SPACE BAR to Change Color" + NumberToString(n) + " To White.";
        ShowMessages(d, true);
        WaitForSpaceBar(d);
        ChangeField(d, d.ColorBrightWhite, n);
        lib::DCHANGE2(d.m, int16_t(30 * n + 52), kBarsTop, int16_t(30 * n + 72), kBarsBottom, d.ColorBrightWhite, n);
    }
}

// The one place the demo runs flat out: each pass swaps a random pair of
// colours (b becomes a = 16 - b) in the stars and between the black blocks.
// Any key but the space bar is taken and ignored.
void SwapColoursUntilSpace(Demo& d) {
    do {
        const int16_t a = RoundToInteger(d.host.RandomNumber() * 14 + 1);
        const int16_t b = int16_t(16 - a);
        ChangeField(d, a, b);
        lib::DCHANGE2(d.m, 170, kBarsTop, 470, kBarsBottom, a, b);
    } while (d.host.ReadKey() != " ");
}

}  // namespace

void ColorChangingScreen(Demo& d) {
    Host& host = d.host;
    ShowPrompt(d, d.PreparingNotice);
    host.RestoreData("ColorDemoData");
    ShowInfoPage(d);
    ClearDemoPanel(d);
    DrawStarsAndBars(d);
    ReadMessages(d, true);
    PromptContinue(d);
    ClearPromptPanel(d);

    ClearBitPlanes(d);

    d.MessageColors[3] = d.ColorYellow;
    d.MessageLines[3] = Spaces(25) + "Press Any Key To Continue";
    ShowMessages(d, true);
    PromptContinue(d);  // the space bar all the same

    DrawStarsAndBars(d);
    ReadMessages(d, true);
    PromptContinue(d);
    ClearPromptPanel(d);

    ColoursToWhite(d);
    PromptContinue(d);

    DrawStarsAndBars(d);
    ReadMessages(d, true);
    ShowPrompt(d, d.ProceedPrompt);
    FillBox(d, 150, 100, 170, 160, 0);
    FillBox(d, 470, 100, 490, 160, 0);
    SwapColoursUntilSpace(d);
}

}  // namespace dorven::demo
