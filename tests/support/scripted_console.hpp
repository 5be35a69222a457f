// A console that types scripted keys the way the headless runner does: a key
// enters the buffer only at a poll after one that found it empty. When the
// script is used up and the program still polls, it throws instead of hanging.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/console.hpp"
#include "platform/keyboard.hpp"
#include "platform/machine.hpp"

namespace dorven::test_support {

struct KeysUsedUp : std::runtime_error {
    explicit KeysUsedUp(const std::string& what) : std::runtime_error(what) {}
};

class ScriptedConsole : public platform::Console {
public:
    // Throws KeysUsedUp(`usedUp`) at the poll after `pollsAllowed` polls that
    // found both the script and the buffer empty.
    ScriptedConsole(int pollsAllowed, std::string usedUp) : pollsAllowed_(pollsAllowed), usedUp_(std::move(usedUp)) {}

    std::deque<platform::Key> keys;
    // Called with the key's number (0 for the first) just before it is typed:
    // the program is then waiting for it, showing what the user would see.
    std::function<void(size_t)> beforeKey;
    size_t typed = 0;

    void present(platform::Machine&) override {}
    void idle(platform::Machine&) override {}
    void tick(platform::Machine&) override {}
    void modeChanged(platform::Machine&, int) override {}
    void pollKeys(platform::Machine&, platform::Keyboard& keyboard) override {
        if (!keyboard.empty()) {
            armed_ = false;
            return;
        }
        if (armed_ && !keys.empty()) {
            if (beforeKey) beforeKey(typed);
            ++typed;
            keyboard.push(keys.front());
            keys.pop_front();
            armed_ = false;
            return;
        }
        armed_ = true;
        if (keys.empty() && ++pollsAfter_ > pollsAllowed_) throw KeysUsedUp(usedUp_);
    }

private:
    int pollsAllowed_;
    std::string usedUp_;
    bool armed_ = false;
    int pollsAfter_ = 0;
};

}  // namespace dorven::test_support
