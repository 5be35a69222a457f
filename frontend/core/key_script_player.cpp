#include "frontend/core/key_script_player.hpp"

#include <utility>

namespace dorven::frontend {

KeyScriptPlayer::KeyScriptPlayer(KeyScript script, double startSeconds)
    : script_(std::move(script)), lastKeyTime_(startSeconds) {}

// A key that arrived before the program polled an empty buffer could be
// thrown away by the wait's first step, which empties the buffer: it waits
// for the program to be waiting, and reaches its next poll as a typed key
// would.
void KeyScriptPlayer::deliver(platform::Machine& machine, platform::Keyboard& keyboard, Recorder& recorder,
                              double nowSeconds) {
    while (next_ < script_.keys.size()) {
        const ScriptKey& k = script_.keys[next_];
        if (!k.typeAhead && !(sawEmpty_ && keyboard.empty())) return;
        // The wait is before the first of the repeats only.
        if (typedOfNext_ == 0 && nowSeconds - lastKeyTime_ < k.waitSeconds) return;
        recorder.point(machine, k.word);
        keyboard.push(k.key);  // a full buffer drops it, as the BIOS did
        lastKeyTime_ = nowSeconds;
        sawEmpty_ = false;
        ++delivered_;
        if (++typedOfNext_ >= k.repeat) {
            typedOfNext_ = 0;
            ++next_;
        }
    }
}

bool KeyScriptPlayer::poll(platform::Machine& machine, platform::Keyboard& keyboard, Recorder& recorder,
                           double nowSeconds) {
    deliver(machine, keyboard, recorder, nowSeconds);
    if (!keyboard.empty()) {
        sawEmpty_ = false;
        return true;
    }
    if (usedUp() && nowSeconds - lastKeyTime_ >= script_.trailingWaitSeconds) return false;
    sawEmpty_ = true;
    return true;
}

}  // namespace dorven::frontend
