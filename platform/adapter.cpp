// CPU access to the planes and the register file of the Graphics Controller
// and the Sequencer. The display side (modes, rendering) is adapter_display.cpp;
// the read and write logic of one address is adapter_lanes.hpp. Every read
// loads the latches.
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
    mapMaskLanes_ = vga::kColourLanes[seq_.mapMask & 0x0F];
}

void Adapter::setGraphics(uint8_t index, uint8_t value) {
    const uint8_t v = value & vga::kGraphicsRegisters[index].width;
    switch (index) {
    // Each register into only the masks it feeds: the library loads them
    // by the hundred thousand, and the whole write logic again each time
    // cost more than the accesses between.
    case vga::kSetReset.index:
        gc_.setReset = v;
        write_.setReset = vga::kColourLanes[v];
        write_.fixedLanes = write_.setReset & ~write_.cpuLanes;
        break;
    case vga::kEnableSetReset.index: {
        gc_.enableSetReset = v;
        const uint32_t enable = vga::kColourLanes[v];
        write_.cpuLanes = ~enable;
        write_.fixedLanes = write_.setReset & enable;
        break;
    }
    case vga::kColourCompare.index:
        gc_.colourCompare = v;
        read_.compare = vga::kColourLanes[v];
        break;
    case vga::kDataRotate.index:
        gc_.dataRotate = v;
        deriveWritePath();
        break;
    case vga::kReadMapSelect.index:
        gc_.readMapSelect = v;
        read_.shift = uint8_t(8 * (v & vga::kPlaneNumberBits));
        break;
    case vga::kMode.index:
        gc_.mode = v;
        read_.mode1 = (v & vga::kReadMode1) != 0;
        derivePath();
        break;
    case vga::kColourDontCare.index:
        gc_.colourDontCare = v;
        read_.dontCare = vga::kColourLanes[v];
        break;
    case vga::kBitMask.index:
        gc_.bitMask = v;
        bitMaskLanes_ = vga::Spread(v);
        break;
    default: break;  // Miscellaneous: memory map and chaining, fixed here
    }
}

void Adapter::deriveWritePath() {
    vga::WriteLogic& w = write_;
    const int function = vga::FunctionOf(gc_.dataRotate);
    derivePath();
    const uint32_t enable = vga::kColourLanes[gc_.enableSetReset];
    w.setReset = vga::kColourLanes[gc_.setReset];
    w.cpuLanes = ~enable;
    w.fixedLanes = w.setReset & enable;
    w.andKeep = function == vga::kAnd ? 0 : 0xFFFFFFFFu;
    w.orLatch = function == vga::kOr ? 0xFFFFFFFFu : 0;
    w.xorLatch = function == vga::kXor ? 0xFFFFFFFFu : 0;
}

// The write mode, rotate count and function into the path.
void Adapter::derivePath() {
    vga::WriteLogic& w = write_;
    const int function = vga::FunctionOf(gc_.dataRotate);
    // Decided on locals: read back from the fields just stored, the two
    // bytes came as one wider load that waited on both stores.
    const uint8_t mode = gc_.mode & vga::kWriteModeBits;
    const uint8_t rotate = gc_.dataRotate & vga::kRotateCountBits;
    w.mode = mode;
    w.rotate = rotate;
    if (!(mode == 2 || (mode == 0 && rotate == 0)))
        w.path = vga::kWriteOther;
    else if (function == vga::kReplace)
        w.path = mode == 2 ? vga::kMode2Replace : vga::kMode0Replace;
    else
        w.path = mode == 2 ? vga::kMode2Function : vga::kMode0Function;
}

void Adapter::otherWrite(uint16_t offset, uint8_t value) {
    uint32_t& cell = planes_->cell[offset];
    cell = writtenLanes(vga::kWriteOther, cell, value);
    ++counters_.writes;
    countAccess(kWrite, offset, value);
}

