// The window's clock and the periods its parts share.
#pragma once

#include <chrono>
#include <cstdint>

namespace dorven::frontend::window_timing {

constexpr int64_t kMs = 1'000'000;
constexpr int64_t kPumpEveryNs = 2 * kMs;    // events while the program draws
constexpr int64_t kPaceChunkNs = 8 * kMs;    // longest blind sleep while pacing
constexpr int64_t kMessageNs = 2'000 * kMs;  // a note in the title stays this long

inline int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace dorven::frontend::window_timing
