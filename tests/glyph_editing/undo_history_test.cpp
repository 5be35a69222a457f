#include "glyph_editing/undo_history.hpp"

#include <gtest/gtest.h>

namespace dorven::glyph_editing {
namespace {

GlyphChange Change(size_t glyph, uint8_t before, uint8_t after) { return {glyph, {before}, {after}}; }

TEST(UndoHistoryTest, UndoAndRedoWalkTheChangesInOrder) {
    UndoHistory h;
    EXPECT_EQ(h.undo(), nullptr);
    h.record(Change(1, 0, 1));
    h.record(Change(2, 0, 2));
    h.record(Change(3, 5, 5));  // no change: not recorded
    const GlyphChange* u = h.undo();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->glyph, 2u);
    EXPECT_EQ(h.undo()->glyph, 1u);
    EXPECT_EQ(h.undo(), nullptr);
    EXPECT_EQ(h.redo()->after, std::vector<uint8_t>{1});
    EXPECT_TRUE(h.canRedo());
    // A new change drops what could be redone.
    h.record(Change(7, 0, 9));
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(h.undo()->glyph, 7u);
    EXPECT_EQ(h.undo()->glyph, 1u);
    h.clear();
    EXPECT_FALSE(h.canUndo());
    EXPECT_FALSE(h.canRedo());
}

TEST(UndoHistoryTest, TheOldestChangesGoPastTheLimit) {
    UndoHistory h;
    for (size_t i = 0; i < UndoHistory::kLimit + 5; ++i) h.record(Change(i, 0, 1));
    size_t undone = 0, last = 0;
    while (const GlyphChange* c = h.undo()) {
        ++undone;
        last = c->glyph;
    }
    EXPECT_EQ(undone, UndoHistory::kLimit);
    EXPECT_EQ(last, 5u);
}

}  // namespace
}  // namespace dorven::glyph_editing
