// A font as the adapter's ROM holds it: 256 glyphs 8 pixels wide in code
// page 437 order. The BIOS serves them; the ROM font builder and the
// --rom-font loader make them from font files.
#pragma once

#include <cstdint>
#include <vector>

namespace dorven::codepage {

struct RomFont {
    int height = 0;
    std::vector<uint8_t> glyphs;  // 256 * height
};

}  // namespace dorven::codepage
