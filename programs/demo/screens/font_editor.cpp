// The font editor demo: a menu bar of five items over the whole demo font
// as a table of 32 x 8 characters, and a message box. Edit selects and
// edits characters in the demo font in DataBuffer; Load, System and Save
// only say that the full editor has them; Quit ends the screen.
#include "programs/demo/screens/font_editor.hpp"

#include "glyph_editing/selection.hpp"
#include "lib/dorven.hpp"
#include "platform/key_codes.hpp"
#include "programs/demo/demo_data.hpp"
#include "programs/demo/demo_font.hpp"
#include "programs/demo/furniture.hpp"
#include "programs/demo/get_key.hpp"
#include "programs/demo/screens/screens.hpp"

namespace dorven::demo {

namespace {

constexpr int kItems = 5;
constexpr int kQuit = 5;
constexpr int kBarColumn = 14;
constexpr int kBarRow = 9;

int TableX(int code) { return 16 * (code % 32) + 104; }
int TableY(int code) { return 19 * (code / 32) + 140; }

}  // namespace

void FontEditorDemo(Demo& d) { FontEditorScreen(d).run(); }

void FontEditorScreen::run() {
    ShowPrompt(d_, d_.PreparingNotice);
    ClearDemoPanel(d_);

    {
        // The editor's own data blocks; the main demo's come back, with their
        // read position, however this block is left.
        platform::DataBlocks menuData = FontEditorData();
        const Host::ScopedData menu(d_.host, menuData);
        d_.host.RestoreData("MenuBarData");
        bar_ = d_.host.ReadText();
        for (int item = 1; item <= kItems; ++item) {
            itemText_[size_t(item)] = d_.host.ReadText();
            itemColumn_[size_t(item)] = d_.host.ReadInteger() + kBarColumn;
        }
    }

    lib::DFONT(d_.m, 14);
    ClearMessageBox();
    PrintAt(bar_, kBarRow, kBarColumn, 7, 0);
    ShowPrompt(d_, " Choose QUIT to proceed with the next demo screen...");
    DrawCharTable();

    static constexpr std::string_view kFeatures[] = {"Loading Fonts from Disk", "Editing System Fonts",
                                                     "Saving Current Font to Disk"};
    for (int item = 0; item != kQuit;) {
        item = MenuSelect();
        if (item == 1) SelectCharacter(CurrentChar);
        if (item >= 2 && item <= 4) showNotAvailable(kFeatures[item - 2]);
    }
    lib::DFONT(d_.m, 8);
}

void FontEditorScreen::showNotAvailable(std::string_view feature) {
    PrintAt(std::string("DORVEN Font Editor Offers Option of ") + std::string(feature), 22, 15, d_.ColorGreen, 0);
    PrintAt("Feature Not Available in Demo.  Press SPACE BAR To Continue.", 23, 15, d_.ColorGreen, 0);
    WaitForSpaceBar(d_);
    ClearMessageBox();
}

int FontEditorScreen::MenuSelect() {
    auto mark = [&](int item, bool on) {
        PrintAt(itemText_[size_t(item)], kBarRow, itemColumn_[size_t(item)], on ? d_.ColorBlack : d_.ColorWhite,
                on ? d_.ColorWhite : d_.ColorBlack);
    };
    PrintAt(bar_, kBarRow, kBarColumn, d_.ColorWhite, d_.ColorBlack);
    int item = 1;
    mark(item, true);
    for (;;) {
        const int key = GetKey(d_);
        if (key == platform::kKeyEnter) break;
        const int step = key == platform::kKeyRight || key == platform::kKeyTab ? 1
                         : key == platform::kKeyLeft                            ? -1
                                                                                : 0;
        if (step == 0) continue;
        mark(item, false);
        item += step;
        if (item == 0) item = kItems;
        if (item == kItems + 1) item = 1;
        mark(item, true);
    }
    PrintAt(bar_, kBarRow, kBarColumn, d_.ColorWhite, d_.ColorBlack);
    return item;
}

void FontEditorScreen::DrawCharTable() {
    SelectDemoFont(d_);
    for (int k = 0; k < glyph_editing::kCharacters; ++k)
        lib::DPRINT(d_.m, std::string(1, char(k)), int16_t(TableX(k)), int16_t(TableY(k)), 7, 0);
    lib::DFONT(d_.m, 14);
}

// The whole cell, background included, so it replaces what was there.
void FontEditorScreen::DrawCharInTable(int code, int fg, int bg) {
    SelectDemoFont(d_);
    lib::DPRINT(d_.m, std::string(1, char(code)), int16_t(TableX(code)), int16_t(TableY(code)), int16_t(fg),
                int16_t(bg));
    lib::DFONT(d_.m, 14);
}

// Colour 3 marks the current character, colour 0 erases the mark.
void FontEditorScreen::DrawCellBox(int code, int colour) {
    d_.host.SetFirstPoint(TableX(code) - 4, TableY(code) - 2);
    d_.host.SetSecondPoint(16, 16, true);
    d_.host.DrawLine(colour, Host::kBox);
}

void FontEditorScreen::ClearMessageBox() {
    FillBox(d_, 100, 293, 630, 322, d_.ColorBlack);
    FillBox(d_, 100, 293, 630, 322, d_.ColorGreen, Host::kBox);
}

// Text on the grid of 8 x 14 cells numbered from 1.
void FontEditorScreen::PrintAt(std::string_view text, int row, int column, int fg, int bg) {
    lib::DPRINT(d_.m, text, int16_t(8 * (column - 1)), int16_t(14 * (row - 1)), int16_t(fg), int16_t(bg));
}

}  // namespace dorven::demo
