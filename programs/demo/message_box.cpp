/*
 * Shows the five message lines kept in Demo and resets them after each showing.
 */
#include "programs/demo/message_box.hpp"

#include "lib/dorven.hpp"

namespace dorven::demo {

void ShowMessages(Demo& d, bool clear) {
    if (d.ScreenMode == 8) return;
    if (clear) {
        d.host.SetViewport(21, 271, 619, 324, d.ColorGray, d.ColorRed);
        d.host.ResetViewport();
    }
    lib::DFONT(d.m, 8);
    for (size_t i = 1; i <= 5; ++i) {
        // The rows run from y 275 to 315, inside the box.
        lib::DPRINT(d.m, d.MessageLines[i], 24, int16_t(265 + 10 * i), d.MessageColors[i], d.ColorGray);
        // A colour set for one showing applies to that showing only.
        d.MessageColors[i] = d.ColorGreen;
        d.MessageLines[i].clear();
    }
}

void ReadMessages(Demo& d, bool clear) {
    // Mode 8 shows nothing but still reads the five texts, so later reads stay in step.
    for (size_t i = 1; i <= 5; ++i) d.MessageLines[i] = d.host.ReadText();
    ShowMessages(d, clear);
}

}  // namespace dorven::demo
