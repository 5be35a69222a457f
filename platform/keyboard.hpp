// The BIOS keyboard buffer: (character, scan code) pairs, 15 of them. A key
// typed into a full buffer is dropped, as the BIOS beeped and dropped it.
#pragma once

#include <array>
#include <cstdint>

namespace dorven::platform {

struct Key {
    uint8_t character = 0;  // 0 for extended keys (arrows, Alt+letter, F-keys)
    uint8_t scanCode = 0;
    // The BIOS shift flags as they were when the key was typed (bits 0 and 1
    // the Shift keys, 2 Ctrl, 3 Alt): reading the key puts them in the data
    // area (0040:0017), where programs look for Shift with an arrow.
    uint8_t shifts = 0;
    bool operator==(const Key&) const = default;
};

class Keyboard {
public:
    static constexpr int kCapacity = 15;

    bool push(Key key);  // false when the buffer was full
    bool pop(Key& key);
    bool empty() const { return count_ == 0; }
    bool full() const { return count_ == kCapacity; }
    int size() const { return count_; }
    void clear() { head_ = count_ = 0; }

private:
    std::array<Key, kCapacity> keys_{};
    int head_ = 0;
    int count_ = 0;
};

}  // namespace dorven::platform
