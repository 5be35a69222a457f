// Where the editor's parts go on a screen of 640 x 350 or 640 x 480 pixels
// for a font of a given glyph size, and the colours it draws in for a mode.
// The grid uses the 8 x 14 cells of the ROM font where they fit and smaller
// cells where not; the table shows as many rows of a page of 256 glyphs as
// there is room for and scrolls.
#pragma once

namespace dorven::fonted {

struct EditorLayout {
    int screenHeight = 480;
    // Fixed lines: the title, the menu bar, the selected glyph's code and
    // Unicode values.
    int titleY = 3, menuY = 22, infoY = 42;
    // The enlarged grid: its top left cell and the cell size.
    int gridX = 16, gridY = 64, cellWidth = 8, cellHeight = 14;
    bool cellsAsText = true;  // 8 x 14 cells drawn as ROM font characters
    // The table: glyph k of the first shown row at tableX + pitchX * (k %
    // columns).
    int tableX = 104, tableY = 64, pitchX = 16, pitchY = 19, columns = 32, visibleRows = 8, pageRows = 8;
    // The line of sample text in the edited font.
    int sampleX = 16, sampleY = 0;
    // Its height (the glyphs'), and how many whole glyphs fit it: the cell
    // the library draws (8 or 16 pixels) of the last ends inside the frame.
    int sampleHeight = 16, sampleGlyphs = 77;
    // The message box: three text lines at boxY + 1, + 15 and + 29.
    int boxX1 = 100, boxY = 0, boxX2 = 630, boxY2 = 0;
};

// `pageGlyphs`: the glyphs in the page shown (1 to 256).
EditorLayout LayoutFor(int screenHeight, int glyphWidth, int glyphHeight, int pageGlyphs);

// Whether the pixel (x, y) is on the sample line or its frame: a click
// there types it.
bool OnSampleLine(const EditorLayout& layout, int x, int y);

// Colours every mode shows: the monochrome modes draw everything in their
// one bright colour (the library's 15, the host's highest colour number)
// and mark by inverting instead of by hue.
struct EditorColours {
    bool monochrome = false;
    int text = 15, title = 14, menu = 15, frame = 2, message = 10, cellOn = 2, cellOff = 15, cursor = 4, box = 3,
        glyph = 7, editingFg = 14, editingBg = 0, warning = 12;
    int baseline = 14;  // the marks beside the grid
    // The host's number for one of the colours above (mode 11 knows 0 and 1).
    int hostColour(int colour) const { return monochrome ? (colour ? hostBright : 0) : colour; }
    int hostBright = 15;
};

EditorColours ColoursForMode(int mode);

}  // namespace dorven::fonted
