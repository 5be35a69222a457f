// The console of a run without a window: keys come from a key script, frames
// are seen only as snapshots, and time is the machine's own (the virtual
// clock moves by bus time and idle polls, so nothing waits for the wall clock
// unless a speed other than max asks for pacing).
#pragma once

#include <chrono>
#include <cstddef>

#include "frontend/core/key_script.hpp"
#include "frontend/core/pacer.hpp"
#include "frontend/core/recorder.hpp"
#include "platform/console.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

class HeadlessConsole : public platform::Console {
public:
    // `paced`: keep bus time from running ahead of the wall clock.
    HeadlessConsole(platform::Machine& machine, KeyScript script, Recorder& recorder, bool paced);

    void present(platform::Machine&) override {}
    void pollKeys(platform::Machine& machine, platform::Keyboard& keyboard) override;
    void idle(platform::Machine& machine) override;
    void tick(platform::Machine& machine) override;
    void modeChanged(platform::Machine&, int) override {}

    size_t keysDelivered() const { return delivered_; }  // repeats counted
    const Pacer& pacer() const { return pacer_; }
    // Bus time and idle steps: the time the machine has lived through.
    static uint64_t machineNs(const platform::Machine& m) { return m.busNs() + m.clock.idleNs(); }

private:
    double sinceLastKey(platform::Machine& machine) const;
    double runSeconds(const platform::Machine& machine) const;
    void deliver(platform::Machine& machine, platform::Keyboard& keyboard);

    KeyScript script_;
    Recorder& recorder_;
    size_t next_ = 0;      // the next key of the script
    int typedOfNext_ = 0;  // its repeats typed so far
    size_t delivered_ = 0;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    double lastKeyTime_ = 0.0;  // run clock when the last key went in (or the start)
    bool sawEmpty_ = false;     // the previous poll left the program an empty buffer
    Pacer pacer_;               // off at --speed max
};

}  // namespace dorven::frontend
