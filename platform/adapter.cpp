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

#include <cstring>
#include <numeric>

namespace dorven::platform {

uint64_t BusCounters::registerWrites() const {
    return std::accumulate(graphicsWrites.begin(), graphicsWrites.end(), uint64_t{0}) +
           std::accumulate(sequencerWrites.begin(), sequencerWrites.end(), uint64_t{0});
}

// The planes start cleared (make_unique value-initialises them).
Adapter::Adapter() : planes_(std::make_unique<Planes>()) {
    LookUpDisplayMode(9, mode_);
    deriveAll();
}

void Adapter::deriveAll() {
    for (int i = 0; i < vga::kGraphicsCount; ++i) {
        const uint8_t* fields[] = {&gc_.setReset,   &gc_.enableSetReset, &gc_.colourCompare,
                                   &gc_.dataRotate, &gc_.readMapSelect,  &gc_.mode,
                                   nullptr,         &gc_.colourDontCare, &gc_.bitMask};
        if (fields[i]) setGraphics(uint8_t(i), *fields[i]);
    }
    mapMaskLanes_ = kColourLanes[seq_.mapMask & 0x0F];
}

void Adapter::setGraphics(uint8_t index, uint8_t value) {
    const uint8_t v = value & vga::kGraphicsRegisters[index].width;
    switch (index) {
    case vga::kSetReset.index:
        gc_.setReset = v;
        setResetLanes_ = kColourLanes[v];
        deriveWritePath();
        break;
    case vga::kEnableSetReset.index:
        gc_.enableSetReset = v;
        enableSetResetLanes_ = kColourLanes[v];
        deriveWritePath();
        break;
    case vga::kColourCompare.index:
        gc_.colourCompare = v;
        compareLanes_ = kColourLanes[v];
        break;
    case vga::kDataRotate.index:
        gc_.dataRotate = v;
        function_ = uint8_t(vga::FunctionOf(v));
        rotate_ = v & vga::kRotateCountBits;
        deriveWritePath();
        break;
    case vga::kReadMapSelect.index:
        gc_.readMapSelect = v;
        readShift_ = uint8_t(8 * (v & vga::kPlaneNumberBits));
        break;
    case vga::kMode.index:
        gc_.mode = v;
        writeMode_ = v & vga::kWriteModeBits;
        readMode_ = (v & vga::kReadMode1) ? 1 : 0;
        deriveWritePath();
        break;
    case vga::kColourDontCare.index:
        gc_.colourDontCare = v;
        dontCareLanes_ = kColourLanes[v];
        break;
    case vga::kBitMask.index:
        gc_.bitMask = v;
        bitMaskLanes_ = spread(v);
        break;
    default: break;  // Miscellaneous: memory map and chaining, fixed here
    }
}

void Adapter::deriveWritePath() {
    if (!(writeMode_ == 2 || (writeMode_ == 0 && rotate_ == 0)))
        writePath_ = kWriteOther;
    else if (function_ == vga::kReplace)
        writePath_ = writeMode_ == 2 ? kMode2Replace : kMode0Replace;
    else
        writePath_ = writeMode_ == 2 ? kMode2Function : kMode0Function;
    cpuLanes_ = ~enableSetResetLanes_;
    fixedLanes_ = setResetLanes_ & enableSetResetLanes_;
    andKeep_ = function_ == vga::kAnd ? 0 : 0xFFFFFFFFu;
    orLatch_ = function_ == vga::kOr ? 0xFFFFFFFFu : 0;
    xorLatch_ = function_ == vga::kXor ? 0xFFFFFFFFu : 0;
}

void Adapter::otherWrite(uint16_t offset, uint8_t value) {
    uint32_t& cell = planes_->cell[offset];
    const uint32_t l = latches_;
    uint32_t data;
    uint32_t bitMask = bitMaskLanes_;
    switch (writeMode_) {
    case 0:
        data = (spread(rotateRight(value, rotate_)) & ~enableSetResetLanes_) | (setResetLanes_ & enableSetResetLanes_);
        break;
    case 1:
        // Latches straight back into the planes: no ALU, no Bit Mask.
        data = l;
        bitMask = 0xFFFFFFFFu;
        break;
    default:
        // Write mode 3: Set/Reset is the data, the rotated CPU byte ANDs the
        // Bit Mask.
        data = setResetLanes_;
        bitMask &= spread(rotateRight(value, rotate_));
        break;
    }
    if (writeMode_ != 1) {
        switch (function_) {
        case vga::kReplace: break;
        case vga::kAnd: data &= l; break;
        case vga::kOr: data |= l; break;
        default: data ^= l; break;
        }
    }
    const uint32_t out = l ^ ((data ^ l) & bitMask);
    cell ^= (cell ^ out) & mapMaskLanes_;
    ++counters_.writes;
    countAccess(kWrite, offset, value);
}

void Adapter::writeOtherGraphics(uint8_t index, uint8_t value) {
    ++counters_.graphicsWrites[index];
    ++registerWrites_;
    if (index < vga::kGraphicsCount) setGraphics(index, value);
    countAccess(kGraphics, index, value);
}

// How many runs' bytes of `accesses` accesses each can go before the access
// the next event falls on; none while tracing (every access has its line) or
// on the write paths the stretches do not take.
namespace {
uint32_t BytesBeforeEvent(uint64_t untilEvent, unsigned accesses, uint32_t count) {
    const uint64_t n = (untilEvent - 1) / accesses;
    return n < count ? uint32_t(n) : count;
}
}  // namespace

void Adapter::updateRun(uint16_t offset, uint32_t count) {
    while (count > 0) {
        const uint32_t n = trace_ || writePath_ == kWriteOther ? 0 : BytesBeforeEvent(untilEvent_, 2, count);
        if (n > 0) {
            updateStretch(offset, n);
            offset = uint16_t(offset + n);
            count -= n;
            if (count == 0) break;
        }
        // The byte the event falls on, one access at a time.
        cpuWrite(offset, cpuRead(offset));
        offset = uint16_t(offset + 1);
        --count;
    }
}

void Adapter::changeRun(uint16_t offset, uint32_t count) {
    while (count > 0) {
        const uint32_t n = trace_ || writePath_ == kWriteOther ? 0 : BytesBeforeEvent(untilEvent_, 4, count);
        if (n > 0) {
            changeStretch(offset, n);
            offset = uint16_t(offset + n);
            count -= n;
            if (count == 0) break;
        }
        writeGraphics(vga::kBitMask.index, cpuRead(offset));
        cpuWrite(offset, cpuRead(offset));
        offset = uint16_t(offset + 1);
        --count;
    }
}

namespace {

// The read logic and write mode 0 or 2 of a stretch, in locals.
struct Stretch {
    bool readMode1;
    unsigned readShift;
    uint32_t compare, dontCare;
    bool mode2, function;
    uint32_t cpuLanes, fixedLanes, andKeep, orLatch, xorLatch;

