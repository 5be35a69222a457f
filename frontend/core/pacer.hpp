// Keeps bus time in step with the wall clock, so a paced run draws at the
// speed of the card it stands in for. The program runs far faster than any
// ISA card did; whenever its bus time gets ahead of the wall clock, the
// front end waits the difference.
//
// Time is measured from a base (bus time, wall time). Waiting for a key is
// no bus time at all, so after an idle wait the front end re-bases: the time
// spent waiting is not owed, and the next animation starts at its own speed.
#pragma once

#include <chrono>
#include <cstdint>

namespace dorven::frontend {

class Pacer {
public:
    using WallClock = std::chrono::steady_clock;

    // Behind by more than this (the process was stopped, the window was
    // dragged), the lost time is written off: catching up would run the
    // program unpaced and show its animations too fast.
    static constexpr int64_t kMaxLagNs = 100'000'000;
    // Ahead by less than this is not worth a sleep: the next tick comes soon.
    static constexpr int64_t kMinWaitNs = 200'000;

    explicit Pacer(bool enabled = true) : enabled_(enabled) {}

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // How long the program should wait now that its bus time reads `busNs`:
    // 0 when it is not ahead (or pacing is off). Writes off a lag beyond
    // kMaxLagNs. The first call sets the base.
    int64_t owedNs(uint64_t busNs);
    // Waits (sleeps) until bus time and wall time agree.
    void pace(uint64_t busNs);
    // Around a wait that is no bus time (a key, the pause key): stop() closes
    // the stretch paced so far, start() opens a new one, so the time between
    // is not owed. owedNs() and pace() start a stretch themselves if needed.
    void stop(uint64_t busNs);
    void start(uint64_t busNs);
    // Before such a wait: waits what the stretch drawn so far still owes,
    // then closes it. start() opens the next one after the wait.
    void pause(uint64_t busNs);

    // Paced time so far: bus time against the wall time it took, both over
    // the stretches between re-bases, the current one included.
    struct Stats {
        uint64_t busNs = 0;
        uint64_t wallNs = 0;
        uint64_t writtenOffNs = 0;  // lags given up (part of wallNs)
        uint64_t waits = 0;         // times pace() had to sleep
        // (wall - bus) / bus: positive when the program ran slower than paced.
        double drift() const;
    };
    Stats stats(uint64_t busNs) const;
    // Forgets the stretches so far and starts one here.
    void resetStats(uint64_t busNs);

    // For tests: the wall clock reading to use instead of the real one.
    void setClockForTest(int64_t (*now)()) { now_ = now; }

private:
    int64_t nowNs() const;

    bool enabled_;
    bool based_ = false;
    uint64_t baseBus_ = 0;
    int64_t baseWall_ = 0;
    Stats done_;  // closed stretches
    int64_t (*now_)() = nullptr;
};

}  // namespace dorven::frontend
