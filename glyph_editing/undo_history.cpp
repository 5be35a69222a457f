/*
 * Keeps one list of changes split at applied_: undo moves the split down, redo moves it up, and
 * recording cuts off what lies above it before appending. The joinsPrevious flags tell undoStep
 * and redoStep where a step ends. Returned pointers point into the list itself, so use them before
 * the next record, recordStep or clear.
 */
#include "glyph_editing/undo_history.hpp"

#include <utility>

namespace dorven::glyph_editing {

void UndoHistory::record(GlyphChange change) {
    if (change.before == change.after) return;
    change.joinsPrevious = false;
    changes_.resize(applied_);
    changes_.push_back(std::move(change));
    ++applied_;
    dropPastTheLimit();
}

void UndoHistory::recordStep(std::vector<GlyphChange> changes) {
    bool first = true;
    for (GlyphChange& change : changes) {
        if (change.before == change.after) continue;
        // Cutting waits for the first real change, so a step of unchanged glyphs leaves the redo
        // part intact.
        if (first) changes_.resize(applied_);
        change.joinsPrevious = !first;
        first = false;
        changes_.push_back(std::move(change));
        ++applied_;
    }
    dropPastTheLimit();
}

// The oldest steps go whole: no step is left with its first changes gone.
void UndoHistory::dropPastTheLimit() {
    size_t drop = 0;
    // Once over the limit, the second test runs on to the start of the next step; a single step of
    // more than kLimit changes is therefore dropped entirely.
    while (changes_.size() - drop > kLimit || (drop > 0 && drop < changes_.size() && changes_[drop].joinsPrevious))
        ++drop;
    if (drop == 0) return;
    changes_.erase(changes_.begin(), changes_.begin() + long(drop));
    applied_ -= drop;
}

std::vector<const GlyphChange*> UndoHistory::undoStep() {
    std::vector<const GlyphChange*> step;
    while (canUndo()) {
        step.push_back(&changes_[--applied_]);
        if (!step.back()->joinsPrevious) break;
    }
    return step;
}

std::vector<const GlyphChange*> UndoHistory::redoStep() {
    std::vector<const GlyphChange*> step;
    if (!canRedo()) return step;
    step.push_back(&changes_[applied_++]);
    while (canRedo() && changes_[applied_].joinsPrevious) step.push_back(&changes_[applied_++]);
    return step;
}

const GlyphChange* UndoHistory::undo() {
    if (!canUndo()) return nullptr;
    return &changes_[--applied_];
}

const GlyphChange* UndoHistory::redo() {
    if (!canRedo()) return nullptr;
    return &changes_[applied_++];
}

void UndoHistory::clear() {
    changes_.clear();
    applied_ = 0;
}

}  // namespace dorven::glyph_editing
