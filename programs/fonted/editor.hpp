// The font editor's state and routines, shared by its files: the screen's
// parts (editor_screen.cpp), the menu and the file commands
// (editor_menu.cpp), saving (editor_save.cpp), the message box's questions
// (editor_prompts.cpp), the table and the grid (editor_table.cpp), the
// preview (editor_preview.cpp), the pointer (editor_pointer.cpp) and runs of
// glyphs (editor_range.cpp). The pixel operations and the history are the
// editing model's (glyph_editing/).
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "fonts/font.hpp"
#include "glyph_editing/character_rows.hpp"
#include "glyph_editing/selection.hpp"
#include "glyph_editing/undo_history.hpp"
#include "platform/key_codes.hpp"
#include "programs/editor_keys/editor_keys.hpp"
#include "programs/fonted/editor_layout.hpp"
#include "programs/fonted/font_editor.hpp"
#include "programs/fonted/font_steps.hpp"
#include "programs/fonted/glyph_rows.hpp"

namespace dorven::fonted {

// The box of the menu bar's item `name` ("Save", "Quit", ...) on the bar
// drawn at line `menuY`: where a press runs it.
HitBox MenuBarItemBox(int menuY, std::string_view name);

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
    // The table's order: the glyphs with a code first, those without after
    // them. A slot is a place in that order, 256 to a page.
    void orderGlyphs();
    size_t slotOf(size_t glyph) const { return slots_.empty() ? glyph : slots_[glyph]; }
    size_t glyphAt(size_t slot) const { return order_.empty() ? slot : order_[slot]; }
    size_t pageBase() const { return slotOf(current_) / 256 * 256; }
    int pageGlyphs() const;

    // editor_menu.cpp
    int menuSelect(int from);  // the item chosen; the bar starts at `from`
    void load();
    void system();
    bool dropOrSaveChanges();
    void openFont(fonts::Font font, std::string path, std::string name);
    void report(const std::string& error);
    void tellNote();

    // editor_font_menu.cpp
    void fontMenu();
    void addGlyphs();
    void removeGlyphs();
    void resizeCell();
    void shiftGlyphs();
    void setUnicodeValues();
    // `changed` becomes the font, one step of the undo history; false (and
    // said) when it is the font as it is.
    bool changeFont(fonts::Font changed);
    // A whole-font step taken back or made again; false when it is gone.
    bool restoreFontStep(const glyph_editing::GlyphChange& change, bool undo);
    void showFontChanged();
    void markSaved();

    // editor_save.cpp
    bool save();
    bool saveAs();
    bool writeFont(const std::string& path, const fonts::Font& font, std::string& error);
    bool refusedTarget(const std::string& path, std::string& error) const;
    bool failedSave(const std::string& error);
    std::string savedNotice(const fonts::Font& font, const std::string& path);

    // editor_prompts.cpp
    int getKey();
    // `proposed`: `text` is a name offered, which the first character typed
    // replaces (Backspace, Tab and Enter take it as typed).
    bool askLine(std::string_view question, std::string& text, bool complete,
                 std::string_view hint = "ENTER = Done    Esc = Back", bool proposed = false);
    int askChoice(std::string_view line1, std::string_view line2, std::string_view keys);
    // `text` wrapped in the box, two lines at a time, each page waiting for
    // the space bar, then `last` on the third line of the last page: the
    // key that ended it (Space, or one of `keys`).
    int tell(std::string_view text, std::string_view last, std::string_view keys = "");
    void waitForSpace(std::string_view text);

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

