// Tab completion of a typed file name from the folder it names (the working
// folder when it names none): the longest start that every entry beginning
// with the typed text shares, a folder ending in "/".
#pragma once

#include <string>
#include <vector>

namespace dorven::fonted {

struct Completion {
    std::string text;                  // the typed text completed as far as it goes
    std::vector<std::string> matches;  // the entries (names only) that begin with it, sorted
};

Completion CompleteFileName(const std::string& typed);

}  // namespace dorven::fonted
