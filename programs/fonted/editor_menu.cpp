// The editor's run and its menu: Edit goes to the table and the grid, Load
// reads a font file, System opens one of the machine's ROM fonts, Save
// writes the font to its file (asking for a name when it has none), and Quit
// ends; Load, System and Quit first ask what to do with unsaved changes.
#include <filesystem>
#include <ostream>
#include <system_error>
#include <utility>

#include "fonts/font_files.hpp"
#include "glyph_editing/edit_keys.hpp"
#include "lib/dorven.hpp"
#include "platform/bios.hpp"
#include "platform/display_modes.hpp"
#include "programs/fonted/font_editor_program.hpp"
#include "programs/fonted/page_files.hpp"

namespace dorven::fonted {

namespace {

enum Item { kEdit = 1, kLoad, kSystem, kSave, kQuit };

// What the title shows of a file name: its last part, printable ASCII only.
std::string ShownName(const std::string& path) {
    std::string name = std::filesystem::path(path).filename().string();
    if (name.empty()) name = path;
    for (char& c : name)
        if (uint8_t(c) < 32 || uint8_t(c) > 126) c = '?';
    return name;
}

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
        error = path + ": a font without glyphs";
        return false;
    }
    font = std::move(read);
    return true;
}

}  // namespace

bool FontEditorModeSupported(int mode) { return mode == 9 || mode == 10 || mode == 11 || mode == 12; }

void RunFontEditor(platform::Machine& m, const FontEditorSettings& settings) { FontEditorProgram(m, settings).Run(); }

FontEditorProgram::FontEditorProgram(platform::Machine& m, const FontEditorSettings& settings)
    : m_(m), settings_(settings) {
    if (!FontEditorModeSupported(settings_.mode)) settings_.mode = 12;
    colours_ = ColoursForMode(settings_.mode);
}

void FontEditorProgram::Run() {
    m_.host.SetScreenMode(settings_.mode);
    painter_ = std::make_unique<GlyphPainter>(m_);
    lib::DFONT(m_, 14);
    platform::DisplayMode shown;
    platform::LookUpDisplayMode(settings_.mode, shown);
    layout_.screenHeight = shown.height;
    const int romHeight = shown.height >= 480 ? 16 : 14;

    std::string error;
    fonts::Font font;
    if (!settings_.file.empty() && LoadEditable(settings_.file, font, error)) {
        OpenFont(std::move(font), settings_.file, ShownName(settings_.file));
    } else {
        OpenFont(RomFontAsFont(m_.bios.romFont(romHeight)), "", "ROM 8 x " + std::to_string(romHeight));
        if (!settings_.file.empty()) Report(error);
    }

    for (bool quit = false; !quit;) {
        switch (MenuSelect()) {
        case kEdit: SelectCharacter(); break;
        case kLoad: Load(); break;
        case kSystem: System(); break;
        case kSave: Save(); break;
        case kQuit: quit = DropOrSaveChanges(); break;
        default: break;
        }
    }
    painter_.reset();
    lib::DFONT(m_, 8);
}

int FontEditorProgram::MenuSelect() {
    m_.host.setScreenName("menu");
    int item = kEdit;
    DrawMenuBar(item);
    for (;;) {
        const int k = GetKey();
        if (k == glyph_editing::key::kEnter) break;
        const int step = k == glyph_editing::key::kRight || k == glyph_editing::key::kTab ? 1
                         : k == glyph_editing::key::kLeft                                 ? -1
                                                                                          : 0;
        if (step == 0) continue;
        item += step;
        if (item == 0) item = kQuit;
        if (item == kQuit + 1) item = kEdit;
        DrawMenuBar(item);
    }
    DrawMenuBar(0);
    return item;
}

void FontEditorProgram::OpenFont(fonts::Font font, std::string path, std::string name) {
    font_ = std::move(font);
    path_ = std::move(path);
    name_ = std::move(name);
    history_.clear();
    savedBits_ = font_.bits;
    if (current_ >= font_.glyphCount()) current_ = 0;
    firstRow_ = 0;
    Relayout();
    DrawScreen();
}

// On the screen and, for the record, on standard error.
void FontEditorProgram::Report(const std::string& error) {
    if (settings_.errors) *settings_.errors << "dorven-fonted: " << error << "\n";
    m_.host.setScreenName("error");
    const std::string text = error.size() > 64 ? error.substr(64) : "";
    Message(error.substr(0, 64), text.substr(0, 64), "Nothing changed.  Press SPACE BAR To Continue.");
    for (int k = 0; k != glyph_editing::key::kSpace;) k = GetKey();
    ClearMessageBox();
}

void FontEditorProgram::Load() {
    if (!DropOrSaveChanges()) return;
    std::string path;
    if (OnWebPage()) {
        m_.host.setScreenName("prompt");
        Message("Load: choose the font file in the browser's window.", "Esc = Back");
        const bool chosen = ChooseFileOnPage(m_, path);
        ClearMessageBox();
        if (!chosen) return;
    } else if (!AskLine("Load: type the font file's name, TAB Completes, ENTER Loads", path, true)) {
        return;
    }
    fonts::Font font;
    std::string error;
    if (!LoadEditable(path, font, error)) return Report(error);
    OpenFont(std::move(font), path, ShownName(path));
}

void FontEditorProgram::System() {
    if (!DropOrSaveChanges()) return;
    const int choice = AskChoice("System: the ROM fonts of the machine's BIOS",
                                 "1 = 8 x 8    2 = 8 x 14    3 = 8 x 16    Esc = Back", "123");
    ClearMessageBox();
    if (choice == glyph_editing::key::kEsc) return;
    const int height = choice == '1' ? 8 : choice == '2' ? 14 : 16;
    OpenFont(RomFontAsFont(m_.bios.romFont(height)), "", "ROM 8 x " + std::to_string(height));
}

bool FontEditorProgram::Save() {
    std::string path = path_;
    if (path.empty()) {
        if (!AskLine("Save as: type a file name (.psf .psf.gz .bdf .f14 ...)", path, true)) return false;
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            const int c = AskChoice(ShownName(path) + " is there already.", "Y = Replace It    N = Back", "yn");
            ClearMessageBox();
            if (c != 'y') return false;
        }
    }
    std::string error;
    if (OnWebPage() ? !DownloadFont(path, error) : !fonts::SaveFont(path, font_, error)) {
        Report(error);
        return false;
    }
    path_ = path;
    name_ = ShownName(path);
    savedBits_ = font_.bits;
    DrawTitle();
    WaitForSpace("Saved " + name_ + (OnWebPage() ? ": the browser downloads it." : "."));
    return true;
}

// On a web page the visitor's copy is the browser's: the file's bytes go to
// it as a download, named as the file.
bool FontEditorProgram::DownloadFont(const std::string& path, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!fonts::EncodeFont(font_, fonts::FormatForName(path, font_), bytes, error)) {
        error = "cannot write " + path + ": " + error;
        return false;
    }
    if (fonts::CompressedName(path)) bytes = fonts::Compress(bytes);
    DownloadFromPage(ShownName(path), bytes);
    return true;
}

bool FontEditorProgram::DropOrSaveChanges() {
    if (!Unsaved()) return true;
    const int c =
        AskChoice("The font has changes that are not saved.", "Y = Save Them    N = Drop Them    Esc = Back", "yn");
    ClearMessageBox();
    if (c == 'y') return Save();
    return c == 'n';
}

}  // namespace dorven::fonted
