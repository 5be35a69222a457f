// The pointer: what the driver counted since the last look becomes events
// in the order they happened (a press, the motion with the button held, a
// release, the wheel), which the menu, the table, the grid and the message
// box read as they read keys. A press one screen does not own ends it and
// goes to the screen that comes next: a press on the menu bar in the grid
// keeps the glyph, leaves the table and runs the item.
#include <algorithm>
#include <cstdlib>

#include "frontend/core/program_input.hpp"
#include "lib/dorven.hpp"
#include "programs/fonted/editor.hpp"
#include "programs/fonted/message_text.hpp"

namespace dorven::fonted {

namespace {

// A click faster than the polls counts its presses; more than a double click
// in one poll is no more than one.
constexpr int kMostPressesAPoll = 2;

}  // namespace

void Editor::takePointerNews() {
    using Kind = PointerEvent::Kind;
    using frontend::MouseButton;
    const frontend::MouseClicks presses = frontend::PointerPresses(m_), releases = frontend::PointerReleases(m_);
    // The other buttons do nothing here: their counts go.
    for (MouseButton b : {MouseButton::Right, MouseButton::Middle}) {
        frontend::PointerPresses(m_, b);
        frontend::PointerReleases(m_, b);
    }
    const frontend::MouseState now = frontend::ReadPointer(m_);
    const int wheel = frontend::PointerWheel(m_);
    const bool shift = frontend::ShiftHeld(m_);
    auto add = [&](Kind kind, int x, int y) {
        pointerQueue_.push_back({kind, x, y, 0, shift, false});
        pointerX_ = x;
        pointerY_ = y;
    };
    // Presses and releases take turns: a held button's next is a release.
    int p = std::min(presses.count, kMostPressesAPoll), r = std::min(releases.count, kMostPressesAPoll);
    bool held = buttonHeld_;
    while (p > 0 || r > 0) {
        if (held ? r == 0 : p > 0) {
            add(Kind::Press, presses.x, presses.y);
            --p;
            held = true;
        } else {
            add(Kind::Release, releases.x, releases.y);
            --r;
            held = false;
        }
    }
    buttonHeld_ = now.held(MouseButton::Left);
    if (buttonHeld_ && (now.x != pointerX_ || now.y != pointerY_)) add(Kind::Move, now.x, now.y);
    if (wheel != 0) pointerQueue_.push_back({Kind::Wheel, now.x, now.y, wheel, shift, false});
}

void Editor::handOver(bool selectOnly) {
    PointerEvent e = pointer_;
    e.handedOver = selectOnly;
    pointerQueue_.push_front(e);
}

int Editor::tableSlotAt(int x, int y) const {
    return TableSlotAt(layout_, font_.width, font_.height, firstRow_, pageGlyphs(), x, y);
}

bool Editor::onGrid(int x, int y) const {
    int row = 0, column = 0;
    return gridShown_ && GridCellAt(layout_, font_.width, font_.height, x, y, row, column);
}

void Editor::showAnswers(int line, std::string_view text, const std::vector<int>& keys) {
    for (const AnswerSpan& a : AnswersOfLine(text, keys)) {
        const HitBox box = MessageTextBox(layout_, line, int(a.first), int(a.chars));
        markBox(box);
        answers_.push_back({box, a.key});
    }
}

// The line's text stays the one string drawn: the mark changes its pixels
// only, so the screen's text reads as before.
void Editor::markBox(const HitBox& box) {
    for (int y = box.y1; y <= box.y2; ++y)
        lib::DLINE(m_, int16_t(box.x1), int16_t(y), int16_t(box.x2), int16_t(y), int16_t(colours_.mark), lib::kXor,
                   lib::kVideoSegment);
}

int Editor::getAnswer() {
    const int k = getKey();
    if (k != platform::kKeyNone || !pressed()) return k;
    for (const AnswerArea& a : answers_)
        if (a.box.contains(pointer_.x, pointer_.y)) return a.key;
    return platform::kKeyNone;
}

Editor::TableTurn Editor::tablePointer() {
    using Kind = PointerEvent::Kind;
    if (pointer_.kind == Kind::Wheel) {
        extendRange(pointer_.shift);
        if (layout_.visibleRows < layout_.pageRows) {
            // A page taller than the screen: a step is the rows shown, as the
            // arrows go, so the pointer reaches the rows below too.
            const long n = long(font_.glyphCount()), step = long(layout_.visibleRows) * layout_.columns;
            const long slot = long(slotOf(current_)) + step * std::clamp(pointer_.wheel, -1000, 1000);
            moveSelection(glyphAt(size_t(((slot % n) + n) % n)));
        } else {
            pageStep(pointer_.wheel);
        }
        showRange();
        return TableTurn::Stay;
    }
    if (!pressed()) return TableTurn::Stay;
    const int x = pointer_.x, y = pointer_.y;
    if (menuItemAt(x, y) != 0) {
        handOver(false);
        return TableTurn::Leave;
    }
    if (onGrid(x, y)) {
        handOver(false);  // the grid's first stroke
        return TableTurn::Edit;
    }
    if (OnSampleLine(layout_, x, y)) return TableTurn::Sample;
    const int slot = tableSlotAt(x, y);
    if (slot < 0) return TableTurn::Stay;
    const size_t glyph = glyphAt(pageBase() + size_t(slot));
    const bool hadRange = anchor_ != kNoRange;
    extendRange(pointer_.shift);
    // The selected glyph pressed again edits it (a double click selects,
    // then edits); a press that ends a run only ends it.
    if (glyph == current_ && !pointer_.shift && !hadRange && !pointer_.handedOver) return TableTurn::Edit;
    moveSelection(glyph);
    showRange();
    return TableTurn::Stay;
}

bool Editor::gridPointer() {
    using Kind = PointerEvent::Kind;
    int row = 0, column = 0;
    const bool inside = GridCellAt(layout_, font_.width, font_.height, pointer_.x, pointer_.y, row, column);
    switch (pointer_.kind) {
    case Kind::Press:
        endStroke();
        if (!inside) {
            // The glyph being edited pressed again (a double click's second
            // press, when the first began editing it) goes on editing it; a
            // press on the grid's frame, or just inside it, missed a cell.
            if (const int slot = tableSlotAt(pointer_.x, pointer_.y);
                slot >= 0 && glyphAt(pageBase() + size_t(slot)) == current_)
                break;
            if (GridFrameBox(layout_, font_.width, font_.height).contains(pointer_.x, pointer_.y)) break;
            // Out of the grid: done with this glyph, kept as Enter keeps it;
            // the press is the table's (or the menu bar's).
            handOver(true);
            return true;
        }
        strokeBefore_.assign(font_.glyph(current_).begin(), font_.glyph(current_).end());
        stroking_ = true;
        // The first cell's new value is the stroke's.
        strokeOn_ = !glyph_editing::PixelOn(rows_, row, column);
        strokeRow_ = row;
        strokeColumn_ = column;
        paintTo(row, column);
        break;
    case Kind::Move:
        if (stroking_) paintTo(row, column);
        break;
    case Kind::Release:
        if (stroking_) paintTo(row, column);
        endStroke();
        break;
    case Kind::Wheel: break;
    }
    return false;
}

// Every cell on the line from the stroke's last cell to (row, column), so a
// fast drag leaves no gap; cells past the grid's edge are not the glyph's.
void Editor::paintTo(int row, int column) {
    const int dr = std::abs(row - strokeRow_), dc = std::abs(column - strokeColumn_);
    const int sr = row < strokeRow_ ? -1 : 1, sc = column < strokeColumn_ ? -1 : 1;
    int r = strokeRow_, c = strokeColumn_, error = dc - dr;
    bool changed = false;
    for (;;) {
        if (r >= 0 && r < font_.height && c >= 0 && c < font_.width) {
            if (glyph_editing::PixelOn(rows_, r, c) != strokeOn_) {
                glyph_editing::ChangeBlock(
                    rows_, strokeOn_ ? glyph_editing::BlockChange::On : glyph_editing::BlockChange::Off, r, c);
                changed = true;
            }
            // The cursor follows, so the keys go on from where the pointer is.
            drawGridCell(cursor_.row, cursor_.column, false);
            cursor_ = {r, c};
            drawGridCell(r, c, false);
        }
        if (r == row && c == column) break;
        const int twice = 2 * error;
        if (twice >= -dr) error -= dr, c += sc;
        if (twice <= dc) error += dc, r += sr;
    }
    strokeRow_ = row;
    strokeColumn_ = column;
    if (!changed) return;
    const std::vector<uint8_t> bytes = GlyphBytesWithRows(font_, current_, rows_);
    std::copy(bytes.begin(), bytes.end(), font_.glyph(current_).begin());
    drawTableGlyph(current_);
}

// The stroke is one step of the history; the sample and the title show it.
void Editor::endStroke() {
    if (!stroking_) return;
    stroking_ = false;
    const auto now = font_.glyph(current_);
    history_.record({current_, std::move(strokeBefore_), {now.begin(), now.end()}});
    strokeBefore_.clear();
    showGlyphChanged(current_);
}

}  // namespace dorven::fonted
