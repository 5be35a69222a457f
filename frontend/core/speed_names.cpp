/*
 * Converts between speed words, numbers and the Speed enum by way of kSpeedNames, so a new entry
 * there reaches parsing, naming and the F11 round; SpeedChoices() spells the words out itself and
 * must be changed along with the table.
 */
#include "frontend/core/speed_names.hpp"

namespace dorven::frontend {

bool ParseSpeed(std::string_view word, Options& options) {
    for (const SpeedName& s : kSpeedNames)
        if (word == s.word) {
            options.speed = s.speed;
            options.speedGiven = true;
            return true;
        }
    // Digits only: no sign, no blanks; leading zeros do no harm.
    if (word.empty()) return false;
    uint32_t ns = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
        ns = ns * 10 + uint32_t(c - '0');
        // Checked after each digit, so ns is at most 99'999'999 before the test and cannot
        // overflow 32 bits, however long the word.
        if (ns > kMaxSpeedNs) return false;
    }
    if (ns < kMinSpeedNs) return false;
    options.speed = Speed::Custom;
    options.customNs = ns;
    options.speedGiven = true;
    return true;
}

std::string SpeedChoices() {
    return "max, period, clone or nanoseconds an access from " + std::to_string(kMinSpeedNs) + " to " +
           std::to_string(kMaxSpeedNs);
}

const char* SpeedWord(Speed speed) {
    for (const SpeedName& s : kSpeedNames)
        if (s.speed == speed) return s.word;
    return "custom";
}

Speed NextSpeed(Speed speed) {
    constexpr size_t kCount = sizeof kSpeedNames / sizeof kSpeedNames[0];
    for (size_t i = 0; i < kCount; ++i)
        if (kSpeedNames[i].speed == speed) return kSpeedNames[(i + 1) % kCount].speed;
    return kSpeedNames[0].speed;
}

}  // namespace dorven::frontend
