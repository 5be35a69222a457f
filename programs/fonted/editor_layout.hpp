// Where the editor's parts go on a screen of 640 x 350 or 640 x 480 pixels
// for a font of a given glyph size, and the colours it draws in for a mode.
// The grid uses the 8 x 14 cells of the ROM font where they fit and smaller
// cells where not; the table shows as many rows of a page of 256 glyphs as
// there is room for and scrolls.
#pragma once

#include <string_view>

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
    // The message box: three text lines at boxY + 1, + 15 and + 29, from
    // messageX.
    int boxX1 = 100, boxY = 0, boxX2 = 630, boxY2 = 0, messageX = 112;
};

// `pageGlyphs`: the glyphs in the page shown (1 to 256).
EditorLayout LayoutFor(int screenHeight, int glyphWidth, int glyphHeight, int pageGlyphs);

// Whether the pixel (x, y) is on the sample line or its frame: a click
// there types it.
bool OnSampleLine(const EditorLayout& layout, int x, int y);
// Where the pointer lands, by the same places the screen is drawn at. The
// text is the ROM font's 8 x 14 characters.
struct HitBox {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // inclusive; none when x2 < x1
    bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

// The item (from 1) of a menu bar of "[ Name ]" items drawn from barX on
// line barY at (x, y), 0 for none.
int MenuItemAt(std::string_view bar, int barX, int barY, int x, int y);
// The box of the item of that bar named `name` (its text between the
// brackets, blanks aside); none when there is no such item.
HitBox MenuItemBox(std::string_view bar, int barX, int barY, std::string_view name);

// The place in the page shown (0 to 255, slot % 256) of the table's glyph
// at (x, y), with `firstRow` the row shown at the top, or -1: every glyph
// has the cell its box is drawn round, cut where the next one's begins.
int TableSlotAt(const EditorLayout& l, int glyphWidth, int glyphHeight, int firstRow, int pageGlyphs, int x, int y);

// The grid's cell at (x, y), rows and columns counted on past the grid's
// edges (negative before it): true when it is one of the glyph's.
bool GridCellAt(const EditorLayout& l, int glyphWidth, int glyphHeight, int x, int y, int& row, int& column);

// The grid's frame with what it holds: its cells and the gap round them.
HitBox GridFrameBox(const EditorLayout& l, int glyphWidth, int glyphHeight);

// The box of `chars` characters from `first` on text line `line` (0 to 2)
// of the message box, with the room round them that an answer's button has.
HitBox MessageTextBox(const EditorLayout& l, int line, int first, int chars);

// Colours every mode shows: the monochrome modes draw everything in their
// one bright colour (the library's 15, the host's highest colour number)
// and mark by inverting instead of by hue.
struct EditorColours {
    bool monochrome = false;
    int text = 15, title = 14, menu = 15, frame = 2, message = 10, cellOn = 2, cellOff = 15, cursor = 4, box = 3,
        glyph = 7, editingFg = 14, editingBg = 0, warning = 12;
    int baseline = 14;  // the marks beside the grid
    // What the message box's answers (its buttons) and a name offered are
    // marked with, by XOR; and a run of glyphs selected in the table.
    int mark = 1, rangeFg = 15, rangeBg = 1;
    // The host's number for one of the colours above (mode 11 knows 0 and 1).
    int hostColour(int colour) const { return monochrome ? (colour ? hostBright : 0) : colour; }
    int hostBright = 15;
};

EditorColours ColoursForMode(int mode);

}  // namespace dorven::fonted
