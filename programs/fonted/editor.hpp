// The font editor's state and routines, shared by its files: the screen's
// parts (editor_screen.cpp), the menu and the file commands
// (editor_menu.cpp), the message box's questions (editor_prompts.cpp) and
// the table and the grid (editor_table.cpp). The pixel operations and the
// history are the editing model's (editor/).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "fonts/font.hpp"
#include "glyph_editing/character_rows.hpp"
#include "glyph_editing/selection.hpp"
#include "glyph_editing/undo_history.hpp"
#include "platform/key_codes.hpp"
#include "programs/fonted/editor_layout.hpp"
#include "programs/fonted/font_editor.hpp"
#include "programs/fonted/glyph_rows.hpp"

namespace dorven::fonted {

class Editor {
public:
    Editor(platform::Machine& m, const FontEditorSettings& settings);
    void run();

private:
    // editor_screen.cpp
    void drawScreen();
    void drawTitle();
    void drawMenuBar(int marked);
    void drawTable();
    void drawTableGlyph(size_t glyph);
    void drawCellBox(size_t glyph, bool on);
    void drawInfo();
    void drawSample();
    void drawGridFrame();
    void drawGrid();
    void drawGridCell(int r, int c, bool marked);
    void clearMessageBox();
    void message(std::string_view line1, std::string_view line2 = {}, std::string_view line3 = {});
    void printAt(std::string_view text, int x, int y, int fg, int bg);
    void fillBox(int x1, int y1, int x2, int y2, int colour, bool filled = true);
    int tableX(size_t glyph) const;
    int tableY(size_t glyph) const;
    bool shown(size_t glyph) const;

    // editor_menu.cpp
    int menuSelect();
    void load();
    void system();
    bool save();
    bool downloadFont(const std::string& path, std::string& error);
    bool dropOrSaveChanges();
    void openFont(fonts::Font font, std::string path, std::string name);
    void report(const std::string& error);

    // editor_prompts.cpp
    int getKey();
    bool askLine(std::string_view question, std::string& text, bool complete);
    int askChoice(std::string_view line1, std::string_view line2, std::string_view keys);
    void waitForSpace(std::string_view line1);

    // editor_table.cpp
    void selectCharacter();
    void editCharacter();
    bool commonKey(int key);  // copy, paste, undo, redo; true when it was one
    void changeGlyph(size_t glyph, std::vector<uint8_t> bytes);
    void showGlyphChanged(size_t glyph);
    void moveSelection(size_t glyph);
    bool jumpToCharacter(int key);
    void pageStep(int step);
    void relayout();

    platform::Machine& m_;
    FontEditorSettings settings_;
    EditorLayout layout_;
    EditorColours colours_;
    std::unique_ptr<GlyphPainter> painter_;

    fonts::Font font_;
    std::string path_;                // the file the font came from; "" for a ROM font
    std::string name_;                // as the title shows it
    std::vector<uint8_t> savedBits_;  // the glyphs as the file (or the ROM) has them
    bool unsaved() const { return font_.bits != savedBits_; }
    glyph_editing::UndoHistory history_;
    glyph_editing::CharacterRows clipboard_;
    bool haveClipboard_ = false;

    size_t current_ = 0;                 // the selected glyph
    int firstRow_ = 0;                   // the table row shown at the top
    bool editing_ = false;               // the grid's cursor is on
    glyph_editing::CharacterRows rows_;  // the glyph in the grid
    glyph_editing::GridCursor cursor_;
    bool gridShown_ = false;
};

}  // namespace dorven::fonted
