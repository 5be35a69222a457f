// A word for a shell command line that the tests hand to std::system.
#pragma once

#include <string>

namespace dorven::test_support {

// `s` in single quotes, each quote of its own closed, escaped and reopened.
inline std::string ShellQuote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

}  // namespace dorven::test_support
