// The editor's run and its menu: Edit goes to the table and the grid, Load
// reads a font file, System opens one of the machine's ROM fonts, Save and
// Save As write it (editor_save.cpp), Font changes the font as a whole
// (editor_font_menu.cpp), and Quit ends; Load, System and Quit
// first ask what to do with unsaved changes.
#include <ostream>
#include <utility>

#include "files/printable.hpp"
#include "fonts/font_files.hpp"
#include "frontend/core/program_input.hpp"
#include "lib/dorven.hpp"
#include "platform/bios.hpp"
#include "platform/display_modes.hpp"
#include "programs/fonted/editor.hpp"
#include "programs/fonted/message_text.hpp"

namespace dorven::fonted {

namespace {

enum Item { kEdit = 1, kLoad, kSystem, kSave, kSaveAs, kFont, kQuit };

// What the browser's file chooser offers: the names the font formats read.
constexpr const char* kFontNameEndings = ".psf,.psfu,.gz,.bdf,.raw,.fnt,.rom,.f08,.f14,.f16";

fonts::Font RomFontAsFont(const codepage::RomFont& rom) {
    fonts::Font font = fonts::MakeBlankFont(8, rom.height, 256, fonts::FontFormat::Raw);
    font.bits = rom.glyphs;
    return font;
}

// A font with no glyph has nothing to show or edit.
bool LoadEditable(const std::string& path, fonts::Font& font, std::string& error) {
    fonts::Font read;
    if (!fonts::LoadFont(path, read, error)) return false;
    if (read.glyphCount() == 0) {
        error = files::Printable(path) + ": a font without glyphs";
        return false;
    }
    font = std::move(read);
    return true;
}

}  // namespace

bool FontEditorModeSupported(int mode) { return mode == 9 || mode == 10 || mode == 11 || mode == 12; }

void RunFontEditor(platform::Machine& m, const FontEditorSettings& settings) { Editor(m, settings).run(); }

Editor::Editor(platform::Machine& m, const FontEditorSettings& settings) : m_(m), settings_(settings) {
    if (!FontEditorModeSupported(settings_.mode)) settings_.mode = 12;
    colours_ = ColoursForMode(settings_.mode);
}

void Editor::run() {
    m_.host.SetScreenMode(settings_.mode);
    // The pointer, where there is one, works beside the keys everywhere.
    frontend::UsePointer(m_);
    painter_ = std::make_unique<GlyphPainter>(m_);
    lib::DFONT(m_, 14);
    platform::DisplayMode shown;
    platform::LookUpDisplayMode(settings_.mode, shown);
    layout_.screenHeight = shown.height;
    const int romHeight = shown.height >= 480 ? 16 : 14;

    std::string error;
    fonts::Font font;
    if (!settings_.file.empty() && LoadEditable(settings_.file, font, error)) {
        openFont(std::move(font), settings_.file, ShownName(settings_.file));
        tellNote();
    } else {
        openFont(RomFontAsFont(m_.bios.romFont(romHeight)), "", "ROM 8 x " + std::to_string(romHeight));
        if (!settings_.file.empty()) report(error);
    }

    // The bar comes back on the item last chosen, as menus do.
    int item = kEdit;
    for (bool quit = false; !quit;) {
        item = menuSelect(item);
        switch (item) {
        case kEdit: selectCharacter(); break;
        case kLoad: load(); break;
        case kSystem: system(); break;
        case kSave: save(); break;
        case kSaveAs: saveAs(); break;
        case kFont: fontMenu(); break;
        case kQuit: quit = dropOrSaveChanges(); break;
        default: break;
        }
    }
    painter_.reset();
    lib::DFONT(m_, 8);
}

int Editor::menuSelect(int from) {
    m_.host.setScreenName("menu");
    int item = from;
    drawMenuBar(item);
    for (;;) {
        const int k = getKey();
        if (k == platform::kKeyNone) {
            // A press on an item runs it; one on the table (or its sample
            // line) goes to Edit and selects (or types) there, as the wheel
            // goes there to turn its pages.
            if (pointer_.kind == PointerEvent::Kind::Wheel) {
                handOver(false);
                item = kEdit;
                break;
            }
            if (!pressed()) continue;
            if (const int hit = menuItemAt(pointer_.x, pointer_.y)) {
                item = hit;
                break;
            }
            if (tableSlotAt(pointer_.x, pointer_.y) < 0 && !OnSampleLine(layout_, pointer_.x, pointer_.y)) continue;
            handOver(true);
            item = kEdit;
            break;
        }
        if (k == platform::kKeyEnter) break;
        if (k == platform::kKeyHome || k == platform::kKeyEnd) {
            item = k == platform::kKeyHome ? kEdit : kQuit;
            drawMenuBar(item);
            continue;
        }
        const int step = k == platform::kKeyRight || k == platform::kKeyTab ? 1 : k == platform::kKeyLeft ? -1 : 0;
        if (step == 0) continue;
        item += step;
        if (item == 0) item = kQuit;
        if (item == kQuit + 1) item = kEdit;
        drawMenuBar(item);
    }
    drawMenuBar(0);
    return item;
}

void Editor::openFont(fonts::Font font, std::string path, std::string name) {
    // The selection stays in its place in the table.
    const size_t slot = font_.glyphCount() ? slotOf(current_) : 0;
    font_ = std::move(font);
    path_ = std::move(path);
    name_ = std::move(name);
    history_.clear();
    fontSteps_.clear();
    markSaved();
    orderGlyphs();
    current_ = glyphAt(slot < font_.glyphCount() ? slot : 0);
    firstRow_ = 0;
    relayout();
    drawScreen();
}

// On the screen and, for the record, on standard error.
void Editor::report(const std::string& error) {
    if (settings_.errors) *settings_.errors << "dorven-fonted: " << error << "\n";
    m_.host.setScreenName("error");
    tell(error, "Nothing changed.  Press SPACE BAR To Continue.");
}

void Editor::load() {
    if (!dropOrSaveChanges()) return;
    std::string path;
    if (settings_.exchange) {
        m_.host.setScreenName("prompt");
        message("Load: choose the font file in the browser's window.", "Esc = Back");
        const bool chosen = settings_.exchange->chooseFile(m_, kFontNameEndings, path);
        clearMessageBox();
        if (!chosen) return;
    } else if (!askLine("Load: type the font file's name, TAB Completes, ENTER Loads", path, true)) {
        return;
    }
    fonts::Font font;
    std::string error;
    if (!LoadEditable(path, font, error)) {
        // The exchange's copy is the page's own path: say the name the user chose.
        if (settings_.exchange)
            for (size_t at; (at = error.find(path)) != std::string::npos;)
                error.replace(at, path.size(), ShownName(path));
        return report(error);
    }
    openFont(std::move(font), path, ShownName(path));
    tellNote();
}

// What the reader had to assume (a raw file's glyph height) is for the user
// to know: it stays in the message box until the next message.
void Editor::tellNote() {
    if (font_.note.empty()) return;
    const std::vector<std::string> lines = WrapText(font_.note + ".", kMessageChars);
    message(lines[0], lines.size() > 1 ? lines[1] : "", lines.size() > 2 ? lines[2] : "");
}

void Editor::system() {
    if (!dropOrSaveChanges()) return;
    const int choice = askChoice("System: the ROM fonts of the machine's BIOS",
                                 "1 = 8 x 8    2 = 8 x 14    3 = 8 x 16    Esc = Back", "123");
    clearMessageBox();
    if (choice == platform::kKeyEscape) return;
    const int height = choice == '1' ? 8 : choice == '2' ? 14 : 16;
    openFont(RomFontAsFont(m_.bios.romFont(height)), "", "ROM 8 x " + std::to_string(height));
}

bool Editor::dropOrSaveChanges() {
    if (!unsaved()) return true;
    const int c =
        askChoice("The font has changes that are not saved.", "Y = Save Them    N = Drop Them    Esc = Back", "yn");
    clearMessageBox();
    if (c == 'y') return save();
    return c == 'n';
}

}  // namespace dorven::fonted
