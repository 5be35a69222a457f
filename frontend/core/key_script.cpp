#include "frontend/core/key_script.hpp"

#include <algorithm>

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

}  // namespace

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

        if (word.substr(0, 5) == "wait:") {
            double seconds = 0.0;
            if (!ParseDuration(word.substr(5), seconds)) {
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
        if (name.substr(0, 5) == "type:") {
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
        platform::Key key;
        if (!LookUpKey(name, key)) {
            return refuse("unknown key '" + std::string(name) + "' in the key script");
        }
        typed += repeat;
        if (typed > kMaxScriptKeys) {
            return refuse("the key script types more than the bound of " + std::to_string(kMaxScriptKeys) +
                          " keys, repeats counted (at '" + std::string(word) + "')");
        }
        script.keys.push_back({std::string(name), key, pendingWait, typeAhead, repeat});
        pendingWait = 0.0;
    }
    script.trailingWaitSeconds = pendingWait;
    out = std::move(script);
    return true;
}

}  // namespace dorven::frontend