    // editor_preview.cpp
    void drawSample();
    // `text` (code page 437 codes) in the font: framed where the selection is
    // on the line; while typed, its end with the cursor after it.
    void drawSampleLine(std::string_view text, bool framed, bool typing);
    // The selection on the sample line, until it goes back to the table;
    // `typing`: typing it at once (a click on it).
    void sampleLine(bool typing = false);
    void typeSample();  // Enter keeps what is typed, Esc drops it
    void drawBaseline();
    // editor_pointer.cpp: what the pointer did, as the loops above read it
    // (getKey gives kKeyNone, the event is in pointer_).
    struct PointerEvent {
        enum class Kind { Press, Move, Release, Wheel } kind = Kind::Press;
        int x = 0, y = 0;
        int wheel = 0;            // Wheel: steps, negative up
        bool shift = false;       // Shift held
        bool handedOver = false;  // a press another screen passed on: it selects, never edits
    };
    void takePointerNews();
    // The event read, again first for the next getKey (the screen that reads
    // it next, after this one ends, acts on it).
    void handOver(bool selectOnly);
    bool pressed() const { return pointer_.kind == PointerEvent::Kind::Press; }
    int menuItemAt(int x, int y) const;  // editor_screen.cpp, where the bar is
    int tableSlotAt(int x, int y) const;
    bool onGrid(int x, int y) const;
    // The answers of `text` on line `line` of the message box drawn as
    // buttons, and kept as the places getAnswer finds them at.
    void showAnswers(int line, std::string_view text, const std::vector<int>& keys);
    // Inverts the box (a button, a name offered) by the mark colour.
    void markBox(const HitBox& box);
    // A key, or the key of the answer pressed; kKeyNone for other pointer
    // events.
    int getAnswer();
    // The table: a press selects, Shift extends the run, a press on the
    // selected glyph or on the grid edits (the grid's handed over to it), a
    // press on the menu bar leaves (handed over), the wheel turns pages.
    enum class TableTurn { Stay, Leave, Edit, Sample };
    TableTurn tablePointer();
    // The grid: a press and its drag paint; a press outside ends editing
    // (keeping the glyph) and is handed over: true then.
    bool gridPointer();
    void paintTo(int row, int column);
    void endStroke();
    std::deque<PointerEvent> pointerQueue_;
    PointerEvent pointer_;
    bool buttonHeld_ = false;  // the left button, as the events so far had it
    int pointerX_ = -1, pointerY_ = -1;
    bool shift_ = false;  // held with the key getKey gave last
    struct AnswerArea {
        HitBox box;
        int key;
    };
    std::vector<AnswerArea> answers_;
    // A stroke on the grid: every cell it passes takes `strokeOn_`, and it is
    // one step of the history.
    bool stroking_ = false, strokeOn_ = false;
    int strokeRow_ = 0, strokeColumn_ = 0;
    std::vector<uint8_t> strokeBefore_;

    // editor_range.cpp: a run of glyphs in the table, from the anchor to the
    // selected glyph in the table's order, for the whole-glyph changes.
    static constexpr size_t kNoRange = size_t(-1);
    bool inRange(size_t glyph) const;
    // Shift with a move starts a run at the selected glyph; a move without it
    // ends the run.
    void extendRange(bool shift);
    void clearRange();
    // The table shows the run as it is now (only the cells that changed).
    void showRange();
    void changeRange(const editor_keys::EditCommand& command);
    void showGlyphsChanged(const std::vector<size_t>& glyphs);
    void undoStep(bool undo);
    HitBox tableCellBox(size_t glyph) const;
    size_t anchor_ = kNoRange;
    size_t shownLow_ = kNoRange, shownHigh_ = kNoRange;  // the run the table shows, as slots

    platform::Machine& m_;
    FontEditorSettings settings_;
    EditorLayout layout_;
    EditorColours colours_;
    std::unique_ptr<GlyphPainter> painter_;

    fonts::Font font_;
    std::string path_;                // the file the font came from; "" for a ROM font
    std::string name_;                // as the title shows it
    std::vector<uint8_t> savedBits_;  // the glyphs as the file (or the ROM) has them
    FontOutline savedOutline_;        // the cell, table and codes as saved
    bool unsaved() const { return font_.bits != savedBits_ || !SameOutline(font_, savedOutline_); }
    glyph_editing::UndoHistory history_;
    FontSteps fontSteps_;  // the fonts of the history's whole-font steps
    glyph_editing::CharacterRows clipboard_;
    int clipboardBaseline_ = -1;  // of the font it was copied from (fonts::BaselineRow)
    bool haveClipboard_ = false;
    std::vector<size_t> order_, slots_;  // slot to glyph and back; empty when every glyph is in place

    size_t current_ = 0;                 // the selected glyph
    int firstRow_ = 0;                   // the table row shown at the top
    bool editing_ = false;               // the grid's cursor is on
    glyph_editing::CharacterRows rows_;  // the glyph in the grid
    glyph_editing::GridCursor cursor_;
    bool gridShown_ = false;
    std::string sample_;  // the sample line as typed (code page 437); "" for the pangram
};

}  // namespace dorven::fonted
