/*
 * Turns a key number into a command value, and applies such a command to a character's rows. The
 * key functions read nothing but their arguments and return a fresh command, so a key without a
 * case comes back as the default, which asks for nothing. Selection steps, cursor moves, Keep and
 * Discard are left to the caller; ApplyEdit acts only on the kinds that change the rows.
 */
#include "programs/editor_keys/editor_keys.hpp"

#include "platform/key_codes.hpp"

namespace dorven::editor_keys {

using namespace platform;  // the key names
using glyph_editing::BlockChange;
using glyph_editing::CharacterRows;
using glyph_editing::GridCursor;
using glyph_editing::Roll;
using glyph_editing::Transform;

// The table's size is unknown here, so a step may point past its edge and the caller has to deal
// with that.
SelectionCommand SelectionCommandForKey(int k) {
    SelectionCommand c;
    switch (k) {
    case kKeyDown: c.rowStep = 1; break;
    case kKeyUp: c.rowStep = -1; break;
    case kKeyRight:
    case kKeyTab: c.columnStep = 1; break;
    case kKeyLeft: c.columnStep = -1; break;
    case kKeyEnter: c.edit = true; break;
    case kKeyEscape: c.leave = true; break;
    default: break;
    }
    return c;
}

EditCommand EditCommandForKey(int k, GridCursor cursor, int height, int width) {
    using Kind = EditCommand::Kind;
    EditCommand c;
    auto move = [&](int rows, int columns) {
        c.rowStep = rows;
        c.columnStep = columns;
        // A step of nothing (Home on the first cell) moves nothing.
        c.kind = rows != 0 || columns != 0 ? Kind::Move : Kind::None;
    };
    // Sets the kind with its value; the value fields of other kinds keep their defaults, so read
    // them only after checking kind.
    auto block = [&](BlockChange b) { c.kind = Kind::Block, c.block = b; };
    auto roll = [&](Roll r) { c.kind = Kind::Roll, c.roll = r; };
    auto transform = [&](Transform t) { c.kind = Kind::Transform, c.transform = t; };
    switch (k) {
    case kKeyHome: move(-cursor.row, -cursor.column); break;
    // From row 3, column 2 of a 16 by 8 grid this steps 12 rows and 5 columns, to row 15, column
    // 7.
    case kKeyEnd: move(height - 1 - cursor.row, width - 1 - cursor.column); break;
    // The arrows ignore the cursor: Down on the last row is still a Move.
    case kKeyDown: move(1, 0); break;
    case kKeyUp: move(-1, 0); break;
    case kKeyRight: move(0, 1); break;
    case kKeyLeft: move(0, -1); break;
    case kKeyInsert: block(BlockChange::On); break;
    case kKeyDelete: block(BlockChange::Off); break;
    case kKeySpace: block(BlockChange::Swap); break;
    case AltKey('u'): roll(Roll::Up); break;
    case AltKey('d'): roll(Roll::Down); break;
    case AltKey('l'): roll(Roll::Left); break;
    case AltKey('r'): roll(Roll::Right); break;
    case AltKey('c'): transform(Transform::Clear); break;
    case AltKey('s'): transform(Transform::Set); break;
    case AltKey('f'): transform(Transform::Flip); break;
    case AltKey('i'): transform(Transform::Invert); break;
    case AltKey('m'): transform(Transform::Mirror); break;
    case kKeyEnter:
    case kKeyTab: c.kind = Kind::Keep; break;
    case kKeyEscape: c.kind = Kind::Discard; break;
    default: break;
    }
    return c;
}

EditCommand WholeGlyphCommandForKey(int k) {
    using Kind = EditCommand::Kind;
    EditCommand c;
    // Tested first because EditCommandForKey has no case for this key and would give None.
    if (k == AltKey('b')) {
        c.kind = Kind::Transform;
        c.transform = Transform::Bold;
        return c;
    }
    // Where the grid's cursor is, is nothing to a whole-glyph change.
    c = EditCommandForKey(k, {}, 1, 1);
    // A fresh command drops any steps along with the unwanted kind.
    return c.kind == Kind::Roll || c.kind == Kind::Transform ? c : EditCommand{};
}

// Only a Block uses the cursor.
void ApplyEdit(CharacterRows& c, const EditCommand& command, GridCursor cursor) {
    using Kind = EditCommand::Kind;
    switch (command.kind) {
    case Kind::Block: ChangeBlock(c, command.block, cursor.row, cursor.column); break;
    case Kind::Roll: RollCharacter(c, command.roll); break;
    case Kind::Transform: TransformCharacter(c, command.transform); break;
    default: break;
    }
}

}  // namespace dorven::editor_keys
