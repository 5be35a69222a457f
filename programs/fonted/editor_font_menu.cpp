// The Font menu: changes to the font as a whole, not to one glyph's pixels:
// glyphs added at the end or a run of them removed, the cell made larger or
// smaller, every glyph shifted a pixel, the selected glyph's Unicode values.
// The font layer (fonts/font_shape.hpp) makes each change and refuses what
// the font's format cannot hold; here each is one step of the undo history,
// the font before and after it kept whole (font_steps.hpp), and the screen
// is laid out again for the font as it is now.
#include <string>
#include <utility>

#include "codepage/cp437.hpp"
#include "fonts/font_baseline.hpp"
#include "fonts/font_shape.hpp"
#include "fonts/unicode_code_text.hpp"
#include "fonts/utf8.hpp"
#include "programs/fonted/editor.hpp"
#include "programs/fonted/message_text.hpp"

namespace dorven::fonted {

namespace {

// The longest number typed: more glyphs than a font has is refused by the
// font layer, with its reason.
constexpr size_t kMaxDigits = 7;

// A whole number of at most kMaxDigits digits at `at`, moving past it.
bool ReadNumber(const std::string& text, size_t& at, size_t& value) {
    const size_t start = at;
    value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < kMaxDigits)
        value = value * 10 + size_t(text[at++] - '0');
    return at > start && (at >= text.size() || text[at] < '0' || text[at] > '9');
}

void SkipBlanks(const std::string& text, size_t& at) {
    while (at < text.size() && text[at] == ' ') ++at;
}

// "N", "N-M" or "WxH" (`separators` between the two), blanks allowed
// around each part.
bool ParseOneOrTwo(const std::string& text, const std::string& separators, size_t& a, size_t& b, bool& two) {
    size_t at = 0;
    SkipBlanks(text, at);
    if (!ReadNumber(text, at, a)) return false;
    SkipBlanks(text, at);
    two = at < text.size();
    if (!two) return true;
    if (separators.find(text[at]) == std::string::npos) return false;
    ++at;
    SkipBlanks(text, at);
    if (!ReadNumber(text, at, b)) return false;
    SkipBlanks(text, at);
    return at == text.size();
}

std::string Quoted(const std::string& typed) { return "\"" + ShownText(typed) + "\""; }

// The typed line as UTF-8: the keyboard types code page 437.
std::string Utf8OfTyped(const std::string& typed) {
    std::vector<uint8_t> out;
    for (char c : typed) {
        const uint8_t b = uint8_t(c);
        const auto names = codepage::Cp437Unicode(b);
        fonts::AppendUtf8(b < 128 || names.empty() ? char32_t(b) : names[0], out);
    }
    return {out.begin(), out.end()};
}

std::string ValuesText(const std::vector<char32_t>& values) {
    std::string s;
    for (char32_t v : values) s += (s.empty() ? "" : " ") + fonts::UnicodeCodeText(v);
    return s;
}

// The glyphs that had ink and have less of it: what a crop cut off.
size_t GlyphsCropped(const fonts::Font& before, const fonts::Font& after) {
    size_t n = 0;
    for (size_t g = 0; g < before.glyphCount(); ++g) {
        int was = 0, is = 0;
        for (int y = 0; y < before.height; ++y)
            for (int x = 0; x < before.width; ++x) was += before.pixel(g, x, y);
        for (int y = 0; y < after.height; ++y)
            for (int x = 0; x < after.width; ++x) is += after.pixel(g, x, y);
        n += is < was;
    }
    return n;
}

}  // namespace

void Editor::fontMenu() {
    // The answers on the second line, where a press finds them too.
    const int c = askChoice("Font: add or remove glyphs, size the cell, move all, Unicode",
                            "1 = Add  2 = Remove  3 = Size  4 = Move  5 = Unicode  Esc = Back", "12345");
    clearMessageBox();
    switch (c) {
    case '1': addGlyphs(); break;
    case '2': removeGlyphs(); break;
    case '3': resizeCell(); break;
    case '4': shiftGlyphs(); break;
    case '5': setUnicodeValues(); break;
    default: break;
    }
}

