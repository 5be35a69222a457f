// A run of glyphs in the table: Shift with the arrows, PgUp and PgDn, the
// wheel or a press stretches it from where the selection was to where it
// goes, in the table's order and across pages. It shows as a band behind the
// glyphs; a whole-glyph key (Alt+letters) changes every glyph of it, one step
// of the history. A move without Shift, Esc, or leaving the table ends it.
#include <algorithm>
#include <utility>

#include "programs/fonted/editor.hpp"

namespace dorven::fonted {

bool Editor::inRange(size_t glyph) const {
    if (anchor_ == kNoRange || glyph >= font_.glyphCount()) return false;
    const size_t a = slotOf(anchor_), c = slotOf(current_), s = slotOf(glyph);
    return s >= std::min(a, c) && s <= std::max(a, c);
}

void Editor::extendRange(bool shift) {
    if (!shift)
        anchor_ = kNoRange;
    else if (anchor_ == kNoRange)
        anchor_ = current_;
}

void Editor::clearRange() { anchor_ = kNoRange; }

HitBox Editor::tableCellBox(size_t glyph) const {
    const int x = tableX(glyph), y = tableY(glyph);
    return {x - 4, y - 2, x + font_.width + 3, y + font_.height + 1};
}

void Editor::showRange() {
    size_t low = kNoRange, high = kNoRange;
    if (anchor_ != kNoRange) {
        low = std::min(slotOf(anchor_), slotOf(current_));
        high = std::max(slotOf(anchor_), slotOf(current_));
    }
    const size_t wasLow = std::exchange(shownLow_, low), wasHigh = std::exchange(shownHigh_, high);
    if (low == wasLow && high == wasHigh) return;
    auto within = [](size_t s, size_t from, size_t to) { return from != kNoRange && s >= from && s <= to; };
    const size_t base = pageBase(), end = base + size_t(pageGlyphs());
    // The cells that left the run first; then the whole run again, as a
    // wide glyph's box reaches into its neighbour's and a cleared one cuts it.
    for (size_t s = base; s < end; ++s) {
        if (!within(s, wasLow, wasHigh) || within(s, low, high) || !shown(glyphAt(s))) continue;
        const HitBox b = tableCellBox(glyphAt(s));
        fillBox(b.x1, b.y1, b.x2, b.y2, 0);
        drawTableGlyph(glyphAt(s));
    }
    for (size_t s = base; s < end; ++s)
        if (within(s, low, high)) drawTableGlyph(glyphAt(s));
    drawCellBox(current_, true);
}

void Editor::changeRange(const editor_keys::EditCommand& command) {
    std::vector<glyph_editing::GlyphChange> changes;
    std::vector<size_t> glyphs;
    for (size_t s = shownLow_; s <= shownHigh_ && s < font_.glyphCount(); ++s) {
        const size_t glyph = glyphAt(s);
        glyph_editing::CharacterRows rows = RowsOfGlyph(font_, glyph);
        editor_keys::ApplyEdit(rows, command, {});
        std::vector<uint8_t> after = GlyphBytesWithRows(font_, glyph, rows);
        const auto now = font_.glyph(glyph);
        std::vector<uint8_t> before(now.begin(), now.end());
        if (before == after) continue;
        std::copy(after.begin(), after.end(), now.begin());
        changes.push_back({glyph, std::move(before), std::move(after)});
        glyphs.push_back(glyph);
    }
    history_.recordStep(std::move(changes));
    showGlyphsChanged(glyphs);
}

void Editor::showGlyphsChanged(const std::vector<size_t>& glyphs) {
    if (glyphs.empty()) return;
    for (size_t glyph : glyphs) {
        drawTableGlyph(glyph);
        if (glyph != current_) continue;
        rows_ = RowsOfGlyph(font_, current_);
        if (gridShown_) drawGrid();
    }
    drawCellBox(current_, true);
    drawSample();
    drawTitle();
}

void Editor::undoStep(bool undo) {
    const std::vector<const glyph_editing::GlyphChange*> step = undo ? history_.undoStep() : history_.redoStep();
    if (step.empty()) return;
    // A change to the whole font (editor_font_menu.cpp); one that cannot be
    // taken back now stays where it was in the history.
    if (step.front()->glyph == glyph_editing::kWholeFont) {
        if (!restoreFontStep(*step.front(), undo)) undo ? history_.redoStep() : history_.undoStep();
        return;
    }
    std::vector<size_t> glyphs;
    for (const glyph_editing::GlyphChange* change : step) {
        const auto& bytes = undo ? change->before : change->after;
        std::copy(bytes.begin(), bytes.end(), font_.glyph(change->glyph).begin());
        glyphs.push_back(change->glyph);
    }
    // Outside the grid the selection follows a glyph's change taken back; a
    // run's stays where it is.
    if (!editing_ && step.size() == 1) {
        clearRange();
        moveSelection(step.front()->glyph);
        showRange();
    }
    showGlyphsChanged(glyphs);
}

}  // namespace dorven::fonted
