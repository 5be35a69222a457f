// The table and the grid: the arrow keys walk the page shown, typing a
// character jumps to the glyph the font's charset shows it with, glyphs
// without a code come after the others, Enter edits the glyph in the grid, where
// every key that changes a pixel writes the glyph into the font at once (so
// the table and the sample show it at its real size) and is one step of the
// undo history. Copy, paste, undo and redo work in both.
#include <algorithm>
#include <utility>

#include "codepage/cp437.hpp"
#include "fonts/charset.hpp"
#include "fonts/font_baseline.hpp"
#include "programs/editor_keys/editor_keys.hpp"
#include "programs/fonted/editor.hpp"

namespace dorven::fonted {

namespace {

int Wrap(int value, int size) { return ((value % size) + size) % size; }

std::vector<uint8_t> BytesOf(const fonts::Font& font, size_t glyph) {
    const auto g = font.glyph(glyph);
    return {g.begin(), g.end()};
}

}  // namespace

void Editor::orderGlyphs() {
    order_.clear();
    slots_.clear();
    const size_t n = font_.glyphCount();
    bool apart = false;
    for (size_t g = 0; g < n && !apart; ++g) apart = font_.unencoded(g);
    if (!apart) return;
    for (int pass = 0; pass < 2; ++pass)
        for (size_t g = 0; g < n; ++g)
            if (font_.unencoded(g) == (pass == 1)) order_.push_back(g);
    slots_.resize(n);
    for (size_t s = 0; s < n; ++s) slots_[order_[s]] = s;
}

int Editor::pageGlyphs() const { return int(std::min<size_t>(256, font_.glyphCount() - pageBase())); }

void Editor::relayout() {
    layout_ = LayoutFor(layout_.screenHeight, font_.width, font_.height, pageGlyphs());
    const int row = int(slotOf(current_) % 256 / size_t(layout_.columns));
    firstRow_ = std::clamp(firstRow_, std::max(0, row - layout_.visibleRows + 1), row);
}

void Editor::selectCharacter() {
    m_.host.setScreenName("table");
    editing_ = false;
    rows_ = RowsOfGlyph(font_, current_);
    drawGrid();
    drawInfo();
    drawCellBox(current_, true);
    auto instructions = [&] {
        message("Arrows Select, ENTER Edits, Type a Character to Jump, Esc Menu",
                "Ctrl+C Copy   Ctrl+V Paste   Ctrl+Z Undo   Ctrl+Y Redo",
                font_.glyphCount() > 256 ? "PgUp PgDn Turn the Pages of 256 Glyphs" : "");
    };
    instructions();
    for (;;) {
        const int k = getKey();
        if (k == platform::kKeyEscape) break;
        if (k == platform::kKeyEnter) {
            editCharacter();
            m_.host.setScreenName("table");
            instructions();
            continue;
        }
        if (commonKey(k)) continue;
        if (k == platform::kKeyPageUp || k == platform::kKeyPageDown) {
            pageStep(k == platform::kKeyPageUp ? -1 : 1);
            continue;
        }
        const editor_keys::SelectionCommand c = editor_keys::SelectionCommandForKey(k);
        if (c.rowStep != 0 || c.columnStep != 0) {
            const size_t base = pageBase();
            const int slot = int(slotOf(current_) - base) + layout_.columns * c.rowStep + c.columnStep;
            moveSelection(glyphAt(base + size_t(Wrap(slot, pageGlyphs()))));
            continue;
        }
        jumpToCharacter(k);
    }
    drawCellBox(current_, false);
    // The code line and the grid, down to the sample line.
    fillBox(2, layout_.infoY, layout_.tableX - 6, layout_.sampleY - 2, 0);
    fillBox(2, layout_.infoY, 637, layout_.infoY + 13, 0);
    gridShown_ = false;
    clearMessageBox();
}

void Editor::moveSelection(size_t glyph) {
    if (glyph >= font_.glyphCount() || glyph == current_) return;
    drawCellBox(current_, false);
    const bool newPage = slotOf(glyph) / 256 != slotOf(current_) / 256;
    const int oldFirst = firstRow_;
    current_ = glyph;
    relayout();
    if (newPage || firstRow_ != oldFirst) {
        drawTable();
        if (newPage) drawTitle();
    } else {
        drawCellBox(current_, true);
    }
    rows_ = RowsOfGlyph(font_, current_);
    drawGrid();
    drawInfo();
}

void Editor::pageStep(int step) {
    const size_t pages = (font_.glyphCount() + 255) / 256;
    if (pages < 2) return;
    const size_t page = size_t(Wrap(int(slotOf(current_) / 256) + step, int(pages)));
    moveSelection(glyphAt(std::min(page * 256 + slotOf(current_) % 256, font_.glyphCount() - 1)));
}

// A typed character (a code page 437 code, as the keyboard gives it) selects
// the glyph that shows it: by the Unicode table, or by its code in the font's
// charset. A font of neither (raw, PSF without a table) is taken to be in
// the code page's order, as the ROM fonts are.
bool Editor::jumpToCharacter(int k) {
    if (k < 32 || k > 255) return false;
    long glyph = -1;
    if (!font_.hasUnicodeTable && font_.codes.empty()) {
        glyph = long(k);
    } else {
        for (char32_t u : codepage::Cp437Unicode(uint8_t(k)))
            if ((glyph = fonts::GlyphForCharacter(font_, u)) >= 0) break;
    }
    if (glyph < 0 || size_t(glyph) >= font_.glyphCount()) return false;
    moveSelection(size_t(glyph));
    return true;
}

bool Editor::commonKey(int k) {
    if (k == platform::CtrlKey('c')) {
        clipboard_ = editing_ ? rows_ : RowsOfGlyph(font_, current_);
        clipboardBaseline_ = fonts::BaselineRow(font_);
        haveClipboard_ = true;
        return true;
    }
    if (k == platform::CtrlKey('v')) {
        if (haveClipboard_) {
            const glyph_editing::CharacterRows pasted =
                PastedRows(clipboard_, clipboardBaseline_, font_.width, font_.height, fonts::BaselineRow(font_));
            changeGlyph(current_, GlyphBytesWithRows(font_, current_, pasted));
        }
        return true;
    }
    if (k == platform::CtrlKey('z') || k == platform::CtrlKey('y')) {
        const bool undo = k == platform::CtrlKey('z');
        const glyph_editing::GlyphChange* change = undo ? history_.undo() : history_.redo();
        if (change && change->glyph == glyph_editing::kWholeFont) {
            if (!restoreFontStep(*change, undo)) undo ? history_.redo() : history_.undo();
        } else if (change) {
            const auto& bytes = k == platform::CtrlKey('z') ? change->before : change->after;
            std::copy(bytes.begin(), bytes.end(), font_.glyph(change->glyph).begin());
            // Outside the grid the selection follows the change taken back.
            if (!editing_) moveSelection(change->glyph);
            showGlyphChanged(change->glyph);
        }
        return true;
    }
    return false;
}

void Editor::changeGlyph(size_t glyph, std::vector<uint8_t> bytes) {
    glyph_editing::GlyphChange change{glyph, BytesOf(font_, glyph), std::move(bytes)};
    if (change.before == change.after) return;
    std::copy(change.after.begin(), change.after.end(), font_.glyph(glyph).begin());
    history_.record(std::move(change));
    showGlyphChanged(glyph);
}

void Editor::showGlyphChanged(size_t glyph) {
    if (glyph == current_) {
        rows_ = RowsOfGlyph(font_, current_);
        if (gridShown_) drawGrid();
    }
    drawTableGlyph(glyph);
    drawCellBox(current_, true);
    drawSample();
    drawTitle();
}

void Editor::editCharacter() {
    using Kind = editor_keys::EditCommand::Kind;
    m_.host.setScreenName("grid");
    editing_ = true;
    drawTableGlyph(current_);
    drawCellBox(current_, true);
    message("Insert = Block On   Delete = Block Off    Space = Swap Block",
            "Alt+[RLUDCSFIM] Rolls, Changes   ENTER Keeps   Esc Restores",
            "Ctrl+C Copy   Ctrl+V Paste   Ctrl+Z Undo   Ctrl+Y Redo");
    const std::vector<uint8_t> saved = BytesOf(font_, current_);
    cursor_ = {};
    drawGridCell(cursor_.row, cursor_.column, true);
    Kind end = Kind::None;
    while (end == Kind::None) {
        const int k = getKey();
        if (!commonKey(k)) {
            const editor_keys::EditCommand c = editor_keys::EditCommandForKey(k, cursor_, font_.height, font_.width);
            if (c.kind == Kind::Move) {
                drawGridCell(cursor_.row, cursor_.column, false);
                cursor_ = glyph_editing::MoveCursor(cursor_, c.rowStep, c.columnStep, font_.height, font_.width);
            } else if (c.kind == Kind::Block || c.kind == Kind::Roll || c.kind == Kind::Transform) {
                glyph_editing::CharacterRows changed = rows_;
                editor_keys::ApplyEdit(changed, c, cursor_);
                changeGlyph(current_, GlyphBytesWithRows(font_, current_, changed));
            } else if (c.kind == Kind::Keep || c.kind == Kind::Discard) {
                end = c.kind;
            }
        }
        drawGridCell(cursor_.row, cursor_.column, true);
    }
    editing_ = false;
    drawGridCell(cursor_.row, cursor_.column, false);
    if (end == Kind::Discard) changeGlyph(current_, saved);
    drawTableGlyph(current_);
    drawCellBox(current_, true);
    clearMessageBox();
}

}  // namespace dorven::fonted
