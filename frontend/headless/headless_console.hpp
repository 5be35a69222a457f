// The console of a run without a window: keys come from a key script, frames
// are seen only as snapshots, and time is the machine's own (the virtual
// clock moves by bus time and idle polls, so nothing waits for the wall clock
// unless a speed other than max asks for pacing).
#pragma once

#include <chrono>
#include <cstddef>

#include "frontend/core/key_script.hpp"
#include "frontend/core/key_script_player.hpp"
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

    size_t keysDelivered() const { return player_.keysDelivered(); }  // repeats counted
    const Pacer& pacer() const { return pacer_; }

private:
    double runSeconds(const platform::Machine& machine) const;

    Recorder& recorder_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    KeyScriptPlayer player_;
    Pacer pacer_;  // off at --speed max
};

}  // namespace dorven::frontend
