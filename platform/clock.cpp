// Time of day for the host's clock, real or virtual, and what bus traffic costs.
#include "platform/clock.hpp"

#include <cmath>
#include <ctime>

#include "platform/adapter.hpp"

namespace dorven::platform {

uint64_t BusCosts::of(const BusCounters& c) const { return of(c.reads, c.writes, c.registerWrites()); }

void Clock::configure(Kind kind, double startSecondsOfDay) {
    kind_ = kind;
    double s = std::fmod(startSecondsOfDay, kSecondsPerDay);
    if (!(s >= 0.0)) s = s < 0.0 ? s + kSecondsPerDay : 0.0;  // negative or NaN
    start_ = s;
    idleNs_ = 0;
}

double Clock::now(uint64_t busNs) const {
    if (kind_ == Kind::Real) return SystemTimeOfDay();
    // Whole seconds and the remainder apart, so long runs keep their precision.
    const uint64_t ns = busNs + idleNs_;
    const uint64_t whole = ns / 1'000'000'000u;
    const double frac = double(ns % 1'000'000'000u) / 1e9;
    const double t = start_ + double(whole % 86400u) + frac;
    return std::fmod(t, kSecondsPerDay);
}

double Clock::ticks(uint64_t busNs) const {
    const double t = now(busNs);
    return std::floor(t / kTickSeconds) * kTickSeconds;
}

double SystemTimeOfDay() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    const std::time_t secs = ts.tv_sec;
    std::tm local{};
    localtime_r(&secs, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ts.tv_nsec / 1e9;
}

}  // namespace dorven::platform
