// Glyphs other than 8 wide: the operations keep to the glyph's own columns,
// so no pixel leaves the width and nothing lands in the bits past it.
#include <gtest/gtest.h>

#include "glyph_editing/character_rows.hpp"
#include "glyph_editing/selection.hpp"

namespace dorven::glyph_editing {
namespace {

// Fills rows from the top in the order given; rows not listed keep their default, so an empty list
// gives a blank glyph. Nothing checks the list against the height or masks its values to the
// width, so callers must pass rows that fit.
CharacterRows Rows(int width, int height, std::initializer_list<uint16_t> rows) {
    CharacterRows c;
    c.width = width;
    c.height = height;
    size_t r = 0;
    for (uint16_t v : rows) c.row[r++] = v;
    return c;
}

TEST(WideRowsTest, EachOperationKeepsToTheWidth) {
    struct Case {
        int width;
        // Every result is for one step on a single row. For width 12, 0x0801 rolled left shifts to
        // 0x1002, loses bit 12 and gets it back as bit 0: 0x0003. Bold ORs the row with itself
        // shifted right: 0x0801 | 0x0400 = 0x0C01.
        uint16_t row, left, right, mirror, invert, bold;
    };
    // Bold: the rightmost pixel's neighbour is past the width and stays off.
    const Case cases[] = {
        {16, 0x8001, 0x0003, 0xC000, 0x8001, 0x7FFE, 0xC001}, {16, 0xC000, 0x8001, 0x6000, 0x0003, 0x3FFF, 0xE000},
        {12, 0x0801, 0x0003, 0x0C00, 0x0801, 0x07FE, 0x0C01},  // leftmost pixel is bit 11
        {12, 0x0800, 0x0001, 0x0400, 0x0001, 0x07FF, 0x0C00}, {5, 0x0011, 0x0003, 0x0018, 0x0011, 0x000E, 0x0019},
        {1, 0x0001, 0x0001, 0x0001, 0x0001, 0x0000, 0x0001},
    };
    for (const Case& k : cases) {
        const CharacterRows c = Rows(k.width, 1, {k.row});
        // The operations change their argument in place, so each starts from its own copy.
        CharacterRows l = c, r = c, m = c, i = c, b = c;
        RollCharacter(l, Roll::Left);
        RollCharacter(r, Roll::Right);
        TransformCharacter(m, Transform::Mirror);
        TransformCharacter(i, Transform::Invert);
        TransformCharacter(b, Transform::Bold);
        EXPECT_EQ(b.row[0], k.bold) << k.width;
        EXPECT_EQ(l.row[0], k.left) << k.width;
        EXPECT_EQ(r.row[0], k.right) << k.width;
        EXPECT_EQ(m.row[0], k.mirror) << k.width;
        EXPECT_EQ(i.row[0], k.invert) << k.width;
        CharacterRows s = c;
        TransformCharacter(s, Transform::Set);
        EXPECT_EQ(s.row[0], RowMask(k.width)) << k.width;
    }
}

TEST(WideRowsTest, ARollAcrossTheWidthComesBack) {
    for (int width : {1, 3, 9, 12, 16}) {
        // The mask keeps the pattern inside the width, since a bit past it could not survive the
        // rolls: at width 3 the rows are 2, 1 and 3.
        CharacterRows c = Rows(width, 3, {uint16_t(0x5A5A & RowMask(width)), 1, uint16_t(RowMask(width) >> 1)});
        const CharacterRows before = c;
        // As many steps as columns bring each pixel home; one dropped at the edge would stay
        // missing.
        for (int i = 0; i < width; ++i) RollCharacter(c, Roll::Left);
        EXPECT_EQ(c, before) << width;
        for (int i = 0; i < width; ++i) RollCharacter(c, Roll::Right);
        EXPECT_EQ(c, before) << width;
    }
}

TEST(WideRowsTest, PixelsAndTheCursorCoverEveryColumnOfTheWidth) {
    CharacterRows c = Rows(16, 32, {});
    ChangeBlock(c, BlockChange::On, 31, 15);
    ChangeBlock(c, BlockChange::On, 0, 0);
    // Columns count from the left, so 15 is bit 0 here and 16 is the first outside.
    ChangeBlock(c, BlockChange::On, 0, 16);  // past the width: nothing
    EXPECT_EQ(c.row[31], 0x0001);
    EXPECT_EQ(c.row[0], 0x8000);
    EXPECT_TRUE(PixelOn(c, 31, 15));
    EXPECT_FALSE(PixelOn(c, 0, 16));
    EXPECT_EQ(MoveCursor({0, 15}, 0, 1, 32, 16), (GridCursor{0, 0}));
    // The last argument is the width: left from column 0 lands on 11, not 15.
    EXPECT_EQ(MoveCursor({0, 0}, 0, -1, 32, 12), (GridCursor{0, 11}));
}

}  // namespace
}  // namespace dorven::glyph_editing
