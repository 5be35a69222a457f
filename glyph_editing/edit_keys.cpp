/*
 * Turns a pressed key into a plain command value first; pixel rows change only when ApplyEdit is
 * given that command and the cursor. Move, Keep and Discard pass through ApplyEdit without effect,
 * so the caller has to act on those kinds itself. Nothing is remembered between calls.
 */
#include "glyph_editing/edit_keys.hpp"

namespace dorven::glyph_editing {

SelectionCommand SelectionCommandForKey(int k) {
    SelectionCommand c;
    switch (k) {
    case key::kDown: c.rowStep = 1; break;
    case key::kUp: c.rowStep = -1; break;
    case key::kRight:
    case key::kTab: c.columnStep = 1; break;
    case key::kLeft: c.columnStep = -1; break;
    case key::kEnter: c.edit = true; break;
    case key::kEsc: c.leave = true; break;
    // An unbound key leaves the defaults, a command that asks for nothing.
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
    // Each of these sets only the field that goes with its kind; the other fields keep their
    // defaults, so they mean something only after kind has been checked.
    auto block = [&](BlockChange b) { c.kind = Kind::Block, c.block = b; };
    auto roll = [&](Roll r) { c.kind = Kind::Roll, c.roll = r; };
    auto transform = [&](Transform t) { c.kind = Kind::Transform, c.transform = t; };
    switch (k) {
    case key::kHome: move(-cursor.row, -cursor.column); break;
    // Home and End become relative steps like the arrows: with 14 rows, 8 columns and the cursor
    // at row 3, column 2, End gives 10 rows and 5 columns.
    case key::kEnd: move(height - 1 - cursor.row, width - 1 - cursor.column); break;
    // The arrows step without looking at the grid's edges; wrapping is left to MoveCursor.
    case key::kDown: move(1, 0); break;
    case key::kUp: move(-1, 0); break;
    case key::kRight: move(0, 1); break;
    case key::kLeft: move(0, -1); break;
    case key::kInsert: block(BlockChange::On); break;
    case key::kDelete: block(BlockChange::Off); break;
    case key::kSpace: block(BlockChange::Swap); break;
    case key::kAltU: roll(Roll::Up); break;
    case key::kAltD: roll(Roll::Down); break;
    case key::kAltL: roll(Roll::Left); break;
    case key::kAltR: roll(Roll::Right); break;
    case key::kAltC: transform(Transform::Clear); break;
    case key::kAltS: transform(Transform::Set); break;
    case key::kAltF: transform(Transform::Flip); break;
    case key::kAltI: transform(Transform::Invert); break;
    case key::kAltM: transform(Transform::Mirror); break;
    case key::kEnter:
    case key::kTab: c.kind = Kind::Keep; break;
    case key::kEsc: c.kind = Kind::Discard; break;
    default: break;
    }
    return c;
}

void ApplyEdit(CharacterRows& c, const EditCommand& command, GridCursor cursor) {
    using Kind = EditCommand::Kind;
    switch (command.kind) {
    case Kind::Block: ChangeBlock(c, command.block, cursor.row, cursor.column); break;
    case Kind::Roll: RollCharacter(c, command.roll); break;
    case Kind::Transform: TransformCharacter(c, command.transform); break;
    default: break;
    }
}

}  // namespace dorven::glyph_editing
