// What the keys (as numbers, platform/key_codes.hpp) ask for in the
// selection and on the grid of both font editors, the demo's screen and
// dorven-fonted. The editing model knows no keys; this is where the two meet.
#pragma once

#include "glyph_editing/character_rows.hpp"
#include "glyph_editing/selection.hpp"

namespace dorven::editor_keys {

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
    glyph_editing::BlockChange block = glyph_editing::BlockChange::On;
    glyph_editing::Roll roll = glyph_editing::Roll::Up;
    glyph_editing::Transform transform = glyph_editing::Transform::Clear;
};
// Home and End move to the first and the last cell of a grid of `height`
// rows and `width` columns.
EditCommand EditCommandForKey(int key, glyph_editing::GridCursor cursor, int height,
                              int width = glyph_editing::kColumns);

// dorven-fonted's whole-glyph keys, on the grid and on a run of glyphs in
// the table: the grid's Alt+U, D, L, R (rolls) and Alt+C, S, F, I, M, and
// Alt+B for bold, which the demo's screen does not have. A Roll or a
// Transform, or Kind::None for any other key.
EditCommand WholeGlyphCommandForKey(int key);

// Applies a block change, roll or whole-character change; other kinds change nothing.
void ApplyEdit(glyph_editing::CharacterRows& c, const EditCommand& command, glyph_editing::GridCursor cursor);

}  // namespace dorven::editor_keys
