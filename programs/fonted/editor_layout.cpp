#include "programs/fonted/editor_layout.hpp"

#include <algorithm>

#include "platform/display_modes.hpp"

namespace dorven::fonted {

namespace {

constexpr int kRightEdge = 632;  // the last 8-pixel cell a glyph may start at
constexpr int kGridWidthMax = 128;
constexpr int kSampleRight = 637;  // the sample line's last pixel, inside the frame

}  // namespace

EditorLayout LayoutFor(int screenHeight, int glyphWidth, int glyphHeight, int pageGlyphs) {
    EditorLayout l;
    const int w = std::clamp(glyphWidth, 1, 16), h = std::clamp(glyphHeight, 1, 32);
    l.screenHeight = screenHeight;
    l.boxY = screenHeight - 60;
    l.boxY2 = l.boxY + 43;
    l.sampleY = l.boxY - 8 - h;
    l.sampleHeight = h;
    l.sampleGlyphs = (kSampleRight + 1 - (w > 8 ? 16 : 8) - l.sampleX) / w + 1;

    const int bottom = l.sampleY - 8;  // the grid and the table end above the sample
    l.cellHeight = std::clamp((bottom - l.gridY) / h, 2, 14);
    l.cellWidth = std::clamp(kGridWidthMax / w, 2, 8);
    l.cellsAsText = l.cellWidth == 8 && l.cellHeight == 14;

    const int gridRight = l.gridX + w * l.cellWidth + 3;
    l.tableX = std::max(104, (gridRight + 24 + 7) / 8 * 8);
    l.pitchX = w <= 12 ? 16 : 24;
    const int room = kRightEdge + 8 - l.tableX;
    l.columns = 32 * l.pitchX <= room ? 32 : 16 * l.pitchX <= room ? 16 : 8;
    l.pitchY = h + 5;
    const int glyphs = std::clamp(pageGlyphs, 1, 256);
    l.pageRows = (glyphs + l.columns - 1) / l.columns;
    l.visibleRows = std::clamp((bottom - l.tableY) / l.pitchY, 1, l.pageRows);
    return l;
}

bool OnSampleLine(const EditorLayout& l, int x, int y) {
    return x >= 2 && x <= kSampleRight && y >= l.sampleY - 2 && y <= l.sampleY + l.sampleHeight + 1;
}

EditorColours ColoursForMode(int mode) {
    EditorColours c;
    platform::DisplayMode shown;
    if (platform::LookUpDisplayMode(mode, shown) && shown.monochrome) {
        c.monochrome = true;
        c.text = c.title = c.menu = c.frame = c.message = c.cellOn = c.cellOff = c.cursor = c.box = c.glyph =
            c.warning = 15;
        // The glyph being edited shows inverted.
        c.editingFg = 0;
        c.editingBg = 15;
        c.hostBright = platform::HighestColour(mode);
        c.baseline = 15;
    }
    return c;
}

}  // namespace dorven::fonted
