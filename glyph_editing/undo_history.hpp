// Undo and redo for a font editor: every change is one glyph's bytes before
// and after; a step (what one undo takes back) is one change or several
// made together, as a whole-glyph change of a run of glyphs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dorven::glyph_editing {

// The glyph of a change to the whole font (its cell, its glyph count): its
// `before` and `after` name states of the font that the editor keeps
// itself, as no glyph's bytes can say them.
constexpr size_t kWholeFont = SIZE_MAX;

struct GlyphChange {
    size_t glyph = 0;
    std::vector<uint8_t> before, after;
    bool joinsPrevious = false;  // one step with the change before it (set by recordStep)
};

class UndoHistory {
public:
    // At most this many changes are kept; the oldest go first.
    static constexpr size_t kLimit = 100000;

    // A change made: what could be redone is dropped. A change whose bytes
    // stay the same is not one and is not recorded.
    void record(GlyphChange change);
    // The change to take back (apply its `before`), or nullptr when there is
    // none: one change, a step's too (the editors take back whole steps).
    const GlyphChange* undo();
    // The change to make again (apply its `after`), or nullptr.
    const GlyphChange* redo();

    // Changes made together, one step: those whose bytes stay the same are
    // dropped; none left, nothing is recorded.
    void recordStep(std::vector<GlyphChange> changes);
    // The changes of the step to take back, the last made first (apply
    // each one's `before`); empty when there is none.
    std::vector<const GlyphChange*> undoStep();
    // The changes of the step to make again, in the order made (apply each
    // one's `after`); empty when there is none.
    std::vector<const GlyphChange*> redoStep();

    bool canUndo() const { return applied_ > 0; }
    bool canRedo() const { return applied_ < changes_.size(); }

    // A new font: no history.
    void clear();

private:
    void dropPastTheLimit();

    std::vector<GlyphChange> changes_;
    size_t applied_ = 0;  // changes_[0..applied_) are in the font
};

}  // namespace dorven::glyph_editing
