// Another tool's font as the demo font: a PSF, BDF or raw file (gzip or
// not) of 8 x 14 glyphs, put in code page 437 order by its Unicode table
// (a font without one is taken in code order).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace dorven::tools {

// The demo font's 256 glyphs of 14 bytes. Throws InputError naming the file
// and the reason.
std::vector<uint8_t> ImportDemoFont(const std::string& path);

}  // namespace dorven::tools
