#include "frontend/core/pacer.hpp"

#include <thread>

namespace dorven::frontend {

int64_t Pacer::nowNs() const {
    if (now_) return now_();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(WallClock::now().time_since_epoch()).count();
}

void Pacer::stop(uint64_t busNs) {
    if (!based_) return;
    const int64_t wall = nowNs();
    if (busNs >= baseBus_) done_.busNs += busNs - baseBus_;
    if (wall > baseWall_) done_.wallNs += uint64_t(wall - baseWall_);
    based_ = false;
}

void Pacer::start(uint64_t busNs) {
    stop(busNs);
    baseBus_ = busNs;
    baseWall_ = nowNs();
    based_ = true;
}

void Pacer::pause(uint64_t busNs) {
    pace(busNs);
    stop(busNs);
}

int64_t Pacer::owedNs(uint64_t busNs) {
    if (!enabled_) return 0;
    if (!based_ || busNs < baseBus_) {
        // First call, or the counters were set back: nothing to compare with.
        start(busNs);
        return 0;
    }
    const int64_t wall = nowNs();
    const int64_t ahead = int64_t(busNs - baseBus_) - (wall - baseWall_);
    if (ahead < -kMaxLagNs) {
        done_.writtenOffNs += uint64_t(-ahead);
        start(busNs);
        return 0;
    }
    return ahead < kMinWaitNs ? 0 : ahead;
}

void Pacer::pace(uint64_t busNs) {
    if (owedNs(busNs) <= 0) return;
    ++done_.waits;
    if (now_) return;  // a test clock does not move by sleeping
    // An absolute target, so oversleeping one wait is made good by the next.
    const auto target = WallClock::time_point(std::chrono::nanoseconds(baseWall_ + int64_t(busNs - baseBus_)));
    std::this_thread::sleep_until(target);
}

Pacer::Stats Pacer::stats(uint64_t busNs) const {
    Stats s = done_;
    if (based_) {
        const int64_t wall = nowNs();
        if (busNs >= baseBus_) s.busNs += busNs - baseBus_;
        if (wall > baseWall_) s.wallNs += uint64_t(wall - baseWall_);
    }
    return s;
}

void Pacer::resetStats(uint64_t busNs) {
    done_ = Stats{};
    based_ = false;
    if (enabled_) start(busNs);
}

double Pacer::Stats::drift() const {
    if (busNs == 0) return 0.0;
    return (double(wallNs) - double(busNs)) / double(busNs);
}

}  // namespace dorven::frontend