void Editor::addGlyphs() {
    std::string text;
    if (!askLine("Add blank glyphs at the end: how many?  ENTER Adds", text, false)) return;
    size_t count = 0, unused = 0;
    bool two = false;
    if (!ParseOneOrTwo(text, "", count, unused, two)) return report(Quoted(text) + " is not a number of glyphs");
    fonts::Font changed = font_;
    std::string error;
    if (!fonts::AddGlyphs(changed, count, error)) return report(error);
    const size_t first = font_.glyphCount(), last = changed.glyphCount() - 1;
    std::string codes;
    if (!changed.codes.empty())
        codes = changed.codes[first] < 0
                    ? ", with no code (ENCODING -1) till they get a Unicode value"
                    : ", codes " + std::to_string(changed.codes[first]) + " to " + std::to_string(changed.codes[last]);
    if (!changeFont(std::move(changed))) return;
    current_ = first;
    showFontChanged();
    message("Added glyphs " + std::to_string(first) + " to " + std::to_string(last) + codes + ".");
}

void Editor::removeGlyphs() {
    std::string text = std::to_string(current_);
    if (!askLine("Remove glyphs FIRST-LAST (their numbers in the file), ENTER Removes", text, false)) return;
    size_t first = 0, last = 0;
    bool two = false;
    if (!ParseOneOrTwo(text, "-", first, last, two) || (two && last < first))
        return report(Quoted(text) + " is not a glyph number or a run of them (FIRST-LAST)");
    if (!two) last = first;
    fonts::Font changed = font_;
    std::string error;
    if (!fonts::RemoveGlyphs(changed, first, last - first + 1, error)) return report(error);
    if (!changeFont(std::move(changed))) return;
    current_ = std::min(first, font_.glyphCount() - 1);
    showFontChanged();
    message(first == last ? "Removed glyph " + std::to_string(first) + "."
                          : "Removed glyphs " + std::to_string(first) + " to " + std::to_string(last) + ".",
            "The others keep their codes and Unicode values.");
}

void Editor::resizeCell() {
    std::string text;
    const std::string question = "Cell " + std::to_string(font_.width) + " x " + std::to_string(font_.height) +
                                 ": type WIDTHxHEIGHT (1-16 x 1-32), ENTER Changes";
    if (!askLine(question, text, false)) return;
    size_t width = 0, height = 0;
    bool two = false;
    if (!ParseOneOrTwo(text, "xX*", width, height, two) || !two)
        return report(Quoted(text) + " is not a cell size: type it as WIDTHxHEIGHT, 8x16 say");
    fonts::CellAnchor anchor = fonts::CellAnchor::Top;
    if (int(height) != font_.height && height >= 1 && height <= 32) {
        const bool baseline = fonts::BaselineRow(font_) >= 0;
        const int c = askChoice("Rows come and go: where do the glyphs stay?",
                                baseline ? "T = Top    B = Bottom    L = On the Baseline    Esc = Back"
                                         : "T = Top    B = Bottom    Esc = Back",
                                baseline ? "tbl" : "tb");
        clearMessageBox();
        if (c == platform::kKeyEscape) return;
        anchor = c == 'b' ? fonts::CellAnchor::Bottom : c == 'l' ? fonts::CellAnchor::Baseline : fonts::CellAnchor::Top;
    }
    fonts::Font changed = font_;
    std::string error;
    if (!fonts::ResizeCell(changed, int(std::min<size_t>(width, 99)), int(std::min<size_t>(height, 99)), anchor, error))
        return report(error);
    const size_t cropped = GlyphsCropped(font_, changed);
    if (!changeFont(std::move(changed))) return;
    showFontChanged();
    message("The cell is " + std::to_string(font_.width) + " x " + std::to_string(font_.height) + " now.",
            cropped ? std::to_string(cropped) + " glyphs lost pixels the new cell has no room for." : "");
}

