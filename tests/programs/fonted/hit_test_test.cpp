// Where a press lands: the menu bar's items, the table's glyphs, the grid's
// cells and the message box's answers, at their edges, in the gaps between
// them and past the last of them.
#include <gtest/gtest.h>

#include "platform/key_codes.hpp"
#include "programs/fonted/editor_layout.hpp"
#include "programs/fonted/message_text.hpp"

namespace dorven::fonted {
namespace {

const char kBar[] = "[ One ]  [  Two  ]";

TEST(HitTest, MenuItemsFromTheirOpeningToTheirClosingBracket) {
    // At x = 10: "[ One ]" covers 10..65, "[  Two  ]" 82..153.
    struct Case {
        int x, y, item;
    };
    const Case cases[] = {{10, 5, 1},  {65, 5, 1}, {66, 5, 0}, {81, 5, 0},  {82, 5, 2}, {153, 5, 2},
                          {154, 5, 0}, {9, 5, 0},  {30, 4, 0}, {30, 18, 1}, {30, 19, 0}};
    for (const Case& c : cases) EXPECT_EQ(MenuItemAt(kBar, 10, 5, c.x, c.y), c.item) << c.x << "," << c.y;
    const HitBox two = MenuItemBox(kBar, 10, 5, "Two");
    EXPECT_EQ(MenuItemAt(kBar, 10, 5, two.x1, two.y1), 2);
    EXPECT_EQ(MenuItemAt(kBar, 10, 5, two.x2, two.y2), 2);
    EXPECT_EQ(MenuItemAt(kBar, 10, 5, two.x2 + 1, two.y1), 0);
    EXPECT_FALSE(MenuItemBox(kBar, 10, 5, "Tw").contains(two.x1, two.y1));
}

TEST(HitTest, TableGlyphsByTheirBoxesRowsScrolledAndThePageEnd) {
    const EditorLayout l = LayoutFor(480, 8, 16, 256);
    ASSERT_EQ(l.columns, 32);
    // Glyph k of the first row shown is at tableX + pitchX * k, tableY; its
    // box 4 pixels to the left and 2 above, 3 and 1 past it.
    const int x = l.tableX + l.pitchX * 5, y = l.tableY + l.pitchY * 2;
    EXPECT_EQ(TableSlotAt(l, 8, 16, 0, 256, x, y), 69);
    EXPECT_EQ(TableSlotAt(l, 8, 16, 0, 256, x - 4, y - 2), 69);
    EXPECT_EQ(TableSlotAt(l, 8, 16, 0, 256, x + 11, y + 17), 69);
    EXPECT_EQ(TableSlotAt(l, 8, 16, 0, 256, x - 5, y), 68);
    EXPECT_EQ(TableSlotAt(l, 8, 16, 0, 256, x, y + 18), -1);  // the gap between rows
    EXPECT_EQ(TableSlotAt(l, 8, 16, 3, 256, x, y), 165);      // three rows scrolled away
    EXPECT_EQ(TableSlotAt(l, 8, 16, 0, 69, x, y), -1);        // past the page's last glyph
    EXPECT_EQ(TableSlotAt(l, 8, 16, 0, 256, l.tableX - 5, y), -1);
    EXPECT_EQ(TableSlotAt(l, 8, 16, 0, 256, l.tableX + l.pitchX * 32 - 4, y), -1);
    EXPECT_EQ(TableSlotAt(l, 8, 16, 0, 256, x, l.tableY + l.pitchY * l.visibleRows - 2), -1);
    // A narrow glyph's box is narrower than its pitch: the rest is no glyph's.
    const EditorLayout n = LayoutFor(480, 4, 6, 256);
    EXPECT_EQ(TableSlotAt(n, 4, 6, 0, 256, n.tableX + 7, n.tableY), 0);
    EXPECT_EQ(TableSlotAt(n, 4, 6, 0, 256, n.tableX + 8, n.tableY), -1);
}

TEST(HitTest, GridCellsCountOnPastTheEdges) {
    const EditorLayout l = LayoutFor(480, 8, 16, 256);
    int row = 0, column = 0;
    EXPECT_TRUE(GridCellAt(l, 8, 16, l.gridX, l.gridY, row, column));
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 0);
    EXPECT_TRUE(GridCellAt(l, 8, 16, l.gridX + 8 * l.cellWidth - 1, l.gridY + 16 * l.cellHeight - 1, row, column));
    EXPECT_EQ(row, 15);
    EXPECT_EQ(column, 7);
    // One pixel before the grid is the cell before it, not cell 0.
    EXPECT_FALSE(GridCellAt(l, 8, 16, l.gridX - 1, l.gridY - 1, row, column));
    EXPECT_EQ(row, -1);
    EXPECT_EQ(column, -1);
    EXPECT_FALSE(GridCellAt(l, 8, 16, l.gridX + 8 * l.cellWidth, l.gridY, row, column));
    EXPECT_EQ(column, 8);
}

TEST(HitTest, AnswersAreThePartsThatNameAKeyAsked) {
    using platform::kKeyEnter;
    using platform::kKeyEscape;
    using platform::kKeySpace;
    struct Case {
        const char* line;
        std::vector<int> keys;
        std::vector<AnswerSpan> want;
    };
    const Case cases[] = {
        {"Y = Save Them    N = Drop Them    Esc = Back",
         {'y', 'n', kKeyEscape},
         {{0, 13, 'y'}, {17, 13, 'n'}, {34, 10, kKeyEscape}}},
        {"Y = Replace It    N = Back", {'y', 'n'}, {{0, 14, 'y'}, {18, 8, 'n'}}},
        // A key not asked for is no answer.
        {"Y = Save Them    N = Drop Them    Esc = Back", {'n'}, {{17, 13, 'n'}}},
        {"1 = 8 x 8    2 = 8 x 14", {'1', '2'}, {{0, 9, '1'}, {13, 10, '2'}}},
        {"Nothing changed.  Press SPACE BAR To Continue.", {kKeySpace}, {{18, 28, kKeySpace}}},
        {"Nothing was written.   A = Save As    SPACE BAR = Back",
         {'a', kKeySpace},
         {{23, 11, 'a'}, {38, 16, kKeySpace}}},
        {"ENTER = Done    Esc = Back", {kKeyEnter, kKeyEscape}, {{0, 12, kKeyEnter}, {16, 10, kKeyEscape}}},
        // Text with single blanks and " = " inside is one part, not a key's.
        {"The ending: .psf .psfu .bdf    Esc = Back", {kKeyEscape}, {{31, 10, kKeyEscape}}},
        {"Arrows Select, ENTER Edits", {kKeyEnter}, {}},
        {"", {'y'}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<AnswerSpan> got = AnswersOfLine(c.line, c.keys);
        ASSERT_EQ(got.size(), c.want.size()) << c.line;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].first, c.want[i].first) << c.line << " #" << i;
            EXPECT_EQ(got[i].chars, c.want[i].chars) << c.line << " #" << i;
            EXPECT_EQ(got[i].key, c.want[i].key) << c.line << " #" << i;
        }
    }
    // Cut where the box's line ends.
    const std::vector<AnswerSpan> cut = AnswersOfLine("Y = Save Them    N = Drop Them", {'y', 'n'}, 24);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[1].chars, 7u);
}

}  // namespace
}  // namespace dorven::fonted
