// The editing model on its own: the results that show a wrong bit order or
// a wrong edge, and the bounds.
#include <gtest/gtest.h>

#include "glyph_editing/character_rows.hpp"
#include "glyph_editing/selection.hpp"

namespace dorven::glyph_editing {
namespace {

// An 'F'-like shape with no symmetry in either direction, any height.
CharacterRows Lopsided(int height) {
    CharacterRows c;
    c.height = height;
    for (int r = 0; r < height; ++r) c.row[size_t(r)] = uint8_t(r == 1 ? 0xFE : r % 5 == 3 ? 0xC4 : 0xC1 ^ r);
    return c;
}

TEST(CharacterRowsTest, OperationsMoveTheRightBitsToTheRightEdges) {
    CharacterRows c;   // 14 rows
    c.row[0] = 0x80;   // only the leftmost pixel of the top row
    c.row[13] = 0x01;  // only the rightmost pixel of the bottom row

    CharacterRows m = c;
    TransformCharacter(m, Transform::Mirror);
    EXPECT_EQ(m.row[0], 0x01);
    EXPECT_EQ(m.row[13], 0x80);

    CharacterRows l = c;
    RollCharacter(l, Roll::Left);  // bit 7 comes back as bit 0
    EXPECT_EQ(l.row[0], 0x01);
    EXPECT_EQ(l.row[13], 0x02);

    CharacterRows r = c;
    RollCharacter(r, Roll::Right);  // bit 0 comes back as bit 7
    EXPECT_EQ(r.row[0], 0x40);
    EXPECT_EQ(r.row[13], 0x80);

    CharacterRows u = c;
    RollCharacter(u, Roll::Up);  // row 0 becomes row 13
    EXPECT_EQ(u.row[13], 0x80);
    EXPECT_EQ(u.row[12], 0x01);
    EXPECT_EQ(u.row[0], 0x00);

    CharacterRows d = c;
    RollCharacter(d, Roll::Down);  // row 13 becomes row 0
    EXPECT_EQ(d.row[0], 0x01);
    EXPECT_EQ(d.row[1], 0x80);

    CharacterRows f = c;
    TransformCharacter(f, Transform::Flip);
    EXPECT_EQ(f.row[0], 0x01);
    EXPECT_EQ(f.row[13], 0x80);
}

TEST(CharacterRowsTest, SetThenInvertIsClearAndNoOperationTouchesRowsPastTheHeight) {
    CharacterRows c = Lopsided(14);
    c.row[14] = 0x5A;  // not part of the character
    CharacterRows cleared = c;
    TransformCharacter(cleared, Transform::Clear);
    TransformCharacter(c, Transform::Set);
    for (int r = 0; r < 14; ++r) EXPECT_EQ(c.row[size_t(r)], 0xFF);
    TransformCharacter(c, Transform::Invert);
    EXPECT_EQ(c, cleared);
    for (int r = 0; r < 14; ++r) EXPECT_EQ(c.row[size_t(r)], 0);

    for (Roll r : {Roll::Up, Roll::Down, Roll::Left, Roll::Right}) RollCharacter(c, r);
    for (Transform t :
         {Transform::Clear, Transform::Set, Transform::Flip, Transform::Invert, Transform::Mirror, Transform::Bold})
        TransformCharacter(c, t);
    EXPECT_EQ(c.row[14], 0x5A);
}

TEST(CharacterRowsTest, BlockKeysChangeOnlyTheCellUnderTheCursor) {
    CharacterRows c;
    c.row[5] = 0x10;                        // column 3 on
    ChangeBlock(c, BlockChange::On, 5, 3);  // already on: no change
    EXPECT_EQ(c.row[5], 0x10);
    ChangeBlock(c, BlockChange::Off, 5, 2);  // already off: no change
    EXPECT_EQ(c.row[5], 0x10);
    ChangeBlock(c, BlockChange::On, 5, 0);
    EXPECT_EQ(c.row[5], 0x90);
    ChangeBlock(c, BlockChange::Off, 5, 3);
    EXPECT_EQ(c.row[5], 0x80);
    ChangeBlock(c, BlockChange::Swap, 5, 7);
    EXPECT_EQ(c.row[5], 0x81);
    EXPECT_TRUE(PixelOn(c, 5, 0));
    EXPECT_FALSE(PixelOn(c, 5, 1));
    // Off the grid: nothing happens, nothing is read past the rows.
    const CharacterRows before = c;
    ChangeBlock(c, BlockChange::On, 14, 0);
    ChangeBlock(c, BlockChange::Swap, -1, 0);
    ChangeBlock(c, BlockChange::Swap, 0, 8);
    EXPECT_EQ(c, before);
    EXPECT_FALSE(PixelOn(c, 40, 0));
}

TEST(CharacterRowsTest, AHeightOutsideTheArrayIsKeptInsideIt) {
    CharacterRows c;
    c.height = 1000;
    c.row.fill(0x0F);
    RollCharacter(c, Roll::Up);
    TransformCharacter(c, Transform::Flip);
    EXPECT_EQ(c.row[0], 0x0F);
    c.height = -3;
    TransformCharacter(c, Transform::Invert);  // one row
    EXPECT_EQ(c.row[0], 0xF0);
    EXPECT_EQ(c.row[1], 0x0F);
}

TEST(SelectionTest, StepsWrapAroundTheTable) {
    struct Case {
        int from, rows, columns, to;
    };
    const Case cases[] = {
        {5, -1, 0, 229},  // up from the top row: same column, bottom row
        {0, 0, -1, 255},  // left from the first character
        {255, 0, 1, 0},   // right from the last
        {250, 1, 0, 26},  // down from the bottom row
        {31, 0, 1, 32},   // right from the last column: next row
        {32, 0, -1, 31},  // left from the first column: the row before
        {65, 1, 0, 97},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepSelection(c.from, c.rows, c.columns), c.to) << c.from << " " << c.rows << "," << c.columns;
}

TEST(SelectionTest, TheCursorWrapsAtEachEdgeOfTheGrid) {
    struct Case {
        GridCursor from;
        int rows, columns, height;
        GridCursor to;
    };
    const Case cases[] = {
        {{0, 0}, 0, -1, 14, {0, 7}}, {{0, 7}, 0, 1, 14, {0, 0}},  {{0, 3}, -1, 0, 14, {13, 3}},
        {{13, 3}, 1, 0, 14, {0, 3}}, {{15, 2}, 1, 0, 16, {0, 2}}, {{4, 5}, -4, -5, 14, {0, 0}},  // Home
        {{4, 5}, 9, 2, 14, {13, 7}},                                                             // End
    };
    for (const Case& c : cases) EXPECT_EQ(MoveCursor(c.from, c.rows, c.columns, c.height), c.to);
}

}  // namespace
}  // namespace dorven::glyph_editing
