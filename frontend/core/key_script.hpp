// Key scripts: the keys a headless run (or a test) types, with the pauses
// between them, as words separated by blanks:
//   space enter esc a..z A..Z 0..9 alt+r f1 ...   a key (see key_names.hpp)
//   KEY*N                                          the key N times
//   wait:500ms  wait:2s  wait:1.5s                 pause before the next key
//   type:KEY                                       type-ahead: pushed at once
//   # ...                                          a comment to the end of the line
// and the pointer's steps, at X,Y in the mode's pixels, with the left button
// unless one is named (:right, :middle), with Shift held when shift+ leads:
//   move:X,Y   press:X,Y   release:X,Y             the pointer, a button
//   click:X,Y  click:X,Y:right  dclick:X,Y         a click, a double click
//   drag:X,Y-X,Y  shift+click:X,Y                  press, move there, release
//   wheel:up  wheel:down  shift+wheel:down         one step of the wheel
// Each reaches the program at a poll of its own (a drag a pixel a poll),
// at the place it names, while the program waits, as keys do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frontend/core/pointer_action.hpp"
#include "platform/keyboard.hpp"

namespace dorven::frontend {

struct ScriptKey {
    std::string word;  // the key's name, for snapshot file names
    platform::Key key;
    double waitSeconds = 0.0;  // run-clock time since the previous key (or the start)
    bool typeAhead = false;    // type:KEY: does not wait for the program to poll an empty buffer
    int repeat = 1;            // KEY*N: typed N times, no wait between (kept as a count)
    // A pointer step instead of a key: its actions, one a poll (a wheel's
    // -1 up or +1 down; shift+ holds the left Shift, 0x02).
    std::vector<PointerAction> pointer;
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

// A pointer word's actions ("click:10,20", "drag:0,0-9,9:right", ...);
// false with a message when it is a pointer word written wrong, false and no
// message when it is no pointer word at all.
bool ParsePointerWord(std::string_view word, std::vector<PointerAction>& actions, std::string& error);

// The pointer steps' forms, as --list-keys prints them after the keys.
inline constexpr const char* kPointerStepForms[] = {
    "move:X,Y", "press:X,Y",  "release:X,Y",     "click:X,Y",        "dclick:X,Y",      "drag:X,Y-X,Y",
    "wheel:up", "wheel:down", "click:X,Y:right", "click:X,Y:middle", "shift+click:X,Y",
};

// A duration word's value: "500ms", "2s", "1.5s". False when malformed.
bool ParseDuration(std::string_view text, double& seconds);

}  // namespace dorven::frontend
