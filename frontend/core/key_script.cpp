#include "frontend/core/key_script.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "frontend/core/key_names.hpp"

namespace dorven::frontend {

namespace {

constexpr int kMaxRepeat = 10000;
constexpr double kMaxWaitSeconds = 24 * 3600.0;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// "X,Y" with each 0 to 9999 (the mouse keeps it inside the mode).
bool ParsePoint(std::string_view text, int& x, int& y) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return false;
    const std::string_view a = text.substr(0, comma), b = text.substr(comma + 1);
    if (!AllDigits(a) || !AllDigits(b) || a.size() > 4 || b.size() > 4) return false;
    x = std::stoi(std::string(a));
    y = std::stoi(std::string(b));
    return true;
}

// Whether `word` begins with `prefix` ("wait:", "type:"), in any case, as
// the key names are read.
bool HasPrefix(std::string_view word, std::string_view prefix) {
    if (word.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(uint8_t(word[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool ParsePointerWord(std::string_view word, std::vector<PointerAction>& actions, std::string& error) {
    using Kind = PointerAction::Kind;
    uint8_t shifts = 0;
    // Case-insensitive, as the key names are ("Click:5,5", "Shift+Wheel:Up").
    std::string lower(word);
    for (char& c : lower) c = char(std::tolower(uint8_t(c)));
    std::string_view w = lower;
    if (w.substr(0, 6) == "shift+") {
        shifts = 0x02;  // the left Shift
        w.remove_prefix(6);
    }
    const size_t colon = w.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string_view verb = w.substr(0, colon);
    std::string_view rest = w.substr(colon + 1);
    if (verb != "move" && verb != "press" && verb != "release" && verb != "click" && verb != "dclick" &&
        verb != "drag" && verb != "wheel") {
        return false;
    }
    const std::string usage = "bad pointer step '" + std::string(word) +
                              "' in the key script (X,Y each 0 to 9999, kept inside the screen; use e.g. "
                              "click:100,50, click:100,50:right, drag:10,10-90,40, move:5,5, wheel:up)";
    actions.clear();
    if (verb == "wheel") {
        if (rest != "up" && rest != "down") return error = usage, false;
        actions.push_back({Kind::Wheel, 0, 0, platform::MouseButton::Left, rest == "up" ? -1 : 1, shifts});
        return true;
    }
    platform::MouseButton button = platform::MouseButton::Left;
    if (const size_t c = rest.find(':'); c != std::string_view::npos) {
        const std::string_view name = rest.substr(c + 1);
        if (name == "left")
            button = platform::MouseButton::Left;
        else if (name == "right")
            button = platform::MouseButton::Right;
        else if (name == "middle")
            button = platform::MouseButton::Middle;
        else
            return error = usage, false;
        rest = rest.substr(0, c);
    }
    auto act = [&](Kind kind, int x, int y) { actions.push_back({kind, x, y, button, 0, shifts}); };
    int x = 0, y = 0;
    if (verb == "drag") {
        const size_t dash = rest.find('-');
        int x2 = 0, y2 = 0;
        if (dash == std::string_view::npos || !ParsePoint(rest.substr(0, dash), x, y) ||
            !ParsePoint(rest.substr(dash + 1), x2, y2)) {
            return error = usage, false;
        }
        act(Kind::Move, x, y);
        act(Kind::Press, x, y);
        // A pixel a poll along the longer axis, so every place on the way is seen.
        const int steps = std::max(std::abs(x2 - x), std::abs(y2 - y));
        for (int i = 1; i <= steps; ++i) {
            act(Kind::Move, x + (x2 - x) * i / steps, y + (y2 - y) * i / steps);
        }
        act(Kind::Release, x2, y2);
        return true;
    }
    if (!ParsePoint(rest, x, y)) return error = usage, false;
    if (verb == "move") {
        act(Kind::Move, x, y);
    } else if (verb == "press") {
        act(Kind::Move, x, y);
        act(Kind::Press, x, y);
    } else if (verb == "release") {
        act(Kind::Move, x, y);
        act(Kind::Release, x, y);
    } else {
        act(Kind::Move, x, y);
        for (int n = verb == "dclick" ? 2 : 1; n > 0; --n) {
            act(Kind::Press, x, y);
            act(Kind::Release, x, y);
        }
    }
    return true;
}

bool ParseDuration(std::string_view text, double& seconds) {
    double scale = 0.0;
    if (text.size() > 2 && text.substr(text.size() - 2) == "ms") {
        scale = 0.001;
        text.remove_suffix(2);
    } else if (text.size() > 1 && text.back() == 's') {
        scale = 1.0;
        text.remove_suffix(1);
    } else {
        return false;
    }
    const size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (!AllDigits(whole) || (point != std::string_view::npos && !AllDigits(fraction))) return false;
    if (whole.size() > 9 || fraction.size() > 9) return false;
    double value = 0.0;
    for (char c : whole) value = value * 10 + (c - '0');
    double place = 0.1;
    for (char c : fraction) {
        value += (c - '0') * place;
        place /= 10;
    }
    value *= scale;
    if (value > kMaxWaitSeconds) return false;
    seconds = value;
    return true;
}

bool ParseKeyScript(std::string_view text, KeyScript& out, std::string& error, int* errorLine) {
    size_t wordStart = 0;
    // Every refusal below is of the word that starts at wordStart.
    auto refuse = [&](std::string message) {
        error = std::move(message);
        if (errorLine) *errorLine = 1 + int(std::count(text.begin(), text.begin() + long(wordStart), '\n'));
        return false;
    };
    if (text.size() > kMaxScriptBytes) {
        error = "the key script is " + std::to_string(text.size()) + " bytes, more than the bound of " +
                std::to_string(kMaxScriptBytes);
        return false;
    }
    KeyScript script;
    double pendingWait = 0.0, totalWait = 0.0;
    long long typed = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (IsBlank(text[i])) {
            ++i;
            continue;
        }
        if (text[i] == '#') {  // comment: skip to the end of the line
            while (i < text.size() && text[i] != '\n') ++i;
            continue;
        }
        size_t end = i;
        wordStart = i;
        while (end < text.size() && !IsBlank(text[end])) ++end;
        const std::string_view word = text.substr(i, end - i);
        i = end;

        if (HasPrefix(word, "wait:")) {
            double seconds = 0.0;
            std::string duration(word.substr(5));
            for (char& c : duration) c = char(std::tolower(uint8_t(c)));
            if (!ParseDuration(duration, seconds)) {
                return refuse("bad wait '" + std::string(word) + "' in the key script (use e.g. wait:500ms, wait:2s)");
            }
            pendingWait += seconds;
            totalWait += seconds;
            if (totalWait > kMaxScriptWaitSeconds) {
                return refuse("the key script's waits add up to more than the bound of 1 h (at '" + std::string(word) +
                              "')");
            }
            continue;
        }
        std::string_view name = word;
        bool typeAhead = false;
        if (HasPrefix(name, "type:")) {
            typeAhead = true;
            name.remove_prefix(5);
        }
        int repeat = 1;
        // "*N" repeats; a lone "*" is no key (it is called "asterisk").
        const size_t star = name.rfind('*');
        if (star != std::string_view::npos) {
            const std::string_view count = name.substr(star + 1);
            if (star == 0 || !AllDigits(count) || count.size() > 5 || std::stoi(std::string(count)) < 1 ||
                std::stoi(std::string(count)) > kMaxRepeat) {
                return refuse("bad repeat '" + std::string(word) + "' in the key script: a key repeats 1 to " +
                              std::to_string(kMaxRepeat) + " times (e.g. space*3)");
            }
            repeat = std::stoi(std::string(count));
            name = name.substr(0, star);
        }
        std::vector<PointerAction> pointer;
        std::string pointerError;
        if (ParsePointerWord(name, pointer, pointerError)) {
            typed += (long long)repeat * (long long)pointer.size();
            if (typed > kMaxScriptKeys) {
                return refuse("the key script types more than the bound of " + std::to_string(kMaxScriptKeys) +
                              " keys, repeats and pointer steps counted (at '" + std::string(word) + "')");
            }
            // The verb, as the snapshots' names say it.
            std::string verb(name.substr(0, name.find(':')));
            for (char& c : verb) c = char(std::tolower(uint8_t(c)));
            script.keys.push_back({std::move(verb), {}, pendingWait, typeAhead, repeat, std::move(pointer)});
            pendingWait = 0.0;
            continue;
        }
        if (!pointerError.empty()) return refuse(pointerError);
        platform::Key key;
        if (!LookUpKey(name, key)) {
            return refuse("unknown key '" + std::string(name) + "' in the key script");
        }
        typed += repeat;
        if (typed > kMaxScriptKeys) {
            return refuse("the key script types more than the bound of " + std::to_string(kMaxScriptKeys) +
                          " keys, repeats counted (at '" + std::string(word) + "')");
        }
        script.keys.push_back({std::string(name), key, pendingWait, typeAhead, repeat, {}});
        pendingWait = 0.0;
    }
    script.trailingWaitSeconds = pendingWait;
    out = std::move(script);
    return true;
}

}  // namespace dorven::frontend
