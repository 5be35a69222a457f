/*
 * Settles and interprets a run's options: reads a time of day, fills in the headless speed and
 * clock where none was given, and maps the speed to bus costs.
 */
#include "frontend/core/run_options.hpp"

namespace dorven::frontend {

bool ParseTimeOfDay(const std::string& text, double& seconds) {
    int h = 0, m = 0, s = 0;
    size_t i = 0;
    auto number = [&](int digitsMin, int digitsMax, int& out) {
        int n = 0;
        out = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && n < digitsMax) {
            out = out * 10 + (text[i++] - '0');
            ++n;
        }
        return n >= digitsMin;
    };
    auto colon = [&] { return i < text.size() && text[i++] == ':'; };
    // The steps run left to right, each moving i on: "9:05:00" gives 9, 5 and 0, so 32700 seconds,
    // while "9:5:00" fails because minutes need two digits. On failure `seconds` is left as it
    // was.
    if (!number(1, 2, h) || !colon() || !number(2, 2, m) || !colon() || !number(2, 2, s) || i != text.size() ||
        h > 23 || m > 59 || s > 59)
        return false;
    seconds = h * 3600.0 + m * 60.0 + s;
    return true;
}

void UseHeadlessDefaults(Options& options) {
    if (!options.speedGiven) options.speed = Speed::Max;
    if (!options.clockGiven) options.clock = platform::Clock::Kind::Virtual;
}

platform::BusCosts CostsOf(const Options& options) {
    switch (options.speed) {
    case Speed::Clone: return platform::BusCosts::clone();
    case Speed::Custom: return {options.customNs, options.customNs, options.customNs};
    case Speed::Max:
    case Speed::Period: break;
    }
    return platform::BusCosts::period();
}

}  // namespace dorven::frontend
