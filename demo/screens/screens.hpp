// The screens of the fixed sequence, each called once by the main routine.
// The name each passes to Machine::setScreen is given beside it.
#pragma once

#include "demo/demo.hpp"

namespace dorven::demo {

void ShowTitleScreen(Demo& d);        // "title"
void ShowIntroduction(Demo& d);       // "introduction"
void TextFeaturesScreen(Demo& d);     // "text-features"
void TextEffectsScreen(Demo& d);      // "text-effects"
void StrokeFontScreen(Demo& d);       // "stroke-font"
void CustomCharactersScreen(Demo& d); // "custom-characters"
// the page of FontPage2Data             "font-page-2"
void FontEditorDemo(Demo& d);         // "font-editor"
void ColorChangingScreen(Demo& d);    // "colour-changing"
void ImageHandlingScreen(Demo& d);    // "image-handling"
void LineImageScreen(Demo& d);        // "line-image", inside ImageHandlingScreen
void ShowClosingPage(Demo& d);        // "closing"

}  // namespace dorven::demo
