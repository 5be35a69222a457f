// The machine's time of day. `Real` follows the system clock; `Virtual` starts
// at a set time and moves only with bus time and a fixed step per idle poll,
// so a headless run is reproducible to the byte.
#pragma once

#include <cstdint>

namespace dorven::platform {

struct BusCounters;

// What one bus access costs, in nanoseconds.
struct BusCosts {
    uint32_t readNs = 1000;
    uint32_t writeNs = 1000;
    uint32_t registerNs = 1000;
    static BusCosts period() { return {1000, 1000, 1000}; }  // 8 MHz ISA EGA/VGA
    static BusCosts clone() { return {625, 375, 375}; }      // fast 16-bit card
    uint64_t of(const BusCounters& counters) const;
    uint64_t of(uint64_t reads, uint64_t writes, uint64_t registerWrites) const {
        return reads * readNs + writes * writeNs + registerWrites * registerNs;
    }
};

class Clock {
public:
    enum class Kind { Real, Virtual };
    static constexpr double kSecondsPerDay = 86400.0;
    static constexpr uint64_t kIdleStepNs = 1'000'000;  // one idle poll: 1 ms
    // DOS ticks: 1193180 / 65536 Hz, about 18.2 a second.
    static constexpr double kTickSeconds = 65536.0 / 1193180.0;

    void configure(Kind kind, double startSecondsOfDay);
    Kind kind() const { return kind_; }

    // Seconds since midnight, not rounded to ticks.
    double now(uint64_t busNs) const;
    // As the host's clock reads it: seconds since midnight, rounded down to
    // whole DOS ticks.
    double ticks(uint64_t busNs) const;

    void idlePoll() { idleNs_ += kIdleStepNs; }
    uint64_t idleNs() const { return idleNs_; }

private:
    Kind kind_ = Kind::Virtual;
    double start_ = 0.0;
    uint64_t idleNs_ = 0;
};

// Seconds since midnight of the system's local time.
double SystemTimeOfDay();

}  // namespace dorven::platform
