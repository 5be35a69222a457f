// The run's speeds by the names the command line, the page's address and
// the window's F11 give them, and the one range of a speed of the user's
// own: nanoseconds of bus time an access.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frontend/core/run_options.hpp"

namespace dorven::frontend {

struct SpeedName {
    Speed speed;
    const char* word;
};

// The named speeds, in the order F11 goes round them.
inline constexpr SpeedName kSpeedNames[] = {
    {Speed::Period, "period"},
    {Speed::Clone, "clone"},
    {Speed::Max, "max"},
};

// A speed of the user's own. 0 would charge nothing and make every paced
// wait spin; beyond 10 ms an access a screen takes hours.
inline constexpr uint32_t kMinSpeedNs = 1;
inline constexpr uint32_t kMaxSpeedNs = 9'999'999;

// "period", "clone", "max", or a number of nanoseconds within the range
// (Speed::Custom): sets the options' speed, customNs and speedGiven. False,
// the options untouched, for anything else.
bool ParseSpeed(std::string_view word, Options& options);

// What ParseSpeed takes, for messages: "max, period, clone or ...".
std::string SpeedChoices();

// The speed's name; "custom" for a speed of the user's own.
const char* SpeedWord(Speed speed);

// The speed after `speed` in F11's round; a speed of the user's own joins
// the round at its start.
Speed NextSpeed(Speed speed);

}  // namespace dorven::frontend
