#include "glyph_editing/undo_history.hpp"

#include <utility>

namespace dorven::glyph_editing {

void UndoHistory::record(GlyphChange change) {
    if (change.before == change.after) return;
    changes_.resize(applied_);
    changes_.push_back(std::move(change));
    ++applied_;
    if (changes_.size() > kLimit) {
        changes_.erase(changes_.begin());
        --applied_;
    }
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
