// Real-mode memory with the adapter's window at A0000h..AFFFFh.
#include "platform/address_space.hpp"

namespace dorven::platform {

AddressSpace::AddressSpace(Adapter& adapter) : adapter_(adapter), ram_(kSize, 0) {}

void AddressSpace::updateRun(uint16_t segment, uint16_t offset, uint32_t count) {
    if (segment == kVideoSegment) {
        adapter_.updateRun(offset, count);
        return;
    }
    for (uint32_t k = 0; k < count; ++k) {
        const uint16_t at = uint16_t(offset + k);
        write8(segment, at, read8(segment, at));
    }
}

void AddressSpace::changeRun(uint16_t segment, uint16_t offset, uint32_t count) {
    if (segment == kVideoSegment) {
        adapter_.changeRun(offset, count);
        return;
    }
    for (uint32_t k = 0; k < count; ++k) {
        const uint16_t at = uint16_t(offset + k);
        adapter_.write(vga::kBitMask, read8(segment, at));
        write8(segment, at, read8(segment, at));
    }
}

uint16_t AddressSpace::read16(uint16_t segment, uint16_t offset) {
    const uint8_t lo = read8(segment, offset);
    const uint8_t hi = read8(segment, uint16_t(offset + 1));
    return uint16_t(lo | (hi << 8));
}

void AddressSpace::write16(uint16_t segment, uint16_t offset, uint16_t value) {
    write8(segment, offset, uint8_t(value));
    write8(segment, uint16_t(offset + 1), uint8_t(value >> 8));
}

uint16_t AddressSpace::peek16(uint32_t linearAddress) const {
    return uint16_t(peek(linearAddress) | (peek(linearAddress + 1) << 8));
}

void AddressSpace::poke16(uint32_t linearAddress, uint16_t value) {
    poke(linearAddress, uint8_t(value));
    poke(linearAddress + 1, uint8_t(value >> 8));
}

}  // namespace dorven::platform
