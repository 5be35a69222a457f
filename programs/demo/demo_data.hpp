// The main demo's data blocks, in their order.
#pragma once

#include "platform/data_blocks.hpp"

namespace dorven::demo {

// CharacterPage1Data, CharacterPage2Data, ColorDemoData, ImageDemoData,
// StrokePageData, FontPage1Data, FontPage2Data, IntroPageData,
// CustomCharacterData, FigureData, StrokeStringData, ClosingPageData.
// The closing page's two address lines are passed in (they are a setting).
platform::DataBlocks MainDemoData(const std::string& addressLine1, const std::string& addressLine2);

// The font editor demo's own blocks: MenuBarData.
platform::DataBlocks FontEditorData();

}  // namespace dorven::demo
