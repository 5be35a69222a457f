// 1 MiB of real-mode memory. An address is (segment << 4) + offset wrapped to
// 20 bits; offsets are 16-bit and wrap inside their segment. A0000h..AFFFFh
// is the adapter's window: reads and writes there go through its logic.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/adapter.hpp"

namespace dorven::platform {

class AddressSpace {
public:
    static constexpr uint32_t kSize = 1u << 20;
    static constexpr uint16_t kVideoSegment = 0xA000;
    static constexpr uint16_t kTextSegment = 0xB800;  // 80 x 25 cells, char + attribute

    explicit AddressSpace(Adapter& adapter);

    static constexpr uint32_t linear(uint16_t segment, uint16_t offset) {
        return ((uint32_t(segment) << 4) + offset) & (kSize - 1);
    }

    uint8_t read8(uint16_t segment, uint16_t offset);
    void write8(uint16_t segment, uint16_t offset, uint8_t value);
    // The adapter's runs (adapter.hpp) at segment:offset on; outside the
    // video segment byte by byte, the same accesses either way.
    void updateRun(uint16_t segment, uint16_t offset, uint32_t count);
    void changeRun(uint16_t segment, uint16_t offset, uint32_t count);
    // Little-endian words; the second byte's offset wraps inside the segment.
    uint16_t read16(uint16_t segment, uint16_t offset);
    void write16(uint16_t segment, uint16_t offset, uint16_t value);

    // Ordinary memory outside the video window, not counted as bus traffic.
    // Video addresses read as the plane bytes would not: use the adapter.
    uint8_t peek(uint32_t linearAddress) const { return ram_[linearAddress & (kSize - 1)]; }
    void poke(uint32_t linearAddress, uint8_t value) { ram_[linearAddress & (kSize - 1)] = value; }
    // Every byte of RAM back to 0, as at power-on (video memory is the adapter's).
    void clear() { std::fill(ram_.begin(), ram_.end(), uint8_t{0}); }
    uint16_t peek16(uint32_t linearAddress) const;
    void poke16(uint32_t linearAddress, uint16_t value);

    Adapter& adapter() { return adapter_; }

private:
    static constexpr uint32_t kVideoBase = uint32_t(kVideoSegment) << 4;
    static constexpr bool inVideoWindow(uint32_t a) { return (a & 0xF0000u) == kVideoBase; }

    Adapter& adapter_;
    std::vector<uint8_t> ram_;
};

// Inline: every video byte the library touches comes through here.
inline uint8_t AddressSpace::read8(uint16_t segment, uint16_t offset) {
    const uint32_t a = linear(segment, offset);
    if (inVideoWindow(a)) return adapter_.cpuRead(uint16_t(a - kVideoBase));
    return ram_[a];
}

inline void AddressSpace::write8(uint16_t segment, uint16_t offset, uint8_t value) {
    const uint32_t a = linear(segment, offset);
    if (inVideoWindow(a))
        adapter_.cpuWrite(uint16_t(a - kVideoBase), value);
    else
        ram_[a] = value;
}

}  // namespace dorven::platform
