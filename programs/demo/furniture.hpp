// Screen furniture shared by every screen: the three panels, their clearing,
// boxes over the screen, the prompt line with its space-bar wait, and the
// information pages.
#pragma once

#include <string_view>

#include "programs/demo/demo.hpp"

namespace dorven::demo {

// One host box in the solid style from (x1, y1) to (x2, y2), in the
// viewport's coordinates if one is set: filled, or with Host::kBox only its
// outline.
void FillBox(Demo& d, int x1, int y1, int x2, int y2, int colour, int shape = Host::kFilledBox);

void DrawScreenFrame(Demo& d);
void ClearInfoPanel(Demo& d);
void ClearDemoPanel(Demo& d);
void ClearPromptPanel(Demo& d);
void ShowPrompt(Demo& d, std::string_view text);
void WaitForSpaceBar(Demo& d);
void PromptNextScreen(Demo& d);
void PromptContinue(Demo& d);
// Draws the page of the current data block; leaves the 8-line font current.
void ShowInfoPage(Demo& d);

}  // namespace dorven::demo
