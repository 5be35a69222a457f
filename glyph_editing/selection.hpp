// Moving about: the selection over a table of 256 characters, 32 to a row,
// and the cursor over a character's grid. Both wrap at every edge.
#pragma once

namespace dorven::glyph_editing {

constexpr int kCharacters = 256;
constexpr int kTableColumns = 32;

// The code `rowStep` table rows and `columnStep` columns from `code`, in
// 0..255: right from the last column goes on to the next row, up from the
// top row comes back at the bottom, and 255 is followed by 0.
int StepSelection(int code, int rowStep, int columnStep);

struct GridCursor {
    int row = 0, column = 0;
    bool operator==(const GridCursor&) const = default;
};

// The cursor moved by the steps inside a grid of `height` rows and `width`
// columns; leaving one edge enters at the opposite one.
GridCursor MoveCursor(GridCursor cursor, int rowStep, int columnStep, int height, int width = 8);

}  // namespace dorven::glyph_editing
