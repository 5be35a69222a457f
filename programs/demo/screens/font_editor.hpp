// The font editor demo's state and routines, shared by its two files: the
// menu, table and messages (font_editor.cpp) and the character selection and
// editing grid (font_editor_grid.cpp). The pixel operations are the editing
// model's (editor/).
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "glyph_editing/character_rows.hpp"
#include "glyph_editing/selection.hpp"
#include "programs/demo/demo.hpp"

namespace dorven::demo {

class FontEditorScreen {
public:
    explicit FontEditorScreen(Demo& d) : d_(d) {}
    void run();  // FontEditorDemo

private:
    // font_editor.cpp
    int MenuSelect();
    void DrawCharTable();
    void DrawCharInTable(int code, int fg, int bg);
    void DrawCellBox(int code, int colour);
    void ClearMessageBox();
    void showNotAvailable(std::string_view feature);
    void PrintAt(std::string_view text, int row, int column, int fg, int bg);

    // font_editor_grid.cpp
    void SelectCharacter(int& current);
    void LoadCharToGrid(int code);
    void DrawGridCell(int r, int m, bool marked);
    void drawLabel(int code);
    void EditCharacter(int code);
    void StoreCharacter(int code, const glyph_editing::CharacterRows& rows);
    void drawAllCellsUnmarked();

    Demo& d_;
    std::string bar_;
    std::array<std::string, 6> itemText_;  // items 1..5
    std::array<int, 6> itemColumn_{};      // screen column of each item
    int CurrentChar = 0;
    bool GridShown = false;
    glyph_editing::CharacterRows CharRows, SavedRows;
};

}  // namespace dorven::demo
