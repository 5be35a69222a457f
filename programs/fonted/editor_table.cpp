// The table and the grid: the arrow keys walk the table across its pages, typing a
// character jumps to the glyph the font's charset shows it with, glyphs
// without a code come after the others, Enter edits the glyph in the grid, where
// every key that changes a pixel writes the glyph into the font at once (so
// the table and the sample show it at its real size) and is one step of the
// undo history. Copy, paste, undo and redo work in both. The pointer's part
// is in editor_pointer.cpp, runs of glyphs in editor_range.cpp.
#include <algorithm>
#include <string>
#include <utility>

#include "fonts/font_baseline.hpp"
#include "programs/editor_keys/editor_keys.hpp"
#include "programs/fonted/editor.hpp"
#include "programs/fonted/typed_character.hpp"

namespace dorven::fonted {

namespace {

// In C++ the remainder of a negative number is negative, so size is added and the remainder taken
// again: -1 in 256 gives 255. size must be above 0.
long Wrap(long value, long size) { return ((value % size) + size) % size; }

// Returns a copy, which keeps its value when the font's bytes are written afterwards.
std::vector<uint8_t> BytesOf(const fonts::Font& font, size_t glyph) {
    const auto g = font.glyph(glyph);
    return {g.begin(), g.end()};
}

}  // namespace

// Builds the table's order and its inverse; both stay empty when every glyph has a code. With four
// glyphs of which glyph 1 has none, order_ is 0, 2, 3, 1 and slots_ is 0, 3, 1, 2.
void Editor::orderGlyphs() {
    order_.clear();
    slots_.clear();
    const size_t n = font_.glyphCount();
    bool apart = false;
    for (size_t g = 0; g < n && !apart; ++g) apart = font_.unencoded(g);
    if (!apart) return;
    // Two passes, glyphs with a code and then those without, keep the font's order inside each
    // group.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t g = 0; g < n; ++g)
            if (font_.unencoded(g) == (pass == 1)) order_.push_back(g);
    slots_.resize(n);
    for (size_t s = 0; s < n; ++s) slots_[order_[s]] = s;
}

// The last page can be short: of 300 glyphs the second page has 44.
int Editor::pageGlyphs() const { return int(std::min<size_t>(256, font_.glyphCount() - pageBase())); }

// Has to follow each change of current_, as the page's glyph count and the selected row both shape
// what is visible.
void Editor::relayout() {
    layout_ = LayoutFor(layout_.screenHeight, font_.width, font_.height, pageGlyphs());
    const int row = int(slotOf(current_) % 256 / size_t(layout_.columns));
    // Scrolls no further than needed to show the row. With 8 rows visible, row 10 allows a first
    // row from 3 to 10, so 0 becomes 3 and 5 stays.
    firstRow_ = std::clamp(firstRow_, std::max(0, row - layout_.visibleRows + 1), row);
}

// Runs the table until Esc is pressed with no run selected or the pointer leaves it. Each turn
// handles one key and continues, so the order of the tests decides which meaning of a key wins.
void Editor::selectCharacter() {
    m_.host.setScreenName("table");
    editing_ = false;
    rows_ = RowsOfGlyph(font_, current_);
    drawGrid();
    drawInfo();
    drawCellBox(current_, true);
    auto instructions = [&] {
        message("Arrows Select, ENTER Edits, Type a Character to Jump, Esc Menu",
                std::string("Ctrl+C Copy  Ctrl+V Paste  Ctrl+Z Undo  Ctrl+Y Redo") +
                    (font_.glyphCount() > 256 ? "  PgUp PgDn" : ""),
                "Shift+Arrows Run, Alt+[RLUDCSFIMB] on It   Tab Sample Line");
    };
    instructions();
    for (;;) {
        const int k = getKey();
        // The pointer is looked at only when getKey brings no key.
        const TableTurn turn = k == platform::kKeyNone ? tablePointer() : TableTurn::Stay;
        if (turn == TableTurn::Leave) break;
        if (k == platform::kKeyEscape) {
            // Esc ends a run first.
            if (anchor_ == kNoRange) break;
            clearRange();
            showRange();
            continue;
        }
        if (k == platform::kKeyEnter || turn == TableTurn::Edit) {
            clearRange();
            showRange();
            editCharacter();
            // editCharacter leaves its own screen name and an empty message box behind, so both
            // are set again here.
            m_.host.setScreenName("table");
            instructions();
            continue;
        }
        if (k == platform::kKeyTab || turn == TableTurn::Sample) {
            clearRange();
            showRange();
            sampleLine(turn == TableTurn::Sample);
            m_.host.setScreenName("table");
            instructions();
            continue;
        }
        // Comes before the test for printable characters below, which would drop the control keys.
        if (commonKey(k)) continue;
        if (k == platform::kKeyPageUp || k == platform::kKeyPageDown) {
            // Called while current_ still names the glyph the step starts from.
            extendRange(shift_);
            pageStep(k == platform::kKeyPageUp ? -1 : 1);
            showRange();
            continue;
        }
        // These keys act here only on a run; without one they fall through to the tests below.
        if (const editor_keys::EditCommand whole = editor_keys::WholeGlyphCommandForKey(k);
            whole.kind != editor_keys::EditCommand::Kind::None && anchor_ != kNoRange) {
            changeRange(whole);
            continue;
        }
        // The arrows go on across the pages, in the table's order; past the
        // font's last glyph comes its first, before the first its last.
        const editor_keys::SelectionCommand c = editor_keys::SelectionCommandForKey(k);
        if (c.rowStep != 0 || c.columnStep != 0) {
            extendRange(shift_);
            // Counts in slots: with 32 columns, Down from slot 250 gives 282, on the next page of
            // a larger font, while a font of 256 glyphs wraps it to 26.
            const long slot = long(slotOf(current_)) + layout_.columns * c.rowStep + c.columnStep;
            moveSelection(glyphAt(size_t(Wrap(slot, long(font_.glyphCount())))));
            showRange();
            continue;
        }
        if (k < 32 || k > 255) continue;
        clearRange();
        jumpToCharacter(k);
        showRange();
    }
    // The run ends before the box is erased, because drawCellBox would otherwise erase it in the
    // band's colour.
    clearRange();
    showRange();
    drawCellBox(current_, false);
    // The code line and the grid, down to the sample line.
    fillBox(2, layout_.infoY, layout_.tableX - 6, layout_.sampleY - 2, 0);
    fillBox(2, layout_.infoY, 637, layout_.infoY + 13, 0);
    // The fill above has removed the grid's frame, so the next drawGrid must draw it again.
    gridShown_ = false;
    clearMessageBox();
}

void Editor::moveSelection(size_t glyph) {
    if (glyph >= font_.glyphCount() || glyph == current_) return;
    // The old box is erased before current_ and firstRow_ change, since its position is worked out
    // from them.
    drawCellBox(current_, false);
    const bool newPage = slotOf(glyph) / 256 != slotOf(current_) / 256;
    const int oldFirst = firstRow_;
    current_ = glyph;
    relayout();
    // drawTable draws the new box itself, so only the other branch has to.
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
    const size_t page = size_t(Wrap(long(slotOf(current_) / 256) + step, long(pages)));
    // Keeps the place on the page where the new page has one: in a font of 300 glyphs, slot 200
    // would go to 456 and ends at 299.
    moveSelection(glyphAt(std::min(page * 256 + slotOf(current_) % 256, font_.glyphCount() - 1)));
}

// A typed character selects the glyph that shows it.
bool Editor::jumpToCharacter(int k) {
    const long glyph = GlyphOfTypedKey(font_, k);
    // No glyph shows the character; the selection stays where it was.
    if (glyph < 0) return false;
    moveSelection(size_t(glyph));
    return true;
}

// Returns true when the key was one of these, even if there was nothing to paste, so that the
// caller gives it no second meaning.
bool Editor::commonKey(int k) {
    if (k == platform::CtrlKey('c')) {
        clipboard_ = editing_ ? rows_ : RowsOfGlyph(font_, current_);
        // Kept with the rows because another font may be open by the time of the paste.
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
        undoStep(k == platform::CtrlKey('z'));
        return true;
    }
    return false;
}

// Typed edits, pastes and the restore on Esc come through here. Bytes equal to the old ones leave
// no step in the history. The new bytes must be as many as the glyph has, since the copy checks no
// length.
void Editor::changeGlyph(size_t glyph, std::vector<uint8_t> bytes) {
    glyph_editing::GlyphChange change{glyph, BytesOf(font_, glyph), std::move(bytes)};
    if (change.before == change.after) return;
    // Copied into the font before the change is moved into the history, which empties it.
    std::copy(change.after.begin(), change.after.end(), font_.glyph(glyph).begin());
    history_.record(std::move(change));
    showGlyphChanged(glyph);
}

void Editor::showGlyphChanged(size_t glyph) {
    if (glyph == current_) {
        // rows_ is a copy of the selected glyph and is read again whenever the font's bytes
        // change.
        rows_ = RowsOfGlyph(font_, current_);
        if (gridShown_) drawGrid();
    }
    drawTableGlyph(glyph);
    // Repainting a glyph's band can cover the box, so it is drawn again.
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
            "Alt+[RLUDCSFIMB] Rolls, Changes   ENTER Keeps   Esc Restores",
            "Ctrl+C Copy   Ctrl+V Paste   Ctrl+Z Undo   Ctrl+Y Redo");
    // What Esc puts back, whatever was changed, pasted or undone in between.
    const std::vector<uint8_t> saved = BytesOf(font_, current_);
    cursor_ = {};
    drawGridCell(cursor_.row, cursor_.column, true);
    Kind end = Kind::None;
    while (end == Kind::None) {
        const int k = getKey();
        if (k == platform::kKeyNone) {
            if (gridPointer()) end = Kind::Keep;
        } else if (endStroke(); !commonKey(k)) {
            editor_keys::EditCommand c = editor_keys::EditCommandForKey(k, cursor_, font_.height, font_.width);
            if (c.kind == Kind::None) c = editor_keys::WholeGlyphCommandForKey(k);  // Alt+B
            if (c.kind == Kind::Move) {
                // The old cell loses its mark before the cursor moves; the end of the loop marks
                // the new one.
                drawGridCell(cursor_.row, cursor_.column, false);
                cursor_ = glyph_editing::MoveCursor(cursor_, c.rowStep, c.columnStep, font_.height, font_.width);
            } else if (c.kind == Kind::Block || c.kind == Kind::Roll || c.kind == Kind::Transform) {
                // The edit is made on a copy, and rows_ follows when changeGlyph reads the font
                // again.
                glyph_editing::CharacterRows changed = rows_;
                editor_keys::ApplyEdit(changed, c, cursor_);
                changeGlyph(current_, GlyphBytesWithRows(font_, current_, changed));
            } else if (c.kind == Kind::Keep || c.kind == Kind::Discard) {
                end = c.kind;
            }
        }
        // Marked again on every turn, because a changed glyph redraws the whole grid without the
        // cursor.
        drawGridCell(cursor_.row, cursor_.column, true);
    }
    // A key ends the stroke inside the loop; leaving by the pointer does not pass that call.
    endStroke();
    editing_ = false;
    drawGridCell(cursor_.row, cursor_.column, false);
    // The restore is itself a recorded change, so Ctrl+Z can bring the discarded edit back.
    if (end == Kind::Discard) changeGlyph(current_, saved);
    drawTableGlyph(current_);
    drawCellBox(current_, true);
    clearMessageBox();
}

}  // namespace dorven::fonted
