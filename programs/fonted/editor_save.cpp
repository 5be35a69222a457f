// Saving: Save writes the font to its file in that file's format (a font
// with no file yet goes to Save As); Save As asks for a name, takes the
// format from its ending (and asks PSF1 or PSF2 where both can hold the
// font), asks before it replaces another file, and from then on the font is
// that file's. On a web page the file goes to the browser as a download. A
// PSF file is checked for the text console: what it would complain of is
// said, and the file written all the same.
#include <cctype>
#include <filesystem>
#include <ostream>
#include <system_error>
#include <utility>

#include "fonts/font_files.hpp"
#include "platform/key_codes.hpp"
#include "programs/fonted/editor.hpp"
#include "programs/fonted/message_text.hpp"

namespace dorven::fonted {

namespace {

constexpr const char* kSaveAsHint = "The ending: .psf .psfu .bdf .raw .f16 ..., and .gz    Esc = Back";

bool IsPsf(fonts::FontFormat f) { return f == fonts::FontFormat::Psf1 || f == fonts::FontFormat::Psf2; }

// Where PSF1 is worth asking for: it holds 256 or 512 glyphs 8 pixels wide.
bool Psf1Holds(const fonts::Font& given) {
    const fonts::Font font = fonts::AsPsfLaysItOut(given);
    const size_t n = font.glyphCount();
    return font.width == 8 && (n == 256 || n == 512);
}

std::string FormatText(fonts::FontFormat f, bool compressed) {
    const char* name = f == fonts::FontFormat::Psf1   ? "PSF1"
                       : f == fonts::FontFormat::Psf2 ? "PSF2"
                       : f == fonts::FontFormat::Bdf  ? "BDF"
                                                      : "raw";
    return std::string(name) + (compressed ? ", gzip" : "");
}

// The font as the file written has it: its format, and the PSF version it
// goes on in.
void SettleAsWritten(fonts::Font& font, const std::string& path) {
    font.origin = fonts::FormatForName(path, font);
    font.compressed = fonts::CompressedName(path);
    if (IsPsf(font.origin)) font.psf.version = font.origin == fonts::FontFormat::Psf1 ? 1 : 2;
}

// The same file, or the same place for one not made yet (a run's trace is
// put in place only when the run ends).
bool SameFile(const std::string& a, const std::string& b) {
    if (b.empty()) return false;
    std::error_code ec;
    if (std::filesystem::equivalent(a, b, ec)) return true;
    // Absolute first: weakly_canonical leaves a relative name of no file as
    // it is.
    namespace fs = std::filesystem;
    const auto ca = fs::weakly_canonical(fs::absolute(a, ec), ec);
    if (ec) return false;
    const auto cb = fs::weakly_canonical(fs::absolute(b, ec), ec);
    return !ec && ca == cb;
}

}  // namespace

// A font goes to a regular file that is none of the run's own outputs: a
// FIFO would hold the editor until a reader came, a folder cannot be one.
bool Editor::refusedTarget(const std::string& path, std::string& error) const {
    if (settings_.exchange) return false;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!ec && std::filesystem::is_directory(status))
        error = "cannot write " + path + ": a folder, not a font file";
    else if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        error = "cannot write " + path + ": not a regular file (a font is saved to a file)";
    for (const auto& [what, output] : settings_.runOutputs)
        if (error.empty() && SameFile(path, output))
            error = "cannot write " + path + ": it is this run's " + what + " file";
    return !error.empty();
}

bool Editor::save() {
    if (path_.empty()) return saveAs();
    std::string error;
    if (!writeFont(path_, font_, error)) return failedSave(error);
    const std::string notice = savedNotice(font_, path_);
    SettleAsWritten(font_, path_);
    markSaved();
    drawTitle();
    waitForSpace(notice);
    return true;
}

