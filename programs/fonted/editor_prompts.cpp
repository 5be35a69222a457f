// Questions in the message box: a line of text (a file name, with Backspace
// and Tab completion), a choice of keys, and a notice that waits for the
// space bar.
#include <cctype>
#include <string>

#include "programs/fonted/editor.hpp"
#include "programs/fonted/file_completion.hpp"

namespace dorven::fonted {

namespace {

constexpr size_t kMaxTyped = 255;
constexpr size_t kShownTyped = 60;  // "> " and the cursor in a line of 64

}  // namespace

int Editor::getKey() { return platform::WaitForKeyNumber(m_.host); }

bool Editor::askLine(std::string_view question, std::string& text, bool complete) {
    m_.host.setScreenName("prompt");
    std::string matches;
    for (;;) {
        const std::string shown = text.size() > kShownTyped ? text.substr(text.size() - kShownTyped) : text;
        message(question, "> " + shown + "_", matches.empty() ? "ENTER = Done    Esc = Back" : matches);
        const int k = getKey();
        matches.clear();
        if (k == platform::kKeyEscape) break;
        if (k == platform::kKeyEnter && !text.empty()) {
            clearMessageBox();
            return true;
        }
        if (k == platform::kKeyBackspace && !text.empty()) text.pop_back();
        if (k == platform::kKeyTab && complete) {
            const Completion c = CompleteFileName(text);
            text = c.text.substr(0, kMaxTyped);
            if (c.matches.size() > 1)
                for (const std::string& name : c.matches) {
                    if (matches.size() + name.size() + 1 > 64) break;
                    matches += name + ' ';
                }
        }
        if (k >= 32 && k <= 126 && text.size() < kMaxTyped) text += char(k);
    }
    clearMessageBox();
    return false;
}

int Editor::askChoice(std::string_view line1, std::string_view line2, std::string_view keys) {
    m_.host.setScreenName("question");
    message(line1, line2);
    for (;;) {
        const int k = getKey();
        if (k == platform::kKeyEscape) return k;
        if (k < 256 && keys.find(char(std::tolower(k))) != std::string_view::npos) return std::tolower(k);
    }
}

void Editor::waitForSpace(std::string_view line1) {
    m_.host.setScreenName("notice");
    message(line1, "Press SPACE BAR To Continue.");
    for (int k = 0; k != platform::kKeySpace;) k = getKey();
    clearMessageBox();
}

}  // namespace dorven::fonted
