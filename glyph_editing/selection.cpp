/*
 * Steps are added to a position and folded back into range by one remainder helper.
 */
#include "glyph_editing/selection.hpp"

#include <algorithm>

#include "glyph_editing/character_rows.hpp"

namespace dorven::glyph_editing {

namespace {

// A C++ remainder keeps the sign: -1 % 256 is -1, and adding 256 gives 255.
int Wrap(int value, int size) { return ((value % size) + size) % size; }

}  // namespace

int StepSelection(int code, int rowStep, int columnStep) {
    return Wrap(code + kTableColumns * rowStep + columnStep, kCharacters);
}

GridCursor MoveCursor(GridCursor cursor, int rowStep, int columnStep, int height, int width) {
    // A size of 0 would make Wrap divide by zero.
    const int rows = std::clamp(height, 1, kMaxRows), columns = std::clamp(width, 1, kMaxColumns);
    return {Wrap(cursor.row + rowStep, rows), Wrap(cursor.column + columnStep, columns)};
}

}  // namespace dorven::glyph_editing
