// The font editor demo's character selection and editing grid: the arrow
// keys walk the table, the grid shows the character enlarged, and every key
// while editing writes the working rows into the demo font at once, so the
// table shows the result at its real size.
#include <cstdio>
#include <string>

#include "lib/dorven.hpp"
#include "programs/demo/demo_font.hpp"
#include "programs/demo/furniture.hpp"
#include "programs/demo/get_key.hpp"
#include "programs/demo/screens/font_editor.hpp"
#include "programs/editor_keys/editor_keys.hpp"

namespace dorven::demo {

namespace {

constexpr uint8_t kFullBlock = 219, kSmallSquare = 254;

// The grid's frame in code page 437 box characters, at text column 2.
const std::string kFrameTop = "\xDA" + std::string(8, '\xC4') + "\xBF";
const std::string kFrameSide = "\xB3" + std::string(8, ' ') + "\xB3";
const std::string kFrameBottom = "\xC0" + std::string(8, '\xC4') + "\xD9";

}  // namespace

void FontEditorScreen::SelectCharacter(int& current) {
    DrawCellBox(current, 3);
    LoadCharToGrid(current);
    ClearMessageBox();
    // Green as a role, not colour 2, which the monochrome modes do not show.
    PrintAt("Use Arrow Keys To Highlight Character, Press ENTER To Edit", 22, 15, d_.ColorGreen, 0);
    drawLabel(current);
    for (;;) {
        const int key = GetKey(d_);
        const editor_keys::SelectionCommand c = editor_keys::SelectionCommandForKey(key);
        if (c.edit) EditCharacter(current);
        if (c.rowStep != 0 || c.columnStep != 0) {
            DrawCellBox(current, 0);
            current = glyph_editing::StepSelection(current, c.rowStep, c.columnStep);
            drawLabel(current);
            DrawCellBox(current, 3);
            LoadCharToGrid(current);
        }
        if (c.leave) break;
    }
    DrawCellBox(current, 0);
    FillBox(d_, 6, 102, 94, 331, 0);  // the label and the grid
    GridShown = false;
}

void FontEditorScreen::drawLabel(int code) {
    char label[16];
    std::snprintf(label, sizeof label, "CHAR %03d", code & 0xFF);
    lib::DPRINT(d_.m, label, 16, 102, d_.ColorGreen, 0);
}

void FontEditorScreen::LoadCharToGrid(int code) {
    CharRows.height = kDemoFontHeight;
    for (int r = 0; r < kDemoFontHeight; ++r) CharRows.row[size_t(r)] = DemoFontRow(d_, code, r);
    if (!GridShown) {
        PrintAt(kFrameTop, 9, 2, d_.ColorGreen, 0);
        for (int row = 10; row <= 23; ++row) PrintAt(kFrameSide, row, 2, d_.ColorGreen, 0);
        PrintAt(kFrameBottom, 24, 2, d_.ColorGreen, 0);
        // The frame's bottom row paints over the demo panel's bottom line.
        if (d_.ScreenMode != 8) {
            d_.host.SetViewport(1, 100, 638, 332, -1, d_.ColorRed);
            d_.host.ResetViewport();
        }
        GridShown = true;
    }
    drawAllCellsUnmarked();
}

void FontEditorScreen::drawAllCellsUnmarked() {
    for (int r = 0; r < kDemoFontHeight; ++r)
        for (int m = 0; m < glyph_editing::kColumns; ++m) DrawGridCell(r, m, false);
}

// The background 16 reaches the screen as colour 0: the cell is replaced whole.
void FontEditorScreen::DrawGridCell(int r, int m, bool marked) {
    const bool on = glyph_editing::PixelOn(CharRows, r, m);
    const int colour = marked ? d_.ColorRed : on ? d_.ColorGreen : d_.ColorWhite;
    lib::DPRINT(d_.m, std::string(1, char(on ? kFullBlock : kSmallSquare)), int16_t(8 * m + 16), int16_t(14 * r + 126),
                int16_t(colour), 16);
}

void FontEditorScreen::EditCharacter(int code) {
    using Kind = editor_keys::EditCommand::Kind;
    DrawCharInTable(code, 4, 0);
    ClearMessageBox();
    PrintAt("Insert = Block On   Delete = Block Off    Space = Swap Block", 22, 15, d_.ColorGreen, 0);
    PrintAt("For Demo of Special Functions --> Alt+[RLUDCSFIM]", 23, 15, d_.ColorGreen, 0);
    SavedRows = CharRows;
    glyph_editing::GridCursor cursor;
    DrawGridCell(cursor.row, cursor.column, true);
    Kind end = Kind::None;
    while (end == Kind::None) {
        const int key = GetKey(d_);
        const editor_keys::EditCommand c = editor_keys::EditCommandForKey(key, cursor, kDemoFontHeight);
        if (c.kind == Kind::Move) {
            DrawGridCell(cursor.row, cursor.column, false);
            cursor = glyph_editing::MoveCursor(cursor, c.rowStep, c.columnStep, kDemoFontHeight);
        } else if (c.kind == Kind::Block) {
            editor_keys::ApplyEdit(CharRows, c, cursor);  // the cursor cell drawn next shows it
        } else if (c.kind == Kind::Roll || c.kind == Kind::Transform) {
            editor_keys::ApplyEdit(CharRows, c, cursor);
            drawAllCellsUnmarked();
        } else if (c.kind == Kind::Keep || c.kind == Kind::Discard) {
            end = c.kind;
        }
        // Every key, a mere move too, ends with the rows in the font.
        StoreCharacter(code, CharRows);
        DrawGridCell(cursor.row, cursor.column, true);
    }
    if (end == Kind::Keep) {
        StoreCharacter(code, CharRows);
    } else {
        StoreCharacter(code, SavedRows);
        LoadCharToGrid(code);
    }
    DrawCharInTable(code, 7, 0);
    ClearMessageBox();
}

void FontEditorScreen::StoreCharacter(int code, const glyph_editing::CharacterRows& rows) {
    for (int r = 0; r < kDemoFontHeight; ++r) SetDemoFontRow(d_, code, r, uint8_t(rows.row[size_t(r)]));
    DrawCharInTable(code, 4, 0);
}

}  // namespace dorven::demo