bool Editor::saveAs() {
    // A font with no file yet (a ROM font) is offered a name of its size.
    std::string path;
    if (path_.empty()) path = "rom" + std::to_string(font_.width) + "x" + std::to_string(font_.height) + ".psf";
    if (!askLine("Save As: type the new file's name, TAB Completes, ENTER Saves", path, true, kSaveAsHint,
                 !path.empty()))
        return false;
    std::string refusal;
    if (refusedTarget(path, refusal)) return failedSave(refusal);
    std::error_code ec;
    if (!settings_.exchange && std::filesystem::exists(path, ec) && !SameFile(path, path_)) {
        const int c = askChoice(ShownName(path) + " is there already.", "Y = Replace It    N = Back", "yn");
        clearMessageBox();
        if (c != 'y') return false;
    }
    fonts::Font saving = font_;
    if (IsPsf(fonts::FormatForName(path, saving)) && Psf1Holds(saving)) {
        const int c = askChoice(ShownName(path) + ": PSF version 1 or 2?", "1 = PSF1    2 = PSF2    Esc = Back", "12");
        clearMessageBox();
        if (c == platform::kKeyEscape) return false;
        saving.psf.version = c == '1' ? 1 : 2;
    }
    std::string error;
    if (!writeFont(path, saving, error)) return failedSave(error);
    const std::string notice = savedNotice(saving, path);
    SettleAsWritten(saving, path);
    font_ = std::move(saving);
    path_ = path;
    name_ = ShownName(path);
    markSaved();
    drawTitle();
    waitForSpace(notice);
    return true;
}

// On a web page the visitor's copy is the browser's: the file's bytes go to
// it as a download, named as the file.
bool Editor::writeFont(const std::string& path, const fonts::Font& font, std::string& error) {
    if (refusedTarget(path, error)) return false;
    if (!settings_.exchange) return fonts::SaveFont(path, font, error);
    std::vector<uint8_t> bytes;
    if (!fonts::NameFitsFont(path, font, error) ||
        !fonts::EncodeFont(font, fonts::FormatForName(path, font), bytes, error)) {
        error = "cannot write " + path + ": " + error;
        return false;
    }
    if (fonts::CompressedName(path)) bytes = fonts::Compress(bytes);
    return settings_.exchange->offerFile(ShownName(path), bytes, error);
}

// Nothing was written, and the font may go elsewhere: a read-only file or
// folder, or a format that cannot hold it.
bool Editor::failedSave(const std::string& error) {
    if (settings_.errors) *settings_.errors << "dorven-fonted: " << error << "\n";
    m_.host.setScreenName("error");
    const int k = tell(error, "Nothing was written.   A = Save As    SPACE BAR = Back", "a");
    return k == 'a' && saveAs();
}

// What the notice says of a file written: its name and format, and for PSF
// what the console would complain of (on standard error too).
std::string Editor::savedNotice(const fonts::Font& font, const std::string& path) {
    fonts::FontFormat format = fonts::FormatForName(path, font);
    std::vector<std::string> warnings;
    if (IsPsf(format)) {
        // The version the font asks for, which the writer turns into PSF2
        // where PSF1 cannot hold it.
        fonts::FontFormat asked = font.psf.version == 1 ? fonts::FontFormat::Psf1 : fonts::FontFormat::Psf2;
        warnings = fonts::CheckConsoleFont(font, asked);
        format = asked;
    }
    std::string text = "Saved " + ShownName(path) + " (" + FormatText(format, fonts::CompressedName(path)) + ")" +
                       (settings_.exchange ? ": the browser downloads it." : ".");
    for (const std::string& warning : warnings) {
        // The library's warnings are clauses: the box shows them as sentences.
        std::string sentence = warning;
        if (!sentence.empty()) sentence[0] = char(std::toupper(uint8_t(sentence[0])));
        text += " " + sentence + ".";
        if (settings_.errors) *settings_.errors << "dorven-fonted: " << path << ": " << warning << "\n";
    }
    return text;
}

}  // namespace dorven::fonted
