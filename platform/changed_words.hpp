#pragma once

#include <cstdint>
#include <cstring>

namespace dorven::platform {

// Where a row of 32-bit words (pixels, or a mode's packed planes) differs
// from the copy a display kept of it: the words first .. end - 1.
struct ChangedWords {
    int first = 0, end = 0;
    bool empty() const { return end <= first; }
};

// The changed words of `count` in `now` against `was`; empty when none.
inline ChangedWords FindChangedWords(const uint32_t* now, const uint32_t* was, int count) {
    if (count <= 0 || std::memcmp(now, was, size_t(count) * 4) == 0) return {};
    int first = 0, last = count - 1;
    while (now[first] == was[first]) ++first;
    while (now[last] == was[last]) --last;
    return {first, last + 1};
}

// As FindChangedWords, and the copy takes them: it is the row now.
inline ChangedWords TakeChangedWords(const uint32_t* now, uint32_t* was, int count) {
    const ChangedWords changed = FindChangedWords(now, was, count);
    if (!changed.empty())
        std::memcpy(was + changed.first, now + changed.first, size_t(changed.end - changed.first) * 4);
    return changed;
}

}  // namespace dorven::platform
