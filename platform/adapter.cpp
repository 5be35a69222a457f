// CPU access to the planes and the register file of the Graphics Controller
// and the Sequencer. The display side (modes, rendering) is adapter_display.cpp.
//
// Write path, per plane p (all four planes at once, one byte lane each):
//   data  = write mode 0: CPU byte rotated, or Set/Reset bit p spread over the
//           byte where Enable Set/Reset bit p is on
//           write mode 2: bit p of the CPU byte spread over the byte
//   alu   = data, data AND latch, data OR latch, data XOR latch (Function)
//   out   = alu where the Bit Mask is 1, latch where it is 0
//   plane = out if Map Mask bit p is on, else unchanged
// Read path: every read loads the latches. Read mode 0 returns the plane of
// Read Map Select; read mode 1 returns 1 for each pixel whose colour matches
// Colour Compare on the planes Colour Don't Care marks.
#include "platform/adapter.hpp"

#include <cstdio>
#include <numeric>

namespace dorven::platform {

uint64_t BusCounters::registerWrites() const {
    return std::accumulate(graphicsWrites.begin(), graphicsWrites.end(), uint64_t{0}) +
           std::accumulate(sequencerWrites.begin(), sequencerWrites.end(), uint64_t{0});
}

Adapter::Adapter() : planes_(kAddresses, 0) {
    LookUpDisplayMode(9, mode_);
    derive();
}

void Adapter::derive() {
    setResetLanes_ = kColourLanes[gc_.setReset & 0x0F];
    enableSetResetLanes_ = kColourLanes[gc_.enableSetReset & 0x0F];
    compareLanes_ = kColourLanes[gc_.colourCompare & 0x0F];
    dontCareLanes_ = kColourLanes[gc_.colourDontCare & 0x0F];
    bitMaskLanes_ = Spread(gc_.bitMask);
    mapMaskLanes_ = kColourLanes[seq_.mapMask & 0x0F];
    writeMode_ = gc_.mode & vga::kWriteModeBits;
    readMode_ = (gc_.mode & vga::kReadMode1) ? 1 : 0;
    function_ = uint8_t(vga::FunctionOf(gc_.dataRotate));
    rotate_ = gc_.dataRotate & vga::kRotateCountBits;
    readShift_ = uint8_t(8 * (gc_.readMapSelect & vga::kPlaneNumberBits));
    cpuLanes_ = ~enableSetResetLanes_;
    fixedLanes_ = setResetLanes_ & enableSetResetLanes_;
    if (writeMode_ == 0 && rotate_ == 0)
        writeOp_ = uint8_t(kWrite0Replace + function_);
    else if (writeMode_ == 2)
        writeOp_ = uint8_t(kWrite2Replace + function_);
    else
        writeOp_ = kWriteOther;
}

uint32_t Adapter::otherWrite(uint32_t cell, uint8_t value) const {
    const uint32_t l = latches_;
    uint32_t data;
    uint32_t bitMask = bitMaskLanes_;
    switch (writeMode_) {
    case 0:
        data = (Spread(RotateRight(value, rotate_)) & cpuLanes_) | fixedLanes_;
        break;
    case 1:
        // Latches straight back into the planes: no ALU, no Bit Mask.
        return cell ^ ((cell ^ l) & mapMaskLanes_);
    default:
        // Write mode 3: Set/Reset is the data, the rotated CPU byte ANDs the
        // Bit Mask.
        data = setResetLanes_;
        bitMask &= Spread(RotateRight(value, rotate_));
        break;
    }
    switch (function_) {
    case vga::kReplace: break;
    case vga::kAnd: data &= l; break;
    case vga::kOr: data |= l; break;
    default: data ^= l; break;
    }
    const uint32_t out = l ^ ((data ^ l) & bitMask);
    return cell ^ ((cell ^ out) & mapMaskLanes_);
}

void Adapter::tick() {
    tickBase_ = counters_.reads + counters_.writes;
    if (tickHook_) tickHook_();
}

void Adapter::setTickHook(std::function<void()> hook, uint32_t every) {
    tickHook_ = std::move(hook);
    tickEvery_ = every == 0 ? 1 : every;
    tickBase_ = counters_.reads + counters_.writes;
}

void Adapter::traceAccess(const char* kind, uint16_t where, uint8_t value) const {
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%s %x %02x", kind, unsigned(where), unsigned(value));
    trace_->line(std::string_view(text, size_t(n)));
}

void Adapter::out16(uint16_t port, uint16_t value) {
    const uint8_t index = uint8_t(value & 0xFF);
    const uint8_t data = uint8_t(value >> 8);
    if (port == vga::kGraphicsPort)
        writeGraphics(index, data);
    else if (port == vga::kSequencerPort)
        writeSequencer(index, data);
}

void Adapter::writeGraphics(uint8_t index, uint8_t value) {
    ++counters_.graphicsWrites[index];
    --tickBase_;
    if (trace_) [[unlikely]]
        traceAccess("gc", index, value);
    if (index < vga::kGraphicsCount) {
        const uint8_t v = value & vga::kGraphicsRegisters[index].width;
        switch (index) {
        case vga::kSetReset.index: gc_.setReset = v; break;
        case vga::kEnableSetReset.index: gc_.enableSetReset = v; break;
        case vga::kColourCompare.index: gc_.colourCompare = v; break;
        case vga::kDataRotate.index: gc_.dataRotate = v; break;
        case vga::kReadMapSelect.index: gc_.readMapSelect = v; break;
        case vga::kMode.index: gc_.mode = v; break;
        case vga::kColourDontCare.index: gc_.colourDontCare = v; break;
        case vga::kBitMask.index: gc_.bitMask = v; break;
        default: break;   // Miscellaneous: memory map and chaining, fixed here
        }
        derive();
    }
    countAccess();
}

void Adapter::writeSequencer(uint8_t index, uint8_t value) {
    ++counters_.sequencerWrites[index];
    --tickBase_;
    if (trace_) [[unlikely]]
        traceAccess("seq", index, value);
    if (index == vga::kMapMask.index) {
        seq_.mapMask = value & vga::kMapMask.width;
        derive();
    }
    countAccess();
}

bool Adapter::atRest() const {
    return gc_.setReset == vga::kSetReset.rest && gc_.enableSetReset == vga::kEnableSetReset.rest &&
           gc_.dataRotate == vga::kDataRotate.rest && gc_.mode == vga::kMode.rest &&
           gc_.colourDontCare == vga::kColourDontCare.rest && gc_.bitMask == vga::kBitMask.rest &&
           seq_.mapMask == vga::kMapMask.rest;
}

}  // namespace dorven::platform
