// The message box's text: a paragraph broken into lines at blanks, so that
// no word is split between two lines, and file names as the screen shows
// them, and the matches of Tab completion.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace dorven::fonted {

// A line of the message box, from x = 112 to the box's edge.
constexpr size_t kMessageChars = 64;

// `text` as lines of at most `width` characters, broken at spaces (which are
// dropped where a line breaks) and at every newline; only a word longer than
// a line is cut.
std::vector<std::string> WrapText(std::string_view text, size_t width);

// What the title and the messages show of a file name: its last part,
// printable ASCII only.
std::string ShownName(const std::string& path);

// `text` as the screen shows a name from outside: printable ASCII as it is,
// '?' for every other byte (a control character would draw as a symbol, or
// break the line).
std::string ShownText(std::string_view text);

// An answer a line of the message box offers: the characters it takes and
// the key it stands for.
struct AnswerSpan {
    size_t first = 0, chars = 0;
    int key = 0;
};

// The answers of a question's line: its parts, between runs of two or more
// blanks, that read "KEY = ..." (KEY a letter or digit, Esc, ENTER or SPACE
// BAR) or ask for the SPACE BAR ("Press SPACE BAR To Continue."), for those
// of `keys` (key numbers, letters in lower case) only. A part past `width`
// characters is cut there.
std::vector<AnswerSpan> AnswersOfLine(std::string_view line, const std::vector<int>& keys,
                                      size_t width = kMessageChars);

// Tab completion's matches on one line of `width`: as many names as fit,
// then how many more there are ("... and 12 more") when not all do.
std::string MatchesLine(const std::vector<std::string>& names, size_t width);

}  // namespace dorven::fonted
