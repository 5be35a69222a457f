/*
 * Turns the page's address query into run options in one pass. ParsePageQuery cuts the text at
 * each "&", splits a pair at its first "=", decodes both halves and hands them to Apply, which
 * checks the value and writes the option. Pairs take effect from left to right, so a later valid
 * value replaces an earlier one of the same name.
 */
#include "frontend/web/page_query.hpp"

#include <cstdint>

#include "frontend/core/speed_names.hpp"

namespace dorven::frontend {

namespace {

// Gives -1 for a character that is no hex digit, which Decode tests before it combines two digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// %XX and "+" as a form encodes them.
std::string Decode(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            // A "%" without two hex digits after it falls through and is kept as it stands: "%2F"
            // gives 2 * 16 + 15 = 47, a "/", while "%2" stays "%2".
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
            out += char(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

bool ParseNumber(const std::string& s, uint64_t max, uint64_t& out) {
    // Nine digits reach 999,999,999 at most, so the sum below cannot overflow.
    if (s.empty() || s.size() > 9) return false;
    out = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + uint64_t(c - '0');
    }
    return out <= max;
}

std::string LowerCase(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

bool Apply(const std::string& name, const std::string& value, std::string_view builtInKeys, Options& o,
           std::string& error) {
    if (name == "s") {
        uint64_t mode;
        // The order matters: `mode` is unset when parsing fails, and the short circuit keeps it
        // from being read then.
        if (!ParseNumber(value, 12, mode) || mode < 8) {
            error = "s=" + value + ": the mode is 8, 9, 10, 11 or 12 (the demo runs in mode 9)";
            return false;
        }
        o.commandTail = "/S=" + value;
    } else if (name == "clock") {
        if (value == "real")
            o.clock = platform::Clock::Kind::Real;
        else if (value == "virtual")
            o.clock = platform::Clock::Kind::Virtual;
        else {
            error = "clock=" + value + ": real or virtual";
            return false;
        }
        o.clockGiven = true;
    } else if (name == "start") {
        if (!ParseTimeOfDay(value, o.startTime)) {
            error = "start=" + value + ": a time of day as HH:MM:SS";
            return false;
        }
    } else if (name == "speed") {
        if (!ParseSpeed(value, o)) {
            error = "speed=" + value + ": " + SpeedChoices();
            return false;
        }
    } else if (name == "keys") {
        KeyScript script;
        std::string why;
        const bool tour = LowerCase(value) == "tour";
        if (tour && builtInKeys.empty()) {
            error = "keys=tour: this program has no built-in script";
            return false;
        }
        const std::string text = tour ? std::string(builtInKeys) : value;
        if (!ParseKeyScript(text, script, why)) {
            error = "keys: " + why;
            return false;
        }
        // Set only once the script has parsed, so a bad one leaves both fields as they were. The
        // text is kept as given ("tour" included); its presence tells RunProgramMain to use the
        // parsed script.
        o.keysScript = value;
        o.keyScript = std::move(script);
    }
    return true;
}

}  // namespace

bool ParsePageQuery(std::string_view query, std::string_view builtInKeys, Options& options, std::string& error) {
    if (!query.empty() && query.front() == '?') query.remove_prefix(1);
    bool ok = true;
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) continue;
        // Split before decoding, so an encoded "%26" or "%3D" stays part of the value.
        const size_t eq = pair.find('=');
        const std::string name = LowerCase(Decode(pair.substr(0, eq)));  // S=12 is s=12
        const std::string value = eq == std::string_view::npos ? std::string() : Decode(pair.substr(eq + 1));
        std::string why;
        // Apply stands first in the condition so that it still runs after an earlier pair has
        // failed.
        if (!Apply(name, value, builtInKeys, options, why) && ok) {
            error = why;  // the first one is reported
            ok = false;
        }
    }
    return ok;
}

}  // namespace dorven::frontend