    uint8_t read(uint32_t lanes) const {
        if (!readMode1) return uint8_t(lanes >> readShift);
        uint32_t diff = (lanes ^ compare) & dontCare;
        diff |= diff >> 16;
        diff |= diff >> 8;
        return uint8_t(~diff);
    }
    // The byte the CPU writes over the latches it read: the new cell under
    // the Bit Mask and Map Mask lanes `mask`.
    uint32_t write(uint32_t latch, uint8_t value, uint32_t mask, const std::array<uint32_t, 16>& colourLanes) const {
        uint32_t data = mode2 ? colourLanes[value & 0x0F] : (uint32_t(value) * 0x01010101u & cpuLanes) | fixedLanes;
        if (function) data = ((data & (latch | andKeep)) | (latch & orLatch)) ^ (latch & xorLatch);
        return latch ^ ((data ^ latch) & mask);
    }
};

}  // namespace

void Adapter::updateStretch(uint16_t offset, uint32_t count) {
    counters_.reads += count;
    counters_.writes += count;
    untilEvent_ -= 2 * uint64_t(count);
    uint32_t* const cells = planes_->cell;
    const uint32_t mask = bitMaskLanes_ & mapMaskLanes_;
    if (writePath_ == kMode0Replace && cpuLanes_ == 0 && offset + count <= kAddresses) {
        // Set/Reset on every plane: the byte read does not matter, and the
        // stretch does not wrap, so the compiler may take several at once.
        const uint32_t fixed = fixedLanes_;
        uint32_t* const first = cells + offset;
        latches_ = first[count - 1];
        for (uint32_t i = 0; i < count; ++i) first[i] ^= (fixed ^ first[i]) & mask;
        return;
    }
    const Stretch s{readMode_ != 0,
                    readShift_,
                    compareLanes_,
                    dontCareLanes_,
                    writePath_ == kMode2Replace || writePath_ == kMode2Function,
                    writePath_ == kMode0Function || writePath_ == kMode2Function,
                    cpuLanes_,
                    fixedLanes_,
                    andKeep_,
                    orLatch_,
                    xorLatch_};
    uint32_t lanes = latches_;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t& cell = cells[uint16_t(offset + i)];
        lanes = cell;
        cell = s.write(lanes, s.read(lanes), mask, kColourLanes);
    }
    latches_ = lanes;
}

