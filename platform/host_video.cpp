// Set/Reset painting and plane-by-plane reading for the host's drawing.
#include "platform/host_video.hpp"

namespace dorven::platform {

SetResetPainter::SetResetPainter(Adapter& adapter, uint8_t planes)
    : a_(adapter), colour_(planes & vga::kAllPlanes), bitMask_(adapter.graphics().bitMask) {
    // Registers are at rest between drawings; only ones that are not are set.
    if (a_.graphics().mode != vga::kMode.rest) a_.write(vga::kMode, vga::kMode.rest);
    if (a_.graphics().dataRotate != vga::kDataRotate.rest) a_.write(vga::kDataRotate, vga::kDataRotate.rest);
    if (a_.sequencer().mapMask != vga::kMapMask.rest) a_.write(vga::kMapMask, vga::kMapMask.rest);
    a_.write(vga::kSetReset, colour_);
    a_.write(vga::kEnableSetReset, vga::kAllPlanes);
}

SetResetPainter::~SetResetPainter() {
    flush();
    if (bitMask_ != vga::kBitMask.rest) a_.write(vga::kBitMask, vga::kBitMask.rest);
    a_.write(vga::kEnableSetReset, vga::kEnableSetReset.rest);
    a_.write(vga::kSetReset, vga::kSetReset.rest);
}

void SetResetPainter::colour(uint8_t planes) {
    flush();
    planes &= vga::kAllPlanes;
    if (planes == colour_) return;
    colour_ = planes;
    a_.write(vga::kSetReset, colour_);
}

void SetResetPainter::paint(uint16_t offset, uint8_t mask) {
    if (mask == 0) return;
    if (mask != bitMask_) {
        bitMask_ = mask;
        a_.write(vga::kBitMask, mask);
    }
    if (mask != 0xFF) a_.cpuRead(offset);
    a_.cpuWrite(offset, 0xFF);
}

void SetResetPainter::plot(int x, int y) {
    const int at = vga::ByteAddress(x, y);
    const uint8_t bit = uint8_t(0x80 >> (x & 7));
    if (at == pendingOffset_) {
        pendingMask_ |= bit;
        return;
    }
    flush();
    pendingOffset_ = at;
    pendingMask_ = bit;
}

void SetResetPainter::flush() {
    if (pendingOffset_ < 0) return;
    paint(uint16_t(pendingOffset_), pendingMask_);
    pendingOffset_ = -1;
    pendingMask_ = 0;
}

void SetResetPainter::span(int y, int x1, int x2) {
    flush();
    vga::ForEachSpanByte(
        vga::RowAddress(y), x1, x2, [this](uint16_t at, uint8_t mask) { paint(at, mask); },
        [this](uint16_t at, int count) {
            for (int k = 0; k < count; ++k) paint(uint16_t(at + k), 0xFF);
        });
}

int ReadPlanes(Adapter& adapter, int x, int y) {
    if (adapter.graphics().mode != vga::kMode.rest) adapter.write(vga::kMode, vga::kMode.rest);
    const uint16_t at = vga::ByteAddress(x, y);
    const uint8_t bit = uint8_t(0x80 >> (x & 7));
    int colour = 0;
    for (int plane = 0; plane < 4; ++plane) {
        adapter.write(vga::kReadMapSelect, uint8_t(plane));
        if (adapter.cpuRead(at) & bit) colour |= 1 << plane;
    }
    adapter.write(vga::kReadMapSelect, vga::kReadMapSelect.rest);
    return colour;
}

}  // namespace dorven::platform
