// The demo font in DataBuffer: where it lives and how it becomes the
// current graphics font. The custom character sets screen and the font
// editor share it.
#pragma once

#include <cstdint>

#include "formats/data_buffer_layout.hpp"
#include "programs/demo/demo.hpp"

namespace dorven::demo {

// 256 glyphs of 14 rows, one byte a row, from this byte of DataBuffer on.
constexpr uint16_t kDemoFontByte = formats::data_buffer::kDemoFontOffset;
constexpr int kDemoFontHeight = formats::data_buffer::kDemoFontRows;

// Points the INT 43h vector at the demo font through the BIOS (INT 10h
// AX = 1121h); the text routines draw with it until a ROM font is selected.
void SelectDemoFont(Demo& d);

// Row r of character `code` of the demo font, as DataBuffer holds it now.
uint8_t DemoFontRow(Demo& d, int code, int row);
void SetDemoFontRow(Demo& d, int code, int row, uint8_t value);

}  // namespace dorven::demo
