#include "fonts/font_baseline.hpp"

#include <algorithm>
#include <cstdint>

#include "fonts/bdf_common.hpp"

namespace dorven::fonts {

int BaselineRow(const Font& font) {
    int64_t cell[4];
    if (font.bdf.lines.empty() || !bdf::HeaderCell(font.bdf.lines, cell)) return -1;
    // The cell's bottom is cell[3] rows from the baseline (negative below it).
    return int(std::clamp<int64_t>(cell[1] + cell[3], 0, font.height));
}

}  // namespace dorven::fonts