void Adapter::changeStretch(uint16_t offset, uint32_t count) {
    const Stretch s{readMode_ != 0,
                    readShift_,
                    compareLanes_,
                    dontCareLanes_,
                    writePath_ == kMode2Replace || writePath_ == kMode2Function,
                    writePath_ == kMode0Function || writePath_ == kMode2Function,
                    cpuLanes_,
                    fixedLanes_,
                    andKeep_,
                    orLatch_,
                    xorLatch_};
    uint32_t* const cells = planes_->cell;
    const uint32_t mapMask = mapMaskLanes_;
    uint32_t lanes = latches_;
    uint8_t bitMask = gc_.bitMask;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t& cell = cells[uint16_t(offset + i)];
        lanes = cell;
        bitMask = s.read(lanes);
        // The second read finds the cell and the latches as the first left them.
        cell = s.write(lanes, s.read(lanes), spread(bitMask) & mapMask, kColourLanes);
    }
    latches_ = lanes;
    gc_.bitMask = bitMask;
    bitMaskLanes_ = spread(bitMask);
    counters_.reads += 2 * uint64_t(count);
    counters_.writes += count;
    counters_.graphicsWrites[vga::kBitMask.index] += count;
    registerWrites_ += count;
    untilEvent_ -= 4 * uint64_t(count);
}

// The line first, then the tick, as the access came before the tick it made due.
// Inline here (used only in this file) so that each event has it in itself,
// not one call more per traced access.
inline void Adapter::lineAndTick(AccessKind kind, uint16_t where, uint8_t value) {
    if (trace_) {
        traceAccess(kind, where, value);
        untilEvent_ = 1;
        if (--untilTick_ != 0) return;
        untilTick_ = tickEvery_;
    } else {
        untilEvent_ = tickEvery_;
    }
    if (tickHook_) tickHook_();
}

void Adapter::event(AccessKind kind, uint16_t where, uint8_t value) { lineAndTick(kind, where, value); }

uint8_t Adapter::readEvent(uint16_t where, uint8_t value) {
    lineAndTick(kRead, where, value);
    return value;
}

void Adapter::setTickHook(std::function<void()> hook, uint32_t every) {
    tickHook_ = std::move(hook);
    tickEvery_ = every == 0 ? 1 : every;
    untilTick_ = tickEvery_;
    untilEvent_ = trace_ ? 1 : tickEvery_;
}

void Adapter::resetCounters() {
    counters_ = BusCounters{};
    registerWrites_ = 0;
    untilTick_ = tickEvery_;
    untilEvent_ = trace_ ? 1 : tickEvery_;
}

// The count to the tick goes on where it was, kept apart while every access
// has its line.
void Adapter::setTrace(TraceSink* sink) {
    if (sink && !trace_) {
        untilTick_ = untilEvent_;
        untilEvent_ = 1;
    } else if (!sink && trace_) {
        untilEvent_ = untilTick_;
    }
    trace_ = sink;
    traceBuffer_ = sink ? sink->buffer() : nullptr;
}

namespace {

// Byte -> its two hex digits.
struct HexPairs {
    char digits[256][2];
    constexpr HexPairs() : digits{} {
        constexpr char kDigits[] = "0123456789abcdef";
        for (int b = 0; b < 256; ++b) {
            digits[b][0] = kDigits[b >> 4];
            digits[b][1] = kDigits[b & 0xF];
        }
    }
};
constexpr HexPairs kHex;

}  // namespace

void Adapter::traceAccess(AccessKind kind, uint16_t where, uint8_t value) const {
    // "rd ", "wr ", "gc ", "seq ", each in four bytes, and its length.
    static constexpr char kKinds[4][4] = {{'r', 'd', ' '}, {'w', 'r', ' '}, {'g', 'c', ' '}, {'s', 'e', 'q', ' '}};
    char local[16];
    char* const start = traceBuffer_ ? traceBuffer_->room() : local;
    char* p = start;
    std::memcpy(p, kKinds[kind], 4);
    p += kind == kSequencer ? 4 : 3;
    // The offset without leading zeros, the value in two digits.
    char offset[4];
    std::memcpy(offset, kHex.digits[where >> 8], 2);
    std::memcpy(offset + 2, kHex.digits[where & 0xFF], 2);
    const int digits = where >= 0x1000 ? 4 : where >= 0x100 ? 3 : where >= 0x10 ? 2 : 1;
    std::memcpy(p, offset + 4 - digits, size_t(digits));
    p += digits;
    *p++ = ' ';
    std::memcpy(p, kHex.digits[value], 2);
    p += 2;
    if (traceBuffer_) {
        *p++ = '\n';
        traceBuffer_->commit(p);
    } else {
        trace_->line(std::string_view(start, size_t(p - start)));
    }
}

bool Adapter::atRest() const {
    return gc_.setReset == vga::kSetReset.rest && gc_.enableSetReset == vga::kEnableSetReset.rest &&
           gc_.dataRotate == vga::kDataRotate.rest && gc_.mode == vga::kMode.rest &&
           gc_.colourDontCare == vga::kColourDontCare.rest && gc_.bitMask == vga::kBitMask.rest &&
           seq_.mapMask == vga::kMapMask.rest;
}

}  // namespace dorven::platform
