// Types a key script into the BIOS buffer as a visitor would: a key goes in
// at a poll once its wait is over on the run's clock and, unless it is
// type-ahead, once a poll has found the buffer empty (the program is then
// waiting for it). Each key is a snapshot point. The headless runner and the
// web page share it, so the same script gives the same run on either.
#pragma once

#include <cstddef>

#include "frontend/core/key_script.hpp"
#include "frontend/core/recorder.hpp"
#include "platform/keyboard.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

class KeyScriptPlayer {
public:
    // `startSeconds`: the run clock's reading at the start (the first wait
    // counts from it).
    KeyScriptPlayer(KeyScript script, double startSeconds);

    // One keyboard poll at `nowSeconds` on the run clock: the keys that are
    // due go in. False when the script is used up, its last wait is over and
    // the program finds the buffer empty: no key will ever come.
    bool poll(platform::Machine& machine, platform::Keyboard& keyboard, Recorder& recorder, double nowSeconds);

    size_t keysDelivered() const { return delivered_; }  // repeats counted
    bool usedUp() const { return next_ >= script_.keys.size(); }

private:
    void deliver(platform::Machine& machine, platform::Keyboard& keyboard, Recorder& recorder, double nowSeconds);

    KeyScript script_;
    size_t next_ = 0;            // the next key of the script
    int typedOfNext_ = 0;        // its repeats typed so far
    size_t actionOfNext_ = 0;    // of a pointer step: its actions done so far
    bool pointerActed_ = false;  // this poll moved the pointer
    size_t delivered_ = 0;
    double lastKeyTime_;     // run clock when the last key went in (or the start)
    bool sawEmpty_ = false;  // the previous poll left the program an empty buffer
};

}  // namespace dorven::frontend
