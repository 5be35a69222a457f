// Screen furniture: the three framed panels, their clearing, boxes, the
// prompt line with its space-bar wait, and the information pages.
#include "programs/demo/furniture.hpp"

#include "lib/dorven.hpp"

namespace dorven::demo {

void FillBox(Demo& d, int x1, int y1, int x2, int y2, int colour, int shape) {
    d.host.SetFirstPoint(x1, y1);
    d.host.SetSecondPoint(x2, y2);
    d.host.DrawLine(colour, shape);
}

void DrawScreenFrame(Demo& d) {
    d.host.ClearScreen();
    // Mode 8 has only 200 lines: the demo and prompt panels move up.
    const bool short8 = d.ScreenMode == 8;
    d.host.SetViewport(1, 4, 638, 98, d.ColorGray, d.ColorRed);
    d.host.SetViewport(1, 100, 638, short8 ? 182 : 332, d.ColorBlack, d.ColorRed);
    d.host.SetViewport(1, short8 ? 184 : 334, 638, short8 ? 198 : 348, d.ColorGray, d.ColorRed);
    d.host.ResetViewport();
}

// The clearing and prompt routines keep the 350-line places in mode 8 too.
void ClearInfoPanel(Demo& d) { FillBox(d, 2, 5, 637, 97, d.ColorGray); }
void ClearDemoPanel(Demo& d) { FillBox(d, 1, 100, 638, 332, d.ColorBlack); }
void ClearPromptPanel(Demo& d) { FillBox(d, 2, 334, 637, 347, d.ColorGray); }

void ShowPrompt(Demo& d, std::string_view text) {
    ClearPromptPanel(d);
    lib::DSIZEDTEXT(d.m, text, 8, 335, d.ColorYellow, d.ColorGray, 14);
}

void WaitForSpaceBar(Demo& d) {
    // Keys typed while the screen was drawn must not skip the prompt.
    while (!d.host.ReadKey().empty()) {
    }
    while (d.host.ReadKey() != " ") {
    }
}

void PromptNextScreen(Demo& d) {
    ShowPrompt(d, d.ProceedPrompt);
    WaitForSpaceBar(d);
}

void PromptContinue(Demo& d) {
    ShowPrompt(d, "Press SPACE BAR To Continue...");
    WaitForSpaceBar(d);
}

void ShowInfoPage(Demo& d) {
    ClearInfoPanel(d);
    const std::string title = d.host.ReadText();
    lib::DSIZEDTEXT(d.m, title, 8, 5, d.ColorYellow, d.ColorGray, 16);
    lib::DFONT(d.m, 8);
    lib::DPRINT(d.m, "Marlok Software", 500, 10, d.ColorGreen, d.ColorGray);
    for (int k = 2; k <= 7; ++k) {
        int16_t colour = int16_t(d.host.ReadInteger());
        const std::string line = d.host.ReadText();
        if (colour == 2) colour = d.ColorGreen;
        lib::DTEXT(d.m, line, 0, 8, int16_t(12 * k + 4), colour, 16, 0, 0, lib::kVideoSegment);
    }
}

}  // namespace dorven::demo
