// The font editors' keys: each asks for the change it names, Home and End
// reach the grid's corners, and the selection's keys step the table.
#include <gtest/gtest.h>

#include <vector>

#include "glyph_editing/character_rows.hpp"
#include "glyph_editing/selection.hpp"
#include "platform/key_codes.hpp"
#include "programs/editor_keys/editor_keys.hpp"

namespace dorven::editor_keys {
namespace {

using namespace platform;  // the key names
using glyph_editing::CharacterRows;
using glyph_editing::GridCursor;
using glyph_editing::MoveCursor;

// An 'F'-like shape with no symmetry in either direction, any height.
CharacterRows Lopsided(int height) {
    // One byte is one row of 8 pixels. The rows start C1, FE, C3, C4, C5: row 3 takes C4 because 3
    // % 5 is 3, and row 4 is C1 ^ 4 = C5. A height of 1 leaves only C1, which still differs from
    // its mirror image, 83.
    CharacterRows c;
    c.height = height;
    for (int r = 0; r < height; ++r) c.row[size_t(r)] = uint8_t(r == 1 ? 0xFE : r % 5 == 3 ? 0xC4 : 0xC1 ^ r);
    return c;
}

// A key sequence that must leave the character as it was, with the name a failure prints.
struct Identity {
    const char* name;
    std::vector<int> keys;  // GetKey codes, applied at cursor (2, 3)
};

class IdentityTest : public ::testing::TestWithParam<int> {};

TEST_P(IdentityTest, EachOperationRepeatedComesBackToTheCharacter) {
    const int height = GetParam();
    // The parentheses in (8, key) ask the vector for eight copies of the key; braces would make a
    // list of two numbers. The vertical rolls repeat once per row, so 14 rows need fourteen and a
    // height of 1 needs one.
    const std::vector<Identity> cases = {
        {"space twice", {kKeySpace, kKeySpace}},
        {"eight rolls left", std::vector<int>(8, AltKey('l'))},
        {"eight rolls right", std::vector<int>(8, AltKey('r'))},
        {"a roll up per row", std::vector<int>(size_t(height), AltKey('u'))},
        {"a roll down per row", std::vector<int>(size_t(height), AltKey('d'))},
        {"flip twice", {AltKey('f'), AltKey('f')}},
        {"invert twice", {AltKey('i'), AltKey('i')}},
        {"mirror twice", {AltKey('m'), AltKey('m')}},
        {"left then right", {AltKey('l'), AltKey('r')}},
        {"up then down", {AltKey('u'), AltKey('d')}},
    };
    // Row 2, column 3. The cursor stays here for the whole sequence, so both presses of Space act
    // on the same pixel.
    const GridCursor at{2, 3};
    for (const Identity& id : cases) {
        SCOPED_TRACE(id.name);
        const CharacterRows before = Lopsided(height);
        CharacterRows c = before;
        for (size_t i = 0; i < id.keys.size(); ++i) {
            ApplyEdit(c, EditCommandForKey(id.keys[i], at, height), at);
            // One step short of the identity, the character is still changed.
            if (i + 2 == id.keys.size() && id.keys.size() > 2) {
                // With eight rolls this runs after the seventh, at i = 6. Two-key sequences are
                // left out because their first key may change nothing: at height 1 a roll up gives
                // the same single row back.
                EXPECT_NE(c, before);
            }
        }
        EXPECT_EQ(c, before);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, IdentityTest, ::testing::Values(14, 8, 16, 32, 1));

TEST(EditKeysTest, EachKeyAsksForTheChangeItNames) {
    using Kind = EditCommand::Kind;
    using glyph_editing::BlockChange;
    using glyph_editing::Roll;
    using glyph_editing::Transform;
    // Only the kind is compared for every key. The defaults, and the {} in the table, fill fields
    // that the kind does not use, and the ifs below skip those.
    struct Case {
        int key;
        Kind kind;
        BlockChange block = BlockChange::On;
        Roll roll = Roll::Up;
        Transform transform = Transform::Clear;
    };
    const Case cases[] = {
        {kKeyInsert, Kind::Block, BlockChange::On},
        {kKeyDelete, Kind::Block, BlockChange::Off},
        {kKeySpace, Kind::Block, BlockChange::Swap},
        {AltKey('u'), Kind::Roll, {}, Roll::Up},
        {AltKey('d'), Kind::Roll, {}, Roll::Down},
        {AltKey('l'), Kind::Roll, {}, Roll::Left},
        {AltKey('r'), Kind::Roll, {}, Roll::Right},
        {AltKey('c'), Kind::Transform, {}, {}, Transform::Clear},
        {AltKey('s'), Kind::Transform, {}, {}, Transform::Set},
        {AltKey('f'), Kind::Transform, {}, {}, Transform::Flip},
        {AltKey('i'), Kind::Transform, {}, {}, Transform::Invert},
        {AltKey('m'), Kind::Transform, {}, {}, Transform::Mirror},
        {kKeyEnter, Kind::Keep},
        {kKeyTab, Kind::Keep},
        {kKeyEscape, Kind::Discard},
        {'a', Kind::None},
        {'r', Kind::None},  // the letter without Alt
        {CtrlKey('r'), Kind::None},
    };
    for (const Case& c : cases) {
        const EditCommand e = EditCommandForKey(c.key, {2, 3}, 14);
        EXPECT_EQ(e.kind, c.kind) << c.key;
        if (c.kind == Kind::Block) {
            EXPECT_EQ(e.block, c.block) << c.key;
        }
        if (c.kind == Kind::Roll) {
            EXPECT_EQ(e.roll, c.roll) << c.key;
        }
        if (c.kind == Kind::Transform) {
            EXPECT_EQ(e.transform, c.transform) << c.key;
        }
    }
}

// The whole-glyph keys are the grid's Alt letters and Alt+B; the keys that
// move, change a pixel or end editing are none of them.
TEST(EditKeysTest, TheWholeGlyphKeysAreTheGridsAltLettersAndBold) {
    using Kind = EditCommand::Kind;
    using glyph_editing::Transform;
    // The test above pins what the grid's keys mean, so the grid's command serves here as the
    // expected value. The roll and the transform are compared whatever the kind, so the two
    // functions must agree even in the field a key does not use.
    for (char letter : {'u', 'd', 'l', 'r', 'c', 's', 'f', 'i', 'm'}) {
        const EditCommand grid = EditCommandForKey(AltKey(letter), {2, 3}, 14);
        const EditCommand whole = WholeGlyphCommandForKey(AltKey(letter));
        EXPECT_EQ(whole.kind, grid.kind) << letter;
        EXPECT_EQ(whole.roll, grid.roll) << letter;
        EXPECT_EQ(whole.transform, grid.transform) << letter;
    }
    const EditCommand bold = WholeGlyphCommandForKey(AltKey('b'));
    EXPECT_EQ(bold.kind, Kind::Transform);
    EXPECT_EQ(bold.transform, Transform::Bold);
    // The demo's grid keeps its keys: Alt+B is nothing there.
    EXPECT_EQ(EditCommandForKey(AltKey('b'), {2, 3}, 14).kind, Kind::None);
    // The int casts give the braced list a single element type, which the loop needs to deduce it.
    for (int key : {int(kKeyHome), int(kKeyEnd), int(kKeyDown), int(kKeyInsert), int(kKeySpace), int(kKeyEnter),
                    int(kKeyEscape), int('b'), CtrlKey('b')})
        EXPECT_EQ(WholeGlyphCommandForKey(key).kind, Kind::None) << key;
}

TEST(EditKeysTest, HomeAndEndReachTheCornersOfAnyHeightAndStandStillThere) {
    using Kind = EditCommand::Kind;
    // The command holds steps and not a target cell, so they go through MoveCursor from the cell
    // where the key was pressed. From (6, 4), Home must give (0, 0) and End (15, 7), the last of
    // 16 rows and 8 columns.
    const EditCommand home = EditCommandForKey(kKeyHome, {6, 4}, 16);
    EXPECT_EQ(MoveCursor({6, 4}, home.rowStep, home.columnStep, 16), (GridCursor{0, 0}));
    const EditCommand end = EditCommandForKey(kKeyEnd, {6, 4}, 16);
    EXPECT_EQ(MoveCursor({6, 4}, end.rowStep, end.columnStep, 16), (GridCursor{15, 7}));
    // On the corner already, there is nothing to move and the kind is None; with 14 rows the last
    // cell is (13, 7).
    EXPECT_EQ(EditCommandForKey(kKeyHome, {0, 0}, 14).kind, Kind::None);
    EXPECT_EQ(EditCommandForKey(kKeyEnd, {13, 7}, 14).kind, Kind::None);
    // A glyph 16 wide: End is its last column.
    const EditCommand wideEnd = EditCommandForKey(kKeyEnd, {3, 4}, 32, 16);
    EXPECT_EQ(MoveCursor({3, 4}, wideEnd.rowStep, wideEnd.columnStep, 32, 16), (GridCursor{31, 15}));
}

TEST(EditKeysTest, TheSelectionsKeysStepTheTable) {
    struct Case {
        int key, rowStep, columnStep;
        bool edit, leave;
    };
    // Tab steps as Right does. Enter and Escape set one flag each and move nothing, and Space must
    // leave both steps at zero and both flags false.
    const Case cases[] = {
        {kKeyDown, 1, 0, false, false},  {kKeyUp, -1, 0, false, false},   {kKeyRight, 0, 1, false, false},
        {kKeyTab, 0, 1, false, false},   {kKeyLeft, 0, -1, false, false}, {kKeyEnter, 0, 0, true, false},
        {kKeyEscape, 0, 0, false, true}, {kKeySpace, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        const SelectionCommand s = SelectionCommandForKey(c.key);
        EXPECT_EQ(s.rowStep, c.rowStep) << c.key;
        EXPECT_EQ(s.columnStep, c.columnStep) << c.key;
        EXPECT_EQ(s.edit, c.edit) << c.key;
        EXPECT_EQ(s.leave, c.leave) << c.key;
    }
}

}  // namespace
}  // namespace dorven::editor_keys