void Editor::shiftGlyphs() {
    const int c = askChoice("Shift every glyph one pixel (what leaves the cell is lost):",
                            "U = Up    D = Down    L = Left    R = Right    Esc = Back", "udlr");
    clearMessageBox();
    if (c == platform::kKeyEscape) return;
    fonts::Font changed = font_;
    fonts::ShiftGlyphs(changed, c == 'u'   ? fonts::ShiftDirection::Up
                                : c == 'd' ? fonts::ShiftDirection::Down
                                : c == 'l' ? fonts::ShiftDirection::Left
                                           : fonts::ShiftDirection::Right);
    if (!changeFont(std::move(changed))) return;
    showFontChanged();
}

void Editor::setUnicodeValues() {
    std::string text = current_ < font_.unicode.size() ? ValuesText(font_.unicode[current_].values) : "";
    const std::string question = "Unicode values of glyph " + std::to_string(current_) + ": U+00C4 or the character";
    if (!askLine(question, text, false, "Blanks between them    ENTER Sets    - Clears    Esc = Back")) return;
    std::vector<char32_t> values;
    std::string error;
    if (text != "-" && !fonts::ParseUnicodeValues(Utf8OfTyped(text), values, error)) return report(error);
    fonts::Font changed = font_;
    const bool gained = !font_.hasUnicodeTable;
    if (!fonts::SetUnicodeValues(changed, current_, values, error)) return report(error);
    if (!changeFont(std::move(changed))) return;
    showFontChanged();
    const std::string set = values.empty() ? "Glyph " + std::to_string(current_) + " has no Unicode value now."
                                           : "Glyph " + std::to_string(current_) + ": " + ValuesText(values) + ".";
    message(set,
            gained && font_.hasUnicodeTable ? "The font has a Unicode table now; its other glyphs no values." : "");
}

bool Editor::changeFont(fonts::Font changed) {
    // A change to what the font already is would be a step that does nothing.
    if (changed == font_) {
        message("The font is so already: nothing changed.");
        return false;
    }
    fonts::Font before = font_;
    font_ = std::move(changed);
    history_.record(fontSteps_.record(std::move(before), font_));
    return true;
}

// The table's order, the page and the layout follow the font; the whole
// screen is drawn again.
void Editor::showFontChanged() {
    orderGlyphs();
    if (current_ >= font_.glyphCount()) current_ = font_.glyphCount() - 1;
    relayout();
    drawScreen();
}

bool Editor::restoreFontStep(const glyph_editing::GlyphChange& change, bool undo) {
    // The grid holds the glyph as it is: Enter or Esc first.
    if (editing_) {
        message("The change before this is to the whole font:", "ENTER or Esc first, then Ctrl+Z in the table.");
        return false;
    }
    const fonts::Font* font = fontSteps_.font(change, undo);
    if (!font) {
        message("That change to the whole font is too old to take back.");
        return false;
    }
    // What the file is (its format, compression, PSF version) is what it was
    // last saved as, whatever the step held.
    // A run of glyphs may not be there any more; the screen is drawn anew.
    clearRange();
    shownLow_ = shownHigh_ = kNoRange;
    fonts::Font restored = *font;
    restored.origin = font_.origin;
    restored.compressed = font_.compressed;
    restored.psf.version = font_.psf.version;
    font_ = std::move(restored);
    showFontChanged();
    rows_ = RowsOfGlyph(font_, current_);
    drawGrid();
    drawInfo();
    drawCellBox(current_, true);
    message(undo ? "The change to the whole font is taken back." : "The change to the whole font is made again.");
    return true;
}

void Editor::markSaved() {
    savedBits_ = font_.bits;
    savedOutline_ = OutlineOf(font_);
}

}  // namespace dorven::fonted
