// The preview: the sample line under the table, in the font being edited,
// and the baseline marked beside the grid. The sample line is the user's to
// type: Tab in the table puts the selection on it, Enter types it (in place,
// each character shown by the glyph the font's charset gives it), Enter keeps
// it and Esc drops the change. What is typed stays for the session, whatever
// font is opened; an emptied line shows the pangram again.
#include <algorithm>
#include <string>

#include "fonts/font_baseline.hpp"
#include "frontend/core/program_input.hpp"
#include "programs/fonted/editor.hpp"
#include "programs/fonted/typed_character.hpp"

namespace dorven::fonted {

namespace {

const char kPangram[] = "The quick brown fox jumps over the lazy dog. 0123456789 (!?)";
constexpr size_t kMaxSample = 255;  // far more than any font shows on the line
constexpr int kMarkLength = 7;      // each baseline mark, in pixels

}  // namespace

void Editor::drawSample() { drawSampleLine(sample_.empty() ? kPangram : sample_, false, false); }

void Editor::drawSampleLine(std::string_view text, bool framed, bool typing) {
    const int y = layout_.sampleY, h = font_.height, w = font_.width;
    fillBox(2, y - 2, 637, y + h + 1, 0);
    // Whole glyphs only; while typing the cursor takes the last cell.
    const size_t room = size_t(layout_.sampleGlyphs - (typing ? 1 : 0));
    const std::string_view shown =
        typing && text.size() > room ? text.substr(text.size() - room) : text.substr(0, room);
    int x = layout_.sampleX;
    for (const char c : shown) {
        // A character the font has no glyph for stays blank.
        const long glyph = GlyphOfTypedKey(font_, uint8_t(c));
        if (glyph >= 0) painter_->draw(font_, size_t(glyph), x, y, colours_.text, 0);
        x += w;
    }
    if (typing) fillBox(x, std::max(y, y + h - 2), x + std::max(w, 2) - 1, y + h - 1, colours_.cursor);
    if (framed) {
        const int right = std::min(637, layout_.sampleX + layout_.sampleGlyphs * w + 3);
        fillBox(layout_.sampleX - 4, y - 2, right, y + h + 1, colours_.box, false);
    }
}

void Editor::sampleLine(bool typing) {
    auto instructions = [&] {
        m_.host.setScreenName("sample");
        message("ENTER Types the Sample Line in the Font", "Tab, Up or Esc Go Back to the Table");
    };
    drawCellBox(current_, false);
    drawSampleLine(sample_.empty() ? kPangram : sample_, true, false);
    if (typing) typeSample();
    instructions();
    for (;;) {
        const int k = getKey();
        if (k == platform::kKeyTab || k == platform::kKeyUp || k == platform::kKeyEscape) break;
        // A press on the line types it; one elsewhere is the table's.
        if (k == platform::kKeyNone && pressed()) {
            if (!OnSampleLine(layout_, pointer_.x, pointer_.y)) {
                handOver(false);
                break;
            }
            typeSample();
            instructions();
        }
        if (k == platform::kKeyEnter) {
            typeSample();
            instructions();
        }
    }
    drawSample();
    drawCellBox(current_, true);
}

void Editor::typeSample() {
    m_.host.setScreenName("sample-typing");
    message("Type the Sample Line: ENTER Keeps It, Esc Drops the Change",
            "Backspace Deletes; an Empty Line Shows the Pangram Again");
    frontend::AskingForText(m_, true);
    std::string text = sample_;
    for (;;) {
        drawSampleLine(text, true, true);
        int k = getKey();
        // A press away from the line keeps what is typed, as Enter does, and
        // is the next screen's.
        if (k == platform::kKeyNone && pressed() && !OnSampleLine(layout_, pointer_.x, pointer_.y)) {
            handOver(false);
            k = platform::kKeyEnter;
        }
        if (k == platform::kKeyEnter) sample_ = text;
        if (k == platform::kKeyEnter || k == platform::kKeyEscape) break;
        if (k == platform::kKeyBackspace && !text.empty()) text.pop_back();
        // The code page's characters; 7Fh types as a control key.
        if (k >= 32 && k <= 255 && k != 127 && text.size() < kMaxSample) text += char(k);
    }
    frontend::AskingForText(m_, false);
    drawSampleLine(sample_.empty() ? kPangram : sample_, true, false);
    clearMessageBox();
}

// Marks on both sides of the grid at the row boundary the glyphs stand on,
// for the fonts whose files place them on a baseline (BDF).
void Editor::drawBaseline() {
    const int row = fonts::BaselineRow(font_);
    if (row < 0) return;
    const int y = layout_.gridY + row * layout_.cellHeight;
    const int left = layout_.gridX - 5, right = layout_.gridX + font_.width * layout_.cellWidth + 4;
    fillBox(left - kMarkLength + 1, y - 1, left, y, colours_.baseline);
    fillBox(right, y - 1, right + kMarkLength - 1, y, colours_.baseline);
}

}  // namespace dorven::fonted
