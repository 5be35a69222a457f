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

std::vector<size_t> GlyphsOf(const std::vector<const GlyphChange*>& step) {
    std::vector<size_t> glyphs;
    for (const GlyphChange* c : step) glyphs.push_back(c->glyph);
    return glyphs;
}

// A change of a run of glyphs is taken back and made again whole, between
// single changes before and after it; a glyph the change left as it was is
// not part of the step.
TEST(UndoHistoryTest, AStepOfSeveralGlyphsIsUndoneAndRedoneWhole) {
    UndoHistory h;
    h.record(Change(1, 0, 1));
    h.recordStep({Change(4, 0, 1), Change(5, 3, 3), Change(6, 0, 2), Change(7, 1, 0)});
    h.record(Change(9, 0, 1));
    EXPECT_EQ(GlyphsOf(h.undoStep()), (std::vector<size_t>{9}));
    EXPECT_EQ(GlyphsOf(h.undoStep()), (std::vector<size_t>{7, 6, 4}));
    EXPECT_EQ(GlyphsOf(h.undoStep()), (std::vector<size_t>{1}));
    EXPECT_TRUE(h.undoStep().empty());
    EXPECT_EQ(GlyphsOf(h.redoStep()), (std::vector<size_t>{1}));
    const std::vector<const GlyphChange*> again = h.redoStep();
    ASSERT_EQ(GlyphsOf(again), (std::vector<size_t>{4, 6, 7}));
    EXPECT_EQ(again[1]->after, std::vector<uint8_t>{2});
    // A step after an undo drops what could be redone, and a step of no
    // change is none.
    h.undoStep();
    h.recordStep({Change(2, 0, 5), Change(3, 0, 5)});
    h.recordStep({Change(8, 1, 1)});
    EXPECT_FALSE(h.canRedo());
    EXPECT_EQ(GlyphsOf(h.undoStep()), (std::vector<size_t>{3, 2}));
    EXPECT_EQ(GlyphsOf(h.undoStep()), (std::vector<size_t>{1}));
}

// Past the limit the oldest step goes whole, never leaving the tail of one.
TEST(UndoHistoryTest, TheLimitDropsWholeSteps) {
    UndoHistory h;
    h.recordStep({Change(0, 0, 1), Change(1, 0, 1), Change(2, 0, 1)});
    for (size_t i = 3; i < UndoHistory::kLimit + 1; ++i) h.record(Change(i, 0, 1));
    size_t undone = 0;
    std::vector<size_t> last;
    for (auto step = h.undoStep(); !step.empty(); step = h.undoStep()) {
        ++undone;
        last = GlyphsOf(step);
    }
    EXPECT_EQ(undone, UndoHistory::kLimit - 2);
    EXPECT_EQ(last, (std::vector<size_t>{3}));
}

}  // namespace
}  // namespace dorven::glyph_editing
