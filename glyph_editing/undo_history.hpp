// Undo and redo for a font editor: every change is one glyph's bytes before
// and after.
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
};

class UndoHistory {
public:
    // At most this many changes are kept; the oldest go first.
    static constexpr size_t kLimit = 100000;

    // A change made: what could be redone is dropped. A change whose bytes
    // stay the same is not one and is not recorded.
    void record(GlyphChange change);
    // The change to take back (apply its `before`), or nullptr when there is
    // none.
    const GlyphChange* undo();
    // The change to make again (apply its `after`), or nullptr.
    const GlyphChange* redo();

    bool canUndo() const { return applied_ > 0; }
    bool canRedo() const { return applied_ < changes_.size(); }

    // A new font: no history.
    void clear();

private:
    std::vector<GlyphChange> changes_;
    size_t applied_ = 0;  // changes_[0..applied_) are in the font
};

}  // namespace dorven::glyph_editing
