// Questions in the message box: a line of text (a file name, with Backspace
// and Tab completion), a choice of keys, and notices of any length, wrapped
// at blanks, that wait for the space bar. The answers show as buttons that a
// press answers with; every wait takes the pointer as well as keys.
#include <cctype>
#include <climits>
#include <string>

#include "frontend/core/program_input.hpp"
#include "programs/fonted/editor.hpp"
#include "programs/fonted/file_completion.hpp"
#include "programs/fonted/message_text.hpp"

namespace dorven::fonted {

namespace {

// As long a path as the system takes (PATH_MAX counts the closing zero).
constexpr size_t kMaxTyped = PATH_MAX - 1;
constexpr size_t kShownTyped = 60;  // "> " and the cursor in a line of 64
constexpr char kMoreToTheLeft[] = "...";

// The typed line scrolls: its tail, marked where more is to the left.
std::string TypedLine(const std::string& text) {
    if (text.size() <= kShownTyped) return ShownText(text);
    const size_t tail = kShownTyped - (sizeof kMoreToTheLeft - 1);
    return kMoreToTheLeft + ShownText(std::string_view(text).substr(text.size() - tail));
}

}  // namespace

int Editor::getKey() {
    for (;;) {
        if (!pointerQueue_.empty()) {
            pointer_ = pointerQueue_.front();
            pointerQueue_.pop_front();
            return platform::kKeyNone;
        }
        if (const int k = frontend::WaitForInput(m_)) {
            shift_ = frontend::ShiftHeld(m_);
            return k;
        }
        takePointerNews();
    }
}

bool Editor::askLine(std::string_view question, std::string& text, bool complete, std::string_view hint,
                     bool proposed) {
    m_.host.setScreenName("prompt");
    // A phone's page raises its own keyboard meanwhile.
    frontend::AskingForText(m_, true);
    std::string matches;
    bool done = false;
    for (;;) {
        const std::string typed = "> " + TypedLine(text) + "_";
        message(question, typed, matches.empty() ? hint : matches);
        if (matches.empty()) showAnswers(2, hint, {platform::kKeyEnter, platform::kKeyEscape});
        // A name offered shows marked, as text that typing replaces.
        if (proposed) markBox(MessageTextBox(layout_, 1, 2, int(TypedLine(text).size())));
        const int k = getAnswer();
        if (k == platform::kKeyNone) continue;
        matches.clear();
        if (k == platform::kKeyEscape) break;
        if (k == platform::kKeyEnter && !text.empty()) {
            done = true;
            break;
        }
        // A file's name takes ASCII; other lines (a Unicode value typed as
        // the character) the code page's characters too.
        const bool typable = (k >= 32 && k <= 126) || (!complete && k >= 128 && k <= 255);
        if (proposed && typable) text.clear();
        proposed = false;
        if (k == platform::kKeyBackspace && !text.empty()) text.pop_back();
        if (k == platform::kKeyTab && complete) {
            // A completion longer than the system takes is no path: the
            // typed text stays as it was, never cut to a different name.
            const Completion c = CompleteFileName(text);
            if (c.text.size() <= kMaxTyped) text = c.text;
            if (c.matches.size() > 1) matches = MatchesLine(c.matches, kMessageChars);
        }
        if (typable && text.size() < kMaxTyped) text += char(k);
    }
    clearMessageBox();
    frontend::AskingForText(m_, false);
    return done;
}

namespace {

// The keys of a question's answers: `keys` (letters in lower case) and `also`.
std::vector<int> AnswerKeys(std::string_view keys, int also) {
    std::vector<int> out(keys.begin(), keys.end());
    out.push_back(also);
    return out;
}

}  // namespace

int Editor::askChoice(std::string_view line1, std::string_view line2, std::string_view keys) {
    m_.host.setScreenName("question");
    message(line1, line2);
    showAnswers(1, line2, AnswerKeys(keys, platform::kKeyEscape));
    for (;;) {
        const int k = getAnswer();
        if (k == platform::kKeyEscape) return k;
        if (k < 256 && keys.find(char(std::tolower(k))) != std::string_view::npos) return std::tolower(k);
    }
}

int Editor::tell(std::string_view text, std::string_view last, std::string_view keys) {
    const std::vector<std::string> lines = WrapText(text, kMessageChars);
    for (size_t at = 0;; at += 2) {
        const bool lastPage = at + 2 >= lines.size();
        const std::string second = at + 1 < lines.size() ? lines[at + 1] : "";
        const std::string_view end = lastPage ? last : "More: press SPACE BAR.";
        if (second.empty())
            message(lines[at], end);
        else
            message(lines[at], second, end);
        showAnswers(second.empty() ? 1 : 2, end, AnswerKeys(lastPage ? keys : "", platform::kKeySpace));
        for (;;) {
            const int k = getAnswer();
            if (k == platform::kKeySpace && !lastPage) break;
            const bool chosen = lastPage && k < 256 && keys.find(char(std::tolower(k))) != std::string_view::npos;
            if (k == platform::kKeySpace || chosen) {
                clearMessageBox();
                return chosen ? std::tolower(k) : k;
            }
        }
    }
}

void Editor::waitForSpace(std::string_view text) {
    m_.host.setScreenName("notice");
    tell(text, "Press SPACE BAR To Continue.");
}

}  // namespace dorven::fonted
