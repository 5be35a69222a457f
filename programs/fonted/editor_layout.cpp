/*
 * Computes where everything goes on the editor's screen and turns pixel positions back into menu
 * items, table slots and grid cells. LayoutFor works upward from the bottom edge for the message
 * box and sample line, then fits the grid and table into the height left. The hit tests take that
 * same EditorLayout, so a layout made for another glyph size or page would misplace them. Nothing
 * here draws or keeps state.
 */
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
    // Counts glyph starts whose 8 or 16 pixel cell still ends by kSampleRight: for w = 8, (638 - 8
    // - 16) / 8 + 1 = 77.
    l.sampleGlyphs = (kSampleRight + 1 - (w > 8 ? 16 : 8) - l.sampleX) / w + 1;

    const int bottom = l.sampleY - 8;  // the grid and the table end above the sample
    // Tall glyphs get flatter cells: 32 rows on a 350-line screen leave (242 - 64) / 32 = 5 pixels
    // each.
    l.cellHeight = std::clamp((bottom - l.gridY) / h, 2, 14);
    l.cellWidth = std::clamp(kGridWidthMax / w, 2, 8);
    l.cellsAsText = l.cellWidth == 8 && l.cellHeight == 14;

    const int gridRight = l.gridX + w * l.cellWidth + 3;
    // Rounds up to a multiple of 8 at least 24 pixels past the grid: an 8-wide glyph has gridRight
    // 83, giving 112.
    l.tableX = std::max(104, (gridRight + 24 + 7) / 8 * 8);
    l.pitchX = w <= 12 ? 16 : 24;
    const int room = kRightEdge + 8 - l.tableX;
    // A 16-wide glyph has 464 pixels of room: 32 * 24 = 768 is too wide, 16 * 24 = 384 fits.
    l.columns = 32 * l.pitchX <= room ? 32 : 16 * l.pitchX <= room ? 16 : 8;
    l.pitchY = h + 5;
    const int glyphs = std::clamp(pageGlyphs, 1, 256);
    l.pageRows = (glyphs + l.columns - 1) / l.columns;
    // One row shows even when the height is short; pageRows is at least 1, which keeps the clamp's
    // bounds in order.
    l.visibleRows = std::clamp((bottom - l.tableY) / l.pitchY, 1, l.pageRows);
    return l;
}

bool OnSampleLine(const EditorLayout& l, int x, int y) {
    return x >= 2 && x <= kSampleRight && y >= l.sampleY - 2 && y <= l.sampleY + l.sampleHeight + 1;
}

namespace {

// Division that rounds down, for places left of or above an origin.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

int MenuItemAt(std::string_view bar, int barX, int barY, int x, int y) {
    // Testing x < barX first keeps a negative offset out of the size_t cast below.
    if (y < barY || y > barY + 13 || x < barX) return 0;
    const size_t at = size_t((x - barX) / 8);
    if (at >= bar.size()) return 0;
    int item = 0;
    for (size_t i = 0; i <= at; ++i)
        if (bar[i] == '[') ++item;
    // A blank between two items has its nearest '[' to the left, but lies past that item's ']', so
    // it gives 0.
    const size_t open = bar.rfind('[', at), close = bar.find(']', open == std::string_view::npos ? 0 : open);
    return open != std::string_view::npos && close != std::string_view::npos && at <= close ? item : 0;
}

HitBox MenuItemBox(std::string_view bar, int barX, int barY, std::string_view name) {
    for (size_t open = bar.find('['); open != std::string_view::npos; open = bar.find('[', open + 1)) {
        const size_t close = bar.find(']', open);
        if (close == std::string_view::npos) break;
        std::string_view inside = bar.substr(open + 1, close - open - 1);
        while (!inside.empty() && inside.front() == ' ') inside.remove_prefix(1);
        while (!inside.empty() && inside.back() == ' ') inside.remove_suffix(1);
        if (inside == name) return {barX + 8 * int(open), barY, barX + 8 * int(close) + 7, barY + 13};
    }
    return {};
}

// FloorDiv matters just outside the table: with tableX 112, x = 107 gives column -1, where plain
// division would give 0 and hit the first glyph.
int TableSlotAt(const EditorLayout& l, int glyphWidth, int glyphHeight, int firstRow, int pageGlyphs, int x, int y) {
    // The box reaches 4 pixels left of the glyph and 2 above it.
    const int column = FloorDiv(x - l.tableX + 4, l.pitchX), row = FloorDiv(y - l.tableY + 2, l.pitchY);
    if (column < 0 || column >= l.columns || row < 0 || row >= l.visibleRows) return -1;
    // Past the box of a narrow glyph is no glyph's either.
    if (x - l.tableX + 4 - column * l.pitchX > glyphWidth + 7 || y - l.tableY + 2 - row * l.pitchY > glyphHeight + 3)
        return -1;
    const int slot = (firstRow + row) * l.columns + column;
    // The page's last row may be partly filled; places after its last glyph are no hit.
    return slot < pageGlyphs ? slot : -1;
}

// Sets row and column even when it returns false, so a caller can follow a pointer beyond the
// grid.
bool GridCellAt(const EditorLayout& l, int glyphWidth, int glyphHeight, int x, int y, int& row, int& column) {
    column = FloorDiv(x - l.gridX, l.cellWidth);
    row = FloorDiv(y - l.gridY, l.cellHeight);
    return row >= 0 && row < glyphHeight && column >= 0 && column < glyphWidth;
}

HitBox GridFrameBox(const EditorLayout& l, int glyphWidth, int glyphHeight) {
    return {l.gridX - 3, l.gridY - 3, l.gridX + glyphWidth * l.cellWidth + 2, l.gridY + glyphHeight * l.cellHeight + 2};
}

HitBox MessageTextBox(const EditorLayout& l, int line, int first, int chars) {
    if (chars <= 0) return {};
    const int x = l.messageX + 8 * first, y = l.boxY + 1 + 14 * line;
    return {x - 3, y, x + 8 * chars + 2, y + 13};
}

EditorColours ColoursForMode(int mode) {
    EditorColours c;
    platform::DisplayMode shown;
    // A mode the lookup doesn't know keeps the default colours, and shown is read only after a
    // successful lookup.
    if (platform::LookUpDisplayMode(mode, shown) && shown.monochrome) {
        c.monochrome = true;
        c.text = c.title = c.menu = c.frame = c.message = c.cellOn = c.cellOff = c.cursor = c.box = c.glyph =
            c.warning = 15;
        // The glyph being edited shows inverted.
        c.editingFg = c.rangeFg = 0;
        c.editingBg = c.rangeBg = c.mark = 15;
        c.hostBright = platform::HighestColour(mode);
        c.baseline = 15;
    }
    return c;
}

}  // namespace dorven::fonted
