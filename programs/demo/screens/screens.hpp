// The screens of the fixed sequence, each called once by the main routine.
// Their order and names are the sequence's table (demo/sequence.cpp).
#pragma once

#include "programs/demo/demo.hpp"

namespace dorven::demo {

void ShowTitleScreen(Demo& d);
void ShowIntroduction(Demo& d);
void TextFeaturesScreen(Demo& d);
void TextEffectsScreen(Demo& d);
void StrokeFontScreen(Demo& d);
void CustomCharactersScreen(Demo& d);
void FontEditorDemo(Demo& d);
void ColorChangingScreen(Demo& d);
void ImageHandlingScreen(Demo& d);
void LineImageScreen(Demo& d);  // inside ImageHandlingScreen
void ShowClosingPage(Demo& d);

// Runs a screen from inside another under the inner screen's own name (from
// the sequence's table), then names the outer screen again.
void RunInnerScreen(Demo& d, void (*screen)(Demo&));

}  // namespace dorven::demo