void Adapter::writeOtherGraphics(uint8_t index, uint8_t value) {
    ++counters_.graphicsWrites[index];
    ++registerWrites_;
    ++otherRegisterWrites_;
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
        const uint32_t n = trace_ || write_.path == vga::kWriteOther ? 0 : BytesBeforeEvent(untilEvent_, 2, count);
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
        const uint32_t n = trace_ || write_.path == vga::kWriteOther ? 0 : BytesBeforeEvent(untilEvent_, 4, count);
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

// A stretch takes the read and write logic into locals (the stores into the
// planes leave them in registers). It never sees the other write path (the
// runs go byte by byte there): with that path's bit masked off, the compiler
// knows it and drops that case from the loop.
void Adapter::updateStretch(uint16_t offset, uint32_t count) {
    counters_.writes += count;
    untilEvent_ -= 2 * uint64_t(count);
    uint32_t* const cells = planes_->cell;
    const vga::ReadLogic r = read_;
    const vga::WriteLogic w = write_;
    const uint32_t bitMask = bitMaskLanes_, mapMask = mapMaskLanes_;
    if (w.path == vga::kMode0Replace && w.cpuLanes == 0 && offset + count <= kAddresses) {
        // Set/Reset on every plane: the byte read does not matter, and the
        // stretch does not wrap, so the compiler may take several at once.
        uint32_t* const first = cells + offset;
        latches_ = first[count - 1];
        for (uint32_t i = 0; i < count; ++i)
            first[i] = vga::WriteLanes(w, vga::kMode0Replace, first[i], first[i], 0, bitMask, mapMask);
        return;
    }
    const vga::WritePath path = vga::WritePath(w.path & vga::kCommonPathBits);
    uint32_t lanes = latches_;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t& cell = cells[uint16_t(offset + i)];
        lanes = cell;
        cell = vga::WriteLanes(w, path, lanes, lanes, vga::ReadLanes(r, lanes), bitMask, mapMask);
    }
    latches_ = lanes;
}

void Adapter::changeStretch(uint16_t offset, uint32_t count) {
    uint32_t* const cells = planes_->cell;
    const vga::ReadLogic r = read_;
    const vga::WriteLogic w = write_;
    const uint32_t mapMask = mapMaskLanes_;
    const vga::WritePath path = vga::WritePath(w.path & vga::kCommonPathBits);
    uint32_t lanes = latches_;
    uint8_t bitMask = gc_.bitMask;
    if (r.mode1 && path == vga::kMode0Replace && w.cpuLanes == 0 && offset + count <= kAddresses) {
        // DCHANGE2's own case: read mode 1 selects, Set/Reset on every plane
        // writes, and the stretch does not wrap. No byte written depends on
        // another: the compiler may take several at once. Each cell is read
        // before it is written, the last one's as the latches keep it.
        uint32_t* const first = cells + offset;
        lanes = first[count - 1];
        bitMask = vga::ReadLanes(r, lanes);
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t cell = first[i];
            first[i] =
                vga::WriteLanes(w, vga::kMode0Replace, cell, cell, 0, vga::Spread(vga::ReadLanes(r, cell)), mapMask);
        }
    } else {
        for (uint32_t i = 0; i < count; ++i) {
            uint32_t& cell = cells[uint16_t(offset + i)];
            lanes = cell;
            bitMask = vga::ReadLanes(r, lanes);
            // The second read finds the cell and the latches as the first left them.
            cell = vga::WriteLanes(w, path, lanes, lanes, vga::ReadLanes(r, lanes), vga::Spread(bitMask), mapMask);
        }
    }
    latches_ = lanes;
    gc_.bitMask = bitMask;
    bitMaskLanes_ = vga::Spread(bitMask);
    counters_.writes += count;
    registerWrites_ += count;
    untilEvent_ -= 4 * uint64_t(count);
}

// The line first, then the tick, as the access came before the tick it made due.
// Inline here (used only in this file) so that each event has it in itself,
// not one call more per traced access.
inline void Adapter::lineAndTick(AccessKind kind, uint16_t where, uint8_t value) {
    if (trace_) {
        traceAccess(kind, where, value);
        setUntilEvent(1);
        if (--untilTick_ != 0) return;
        untilTick_ = tickEvery_;
    } else {
        setUntilEvent(tickEvery_);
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
    setUntilEvent(trace_ ? 1 : tickEvery_);
}

void Adapter::resetCounters() {
    counters_ = BusCounters{};
    registerWrites_ = 0;
    otherRegisterWrites_ = 0;
    untilTick_ = tickEvery_;
    untilEvent_ = trace_ ? 1 : tickEvery_;
    countedTo_ = untilEvent_;
}

// The count to the tick goes on where it was, kept apart while every access
// has its line.
void Adapter::setTrace(TraceSink* sink) {
    if (sink && !trace_) {
        untilTick_ = untilEvent_;
        setUntilEvent(1);
    } else if (!sink && trace_) {
        setUntilEvent(untilTick_);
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
