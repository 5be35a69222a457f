// The editor's screen: the title line with the unsaved-changes marker, the
// menu bar, the table of the page shown, the enlarged grid, the selected
// glyph's code and Unicode values, the sample text and the message box.
// Every part stays inside its own rectangle, so no drawing breaks another.
#include <cstdio>
#include <string>

#include "codepage/cp437.hpp"
#include "fonts/charset.hpp"
#include "fonts/unicode_code_text.hpp"
#include "lib/dorven.hpp"
#include "programs/fonted/editor.hpp"
#include "programs/fonted/message_text.hpp"

namespace dorven::fonted {

namespace {

// Character codes for a grid cell drawn as text: drawGridCell takes the first two for pixels on
// and off, and the two shades for the cursor on a monochrome screen.
constexpr uint8_t kFullBlock = 219, kSmallSquare = 254, kLightShade = 0xB1, kDarkShade = 0xB2;
// Drawing and hit testing share this string, and drawMenuBar finds an item by its brackets, so a
// bracket inside a name would split it. An item starts at kMenuX + 8 * its index: "[ Load ]" is at
// index 10, so at x 108.
const char kMenuBar[] = "[ Edit ]  [ Load ]  [ System ]  [ Save ]  [ Save As ]  [ Font ]  [ Quit ]";
// The bar's 73 characters of 8 pixels take 584 of the 640, which leaves 28 on each side; a bar of
// another length needs another value.
constexpr int kMenuX = 28;  // the bar in the middle of the line

std::string Clip(std::string_view text, size_t chars) { return std::string(text.substr(0, chars)); }

// Each value or sequence is followed by a space. A glyph with neither gives an empty string, which
// drawInfo tests for.
std::string UnicodeText(const fonts::GlyphUnicode& u) {
    std::string out;
    for (char32_t v : u.values) out += fonts::UnicodeCodeText(v) + ' ';
    for (const auto& sequence : u.sequences) {
        // U+0041+0300: the sequence's values after the first without "U".
        for (size_t i = 0; i < sequence.size(); ++i) out += fonts::UnicodeCodeText(sequence[i]).substr(i ? 1 : 0);
        out += ' ';
    }
    return out;
}

}  // namespace

void Editor::printAt(std::string_view text, int x, int y, int fg, int bg) {
    lib::DPRINT(m_, text, int16_t(x), int16_t(y), int16_t(fg), int16_t(bg));
}

// Both corners belong to the box. The two points are set first because DrawLine takes its corners
// from them.
void Editor::fillBox(int x1, int y1, int x2, int y2, int colour, bool filled) {
    m_.host.SetFirstPoint(x1, y1);
    m_.host.SetSecondPoint(x2, y2);
    m_.host.DrawLine(colours_.hostColour(colour), filled ? platform::Host::kFilledBox : platform::Host::kBox);
}

// Wipes everything, then draws the parts that do not depend on a selection being edited. Clearing
// gridShown_ makes the next drawGrid draw the frame again, which the wipe has removed.
void Editor::drawScreen() {
    const int h = layout_.screenHeight;
    fillBox(0, 0, 639, h - 1, 0);
    fillBox(0, 0, 639, h - 1, colours_.frame, false);
    drawTitle();
    drawMenuBar(0);
    drawTable();
    drawSample();
    clearMessageBox();
    gridShown_ = false;
}

void Editor::drawTitle() {
    fillBox(2, layout_.titleY, 637, layout_.titleY + 13, 0);
    std::string title = " DORVEN Font Editor - " + name_ + (unsaved() ? " *" : "");
    char facts[128];
    // Rounded up: 256 glyphs make one page, 257 make two.
    const size_t pages = (font_.glyphCount() + 255) / 256;
    if (pages > 1)
        std::snprintf(facts, sizeof facts, "%d x %d  %zu glyphs  page %zu/%zu ", font_.width, font_.height,
                      font_.glyphCount(), pageBase() / 256 + 1, pages);
    else
        std::snprintf(facts, sizeof facts, "%d x %d  %zu glyphs ", font_.width, font_.height, font_.glyphCount());
    // Title and facts share 78 characters. Facts of "8 x 16  256 glyphs " take 19, so a title over
    // 59 is cut to 56 and gets the three dots.
    const size_t room = 78 - std::string(facts).size();
    if (title.size() > room) title = title.substr(0, room - 3) + "...";
    printAt(title, 8, layout_.titleY, colours_.title, 0);
    // Right-aligned to end before x 632: 19 characters start at 480.
    printAt(facts, 632 - 8 * int(std::string(facts).size()), layout_.titleY, colours_.text, 0);
}

// The whole bar is drawn unmarked first, which also takes the mark off the item marked before; 0
// marks none.
void Editor::drawMenuBar(int marked) {
    const std::string bar = kMenuBar;
    printAt(bar, kMenuX, layout_.menuY, colours_.menu, 0);
    // Item `marked` (from 1) is the one from its '[' to its ']'.
    size_t start = std::string::npos;
    // npos + 1 wraps to 0, so the first search begins at the start of the bar. For item 2 the
    // searches give index 0, then 10.
    for (int i = 0; i < marked; ++i) start = bar.find('[', start + 1);
    if (marked < 1 || start == std::string::npos) return;
    const std::string item = bar.substr(start, bar.find(']', start) + 1 - start);
    printAt(item, kMenuX + 8 * int(start), layout_.menuY, 0, colours_.menu);
}

int Editor::menuItemAt(int x, int y) const { return MenuItemAt(kMenuBar, kMenuX, layout_.menuY, x, y); }

HitBox MenuBarItemBox(int menuY, std::string_view name) { return MenuItemBox(kMenuBar, kMenuX, menuY, name); }

// Places go by slot, not by glyph number, since glyphs without a code are moved to the end. With
// 32 columns, slot 300 is place 44 of its page: column 12 of row 1.
int Editor::tableX(size_t glyph) const {
    return layout_.tableX + layout_.pitchX * int(slotOf(glyph) % 256 % size_t(layout_.columns));
}

// A row scrolled out of the window gives a y outside the table, so the drawing methods ask shown()
// first.
int Editor::tableY(size_t glyph) const {
    return layout_.tableY + layout_.pitchY * (int(slotOf(glyph) % 256 / size_t(layout_.columns)) - firstRow_);
}

// The glyph count is tested first, so slotOf is not asked about a glyph the font does not have.
bool Editor::shown(size_t glyph) const {
    if (glyph >= font_.glyphCount() || slotOf(glyph) / 256 * 256 != pageBase()) return false;
    const int row = int(slotOf(glyph) % 256 / size_t(layout_.columns));
    return row >= firstRow_ && row < firstRow_ + layout_.visibleRows;
}

void Editor::drawTable() {
    fillBox(layout_.tableX - 4, layout_.tableY - 2, 637, layout_.sampleY - 7, 0);
    const size_t base = pageBase();
    // The last page may hold fewer than 256 glyphs, hence the second bound.
    for (size_t s = base; s < base + 256 && s < font_.glyphCount(); ++s) drawTableGlyph(glyphAt(s));
    // Drawn after the glyphs, so that no band painted for one of them covers it.
    drawCellBox(current_, true);
}

void Editor::drawTableGlyph(size_t glyph) {
    if (!shown(glyph)) return;
    // The glyph being edited keeps its own colours even inside a run.
    const bool marked = editing_ && glyph == current_;
    // A glyph of a run selected stands on the run's band.
    const bool ranged = !marked && inRange(glyph);
    if (ranged) {
        const HitBox b = tableCellBox(glyph);
        fillBox(b.x1, b.y1, b.x2, b.y2, colours_.rangeBg);
    }
    painter_->draw(font_, glyph, tableX(glyph), tableY(glyph),
                   marked   ? colours_.editingFg
                   : ranged ? colours_.rangeFg
                            : colours_.glyph,
                   marked   ? colours_.editingBg
                   : ranged ? colours_.rangeBg
                            : 0);
}

// The outline lies wholly outside the glyph's pixels, so switching it off only repaints it in the
// background's colour and the glyph stays. An 8 x 16 glyph at (100, 50) gets the corners (96, 48)
// and (111, 67).
void Editor::drawCellBox(size_t glyph, bool on) {
    if (!shown(glyph)) return;
    const int x = tableX(glyph), y = tableY(glyph);
    // On a run's band the box is the band's when off; in one colour it is dark.
    const bool ranged = inRange(glyph);
    const int colour = on ? (ranged && colours_.monochrome ? 0 : colours_.box) : ranged ? colours_.rangeBg : 0;
    fillBox(x - 4, y - 2, x + font_.width + 3, y + font_.height + 1, colour, false);
}

void Editor::drawInfo() {
    fillBox(2, layout_.infoY, 637, layout_.infoY + 13, 0);
    char code[40];
    const long c = font_.code(current_);
    if (font_.unencoded(current_))
        std::snprintf(code, sizeof code, "GLYPH %zu   no code", current_);
    else
        std::snprintf(code, sizeof code, c < 1000 ? "CHAR %03ld" : "CHAR %ld", c);
    std::string text = code;
    // The font's own table comes first, even when it has no value for this glyph; the charset is
    // asked only where there is no table entry to read.
    if (font_.hasUnicodeTable && current_ < font_.unicode.size()) {
        const std::string values = UnicodeText(font_.unicode[current_]);
        text += values.empty() ? "   no Unicode value" : "   " + values;
    } else if (const char32_t u = fonts::UnicodeOfCode(font_.charset, int32_t(c)); u && !font_.unencoded(current_)) {
        text += "   " + UnicodeText({{u}, {}});
    }
    printAt(Clip(text, 78), 16, layout_.infoY, colours_.message, 0);
}

void Editor::drawGridFrame() {
    const HitBox frame = GridFrameBox(layout_, font_.width, font_.height);
    fillBox(frame.x1, frame.y1, frame.x2, frame.y2, colours_.frame, false);
    drawBaseline();
    gridShown_ = true;
}

// Cells are drawn without the cursor, so a caller that is editing has to mark the cursor's cell
// again afterwards.
void Editor::drawGrid() {
    if (!gridShown_) drawGridFrame();
    for (int r = 0; r < rows_.height; ++r)
        for (int c = 0; c < rows_.width; ++c) drawGridCell(r, c, false);
}

void Editor::drawGridCell(int r, int c, bool marked) {
    const bool on = glyph_editing::PixelOn(rows_, r, c);
    const int cw = layout_.cellWidth, ch = layout_.cellHeight;
    const int x = layout_.gridX + c * cw, y = layout_.gridY + r * ch;
    if (layout_.cellsAsText) {
        // The demo's look; the monochrome modes mark the cursor by its shape.
        uint8_t glyph = on ? kFullBlock : kSmallSquare;
        int colour = on ? colours_.cellOn : colours_.cellOff;
        if (marked && colours_.monochrome) glyph = on ? kDarkShade : kLightShade;
        if (marked && !colours_.monochrome) colour = colours_.cursor;
        printAt(std::string(1, char(glyph)), x, y, colour, 0);
        return;
    }
    // Cleared first, because neither the cursor's outline nor the small dot covers what the cell
    // showed before.
    fillBox(x, y, x + cw - 1, y + ch - 1, 0);
    if (marked) {
        fillBox(x, y, x + cw - 2, y + ch - 2, colours_.cursor, false);
        // The block inside the outline needs room: a cell 8 wide has the outline at 0 to 6 and the
        // block at 2 to 4, while one 4 wide would turn the corners round.
        if (on && cw > 4 && ch > 4) fillBox(x + 2, y + 2, x + cw - 4, y + ch - 4, colours_.cellOn);
    } else if (on) {
        // The last column and row of the cell stay black, which separates neighbouring pixels.
        fillBox(x, y, x + cw - 2, y + ch - 2, colours_.cellOn);
    } else {
        fillBox(x + cw / 2 - 1, y + ch / 2 - 1, x + cw / 2, y + ch / 2, colours_.cellOff);
    }
}

void Editor::clearMessageBox() {
    // The answers go with the text that offered them.
    answers_.clear();
    fillBox(layout_.boxX1, layout_.boxY, layout_.boxX2, layout_.boxY2, 0);
    fillBox(layout_.boxX1, layout_.boxY, layout_.boxX2, layout_.boxY2, colours_.frame, false);
}

void Editor::message(std::string_view line1, std::string_view line2, std::string_view line3) {
    clearMessageBox();
    const std::string_view lines[] = {line1, line2, line3};
    // An empty line keeps its place: the three stand 1, 15 and 29 pixels below the box's top.
    for (int i = 0; i < 3; ++i)
        if (!lines[i].empty())
            printAt(Clip(lines[i], kMessageChars), layout_.messageX, layout_.boxY + 1 + 14 * i, colours_.message, 0);
}

}  // namespace dorven::fonted
