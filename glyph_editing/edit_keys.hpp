// The editor's keys as GetKey gives them (a character's code, or an extended
// key's scan code times 256) and what each asks for in the selection and on
// the grid.
#pragma once

#include "glyph_editing/character_rows.hpp"
#include "glyph_editing/selection.hpp"

namespace dorven::glyph_editing {

namespace key {
constexpr int kTab = 9, kEnter = 13, kEsc = 27, kSpace = 32;
constexpr int kUp = 0x4800, kLeft = 0x4B00, kRight = 0x4D00, kDown = 0x5000;
constexpr int kHome = 0x4700, kEnd = 0x4F00, kInsert = 0x5200, kDelete = 0x5300;
constexpr int kAltR = 0x1300, kAltU = 0x1600, kAltI = 0x1700, kAltS = 0x1F00, kAltD = 0x2000, kAltF = 0x2100,
              kAltL = 0x2600, kAltC = 0x2E00, kAltM = 0x3200;
}  // namespace key

// In the selection: Down and Up step a table row, Right and Tab, Left a
// column; Enter edits the selected character, Esc leaves.
struct SelectionCommand {
    int rowStep = 0, columnStep = 0;
    bool edit = false, leave = false;
};
SelectionCommand SelectionCommandForKey(int key);

// On the grid: at most one of a move, a block change, a roll, a
// whole-character change, or the end of editing (keeping or discarding).
struct EditCommand {
    enum class Kind { None, Move, Block, Roll, Transform, Keep, Discard };
    Kind kind = Kind::None;
    int rowStep = 0, columnStep = 0;
    BlockChange block = BlockChange::On;
    Roll roll = Roll::Up;
    Transform transform = Transform::Clear;
};
// Home and End move to the first and the last cell of a grid of `height`
// rows and `width` columns.
EditCommand EditCommandForKey(int key, GridCursor cursor, int height, int width = kColumns);

// Applies a block change, roll or whole-character change; other kinds change nothing.
void ApplyEdit(CharacterRows& c, const EditCommand& command, GridCursor cursor);

}  // namespace dorven::glyph_editing
