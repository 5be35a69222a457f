// Key scripts: the keys a headless run (or a test) types, with the pauses
// between them, as words separated by blanks:
//   space enter esc a..z A..Z 0..9 alt+r f1 ...   a key (see key_names.hpp)
//   KEY*N                                          the key N times
//   wait:500ms  wait:2s  wait:1.5s                 pause before the next key
//   type:KEY                                       type-ahead: pushed at once
//   # ...                                          a comment to the end of the line
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/keyboard.hpp"

namespace dorven::frontend {

struct ScriptKey {
    std::string word;  // the key's name, for snapshot file names
    platform::Key key;
    double waitSeconds = 0.0;  // run-clock time since the previous key (or the start)
    bool typeAhead = false;    // type:KEY: does not wait for the program to poll an empty buffer
    int repeat = 1;            // KEY*N: typed N times, no wait between (kept as a count)
};

struct KeyScript {
    std::vector<ScriptKey> keys;
    double trailingWaitSeconds = 0.0;  // a wait after the last key keeps the run going
};

// The bounds of a script, so that no script can run for ever or fill memory:
// its text, the keys it types (repeats counted) and its waits added up.
inline constexpr size_t kMaxScriptBytes = 1u << 20;
inline constexpr long long kMaxScriptKeys = 20'000;
inline constexpr double kMaxScriptWaitSeconds = 3600.0;

// False with a message naming the bad word or the bound passed; `errorLine`
// (when given) gets the line of the text it is on, counted from 1.
bool ParseKeyScript(std::string_view text, KeyScript& out, std::string& error, int* errorLine = nullptr);

// A duration word's value: "500ms", "2s", "1.5s". False when malformed.
bool ParseDuration(std::string_view text, double& seconds);

}  // namespace dorven::frontend
