/*
 * Prepares text for lines of limited width: wraps it, makes names printable, lists matches, and
 * finds which stretches of a line stand for which keys. The functions keep no state between calls.
 * Wrapping goes paragraph by paragraph, each one appending to the same list of lines, while
 * answers are looked up in a single line, so their positions count characters from its start.
 */
#include "programs/fonted/message_text.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>

#include "platform/key_codes.hpp"

namespace dorven::fonted {

namespace {

// Fills each line with as many words as fit; `width` must not be 0, or the loop that cuts long
// words would never end. "ab cdefgh" at width 4 gives "ab", "cdef" and "gh".
void WrapParagraph(std::string_view text, size_t width, std::vector<std::string>& lines) {
    const size_t before = lines.size();
    std::string line;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        size_t end = text.find(' ', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view word = text.substr(at, end - at);
        at = end;
        if (!line.empty() && line.size() + 1 + word.size() <= width) {
            line += ' ';
            line += word;
            continue;
        }
        if (!line.empty()) lines.push_back(std::move(line));
        line.clear();
        for (; word.size() > width; word.remove_prefix(width)) lines.emplace_back(word.substr(0, width));
        line = std::string(word);
    }
    // A blank paragraph still adds one empty line, so empty lines in the text survive.
    if (!line.empty() || lines.size() == before) lines.push_back(std::move(line));
}

// The key a part of a question's line stands for, 0 for none.
int AnswerKey(std::string_view part) {
    const size_t equals = part.find(" = ");
    const std::string_view name = equals == std::string_view::npos ? std::string_view() : part.substr(0, equals);
    // The cast is needed because a negative char is outside what isalnum accepts.
    if (name.size() == 1 && std::isalnum(uint8_t(name[0]))) return std::tolower(uint8_t(name[0]));
    if (name == "Esc") return platform::kKeyEscape;
    if (name == "ENTER") return platform::kKeyEnter;
    if (part.find("SPACE BAR") != std::string_view::npos) return platform::kKeySpace;
    return 0;
}

}  // namespace

std::vector<AnswerSpan> AnswersOfLine(std::string_view line, const std::vector<int>& keys, size_t width) {
    std::vector<AnswerSpan> answers;
    line = line.substr(0, std::min(line.size(), width));
    for (size_t at = 0; at < line.size();) {
        if (line[at] == ' ') {
            ++at;
            continue;
        }
        // Single blanks stay inside a part: "Y = Yes  N = No" has parts of 7 characters at 0 and 6
        // at 9.
        size_t end = line.find("  ", at);
        if (end == std::string_view::npos) end = line.size();
        const int key = AnswerKey(line.substr(at, end - at));
        if (key && std::find(keys.begin(), keys.end(), key) != keys.end()) answers.push_back({at, end - at, key});
        at = end;
    }
    return answers;
}

std::vector<std::string> WrapText(std::string_view text, size_t width) {
    std::vector<std::string> lines;
    if (width == 0) return lines;
    for (size_t start = 0;;) {
        const size_t newline = text.find('\n', start);
        WrapParagraph(text.substr(start, newline == std::string_view::npos ? std::string_view::npos : newline - start),
                      width, lines);
        if (newline == std::string_view::npos) break;
        start = newline + 1;
    }
    return lines;
}

std::string ShownName(const std::string& path) {
    const std::string name = std::filesystem::path(path).filename().string();
    // A path ending in a slash has no last part and is shown whole.
    return ShownText(name.empty() ? path : name);
}

std::string ShownText(std::string_view text) {
    std::string shown(text);
    for (char& c : shown)
        if (uint8_t(c) < 32 || uint8_t(c) > 126) c = '?';
    return shown;
}

std::string MatchesLine(const std::vector<std::string>& names, size_t width) {
    std::string line;
    for (const std::string& name : names) line += (line.empty() ? "" : " ") + ShownText(name);
    if (line.size() <= width) return line;
    const auto more = [](size_t n) { return "... and " + std::to_string(n) + " more"; };
    line.clear();
    // Five names of 5 characters at width 25: the first needs 5 + 1 + 14 = 20 and is taken, the
    // second 6 + 5 + 1 + 14 = 26 and is not, so the line ends with "... and 4 more".
    for (size_t i = 0; i < names.size(); ++i) {
        const std::string name = ShownText(names[i]);
        const size_t after = names.size() - i - 1;
        // Room for this name and, behind it, for the count of those after it.
        if (line.size() + name.size() + (after ? 1 + more(after).size() : 0) <= width) {
            line += name + (after ? " " : "");
            continue;
        }
        // The check of the name before left room for this count.
        return line + more(names.size() - i);
    }
    return line;
}

}  // namespace dorven::fonted
