// The planar EGA/VGA adapter: four bit planes behind the A000h window, the
// Graphics Controller (port 3CEh) and the Sequencer's Map Mask (port 3C4h).
//
// Planes are packed: one uint32_t per video address, byte lane p = plane p.
// The latches are one uint32_t. Every CPU read, CPU write and register write
// is counted, so the library's cost rules can be checked exactly and the
// front end can charge bus time.
//
// The registers, their bits and resting values are in vga_registers.hpp.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/adapter_lanes.hpp"
#include "platform/display_modes.hpp"
#include "platform/trace_sink.hpp"
#include "platform/vga_registers.hpp"

namespace dorven::platform {

// Each at its resting value to begin with.
struct GraphicsRegisters {
    uint8_t setReset = vga::kSetReset.rest;
    uint8_t enableSetReset = vga::kEnableSetReset.rest;
    uint8_t colourCompare = vga::kColourCompare.rest;
    uint8_t dataRotate = vga::kDataRotate.rest;
    uint8_t readMapSelect = vga::kReadMapSelect.rest;
    uint8_t mode = vga::kMode.rest;
    uint8_t colourDontCare = vga::kColourDontCare.rest;
    uint8_t bitMask = vga::kBitMask.rest;
    bool operator==(const GraphicsRegisters&) const = default;
};

struct SequencerRegisters {
    uint8_t mapMask = vga::kMapMask.rest;
    bool operator==(const SequencerRegisters&) const = default;
};

// Bus traffic since the last reset. Register writes are kept per index.
struct BusCounters {
    uint64_t reads = 0;
    uint64_t writes = 0;
    // By index. Every index a byte can hold has its slot: writes to indices
    // with no register behind them still cost a bus cycle. Known registers:
    // Graphics Controller 0..8, Sequencer 0..4.
    std::array<uint64_t, 256> graphicsWrites{};
    std::array<uint64_t, 256> sequencerWrites{};
    // Sums of the slots (the adapter keeps running totals of its own).
    uint64_t registerWrites() const;
    uint64_t accesses() const { return reads + writes + registerWrites(); }
};

class Adapter {
public:
    static constexpr uint32_t kAddresses = 0x10000;  // 64 KiB per plane

    Adapter();

    // CPU access to the A000h window; offset is within the segment.
    // Always inlined, as the address space's read8 and write8 that call
    // them: the library makes one of these per video byte, and the write's
    // branches, one per path, make it look too long to inline unasked.
    [[gnu::always_inline]] uint8_t cpuRead(uint16_t offset);
    [[gnu::always_inline]] void cpuWrite(uint16_t offset, uint8_t value);

    // Runs of `count` consecutive bytes from `offset` (wrapping inside the
    // segment), as the library touches a row: the very accesses, counts,
    // ticks and trace lines of the single accesses they stand for, done with
    // the state in registers between one tick (or trace line) and the next.
    // Each byte read, then the byte read written back: the Set/Reset update.
    void updateRun(uint16_t offset, uint32_t count);
    // Each byte read, what was read loaded into the Bit Mask (an OUT to
    // 3CEh index 8), then read and written back: recolouring the pixels the
    // read logic selects.
    void changeRun(uint16_t offset, uint32_t count);

    // A 16-bit OUT: index in the low byte, value in the high byte.
    void out16(uint16_t port, uint16_t value);
    void writeGraphics(uint8_t index, uint8_t value);
    void writeSequencer(uint8_t index, uint8_t value);
    // A register of the map by name: the same as an OUT to its port and index.
    void write(const vga::Register& r, uint8_t value) {
        if (r.port == vga::kSequencerPort)
            writeSequencer(r.index, value);
        else
            writeGraphics(r.index, value);
    }

    // A mode set as the BIOS did it: clears the planes, puts every register
    // at its resting value, keeps the latches. Unknown numbers return false
    // and change nothing.
    bool setMode(int number);
    const DisplayMode& mode() const { return mode_; }
    // Mode sets so far: with the writes counted, what tells a watcher that
    // the planes cannot have changed since it last looked.
    uint64_t modeSets() const { return modeSets_; }

    const GraphicsRegisters& graphics() const { return gc_; }
    const SequencerRegisters& sequencer() const { return seq_; }
    uint32_t latches() const { return latches_; }
    // True when every register that must be restored is at rest (Colour
    // Compare and Read Map Select are not restored, so they are not looked at).
    bool atRest() const;

    // Direct plane access for the display, tests and snapshots (not counted).
    uint32_t packed(uint16_t offset) const { return planes_->cell[offset]; }
    // All kAddresses of them, for a display that compares rows of them.
    const uint32_t* packedCells() const { return planes_->cell; }
    void setPacked(uint16_t offset, uint32_t lanes) { planes_->cell[offset] = lanes; }
    uint8_t planeByte(int plane, uint16_t offset) const;
    void setPlaneByte(int plane, uint16_t offset, uint8_t value);
    // Colour 0..15 of pixel (x, y), 80 bytes per row.
    int pixel(int x, int y) const;
    void setPixel(int x, int y, int colour);

    // Fills `out` (width * height bytes) with the palette index of each pixel
    // of the current graphics mode, as ShownColour has it (display_modes.hpp).
    // The text screen is drawn by RenderFrame (display_render.hpp).
    void renderGraphics(uint8_t* out) const;

    // The reads are what the count of all accesses leaves after the writes
    // and register writes, the Bit Mask's writes what the register writes
    // leave after the other registers': one count less to keep on the
    // commonest access and on the commonest register write.
    const BusCounters& counters() const {
        counters_.reads = accesses() - counters_.writes - registerWrites_;
        counters_.graphicsWrites[vga::kBitMask.index] = registerWrites_ - otherRegisterWrites_;
        return counters_;
    }
    // The same totals as counters() sums, kept as they happen: a program's
    // key polls and the pacing ask for them all the time. The accesses are
    // those the count to the next event has gone down by.
    uint64_t accesses() const { return countedTo_ - untilEvent_; }
    uint64_t registerWrites() const { return registerWrites_; }
    void resetCounters();

    // Called every `every` bus accesses (the machine's tick).
    void setTickHook(std::function<void()> hook, uint32_t every = 4096);
    // Adapter traffic log, one operation a line; nullptr turns it off.
    void setTrace(TraceSink* sink);
    TraceSink* trace() const { return trace_; }

private:
    // The planes in a type of their own: a store into them cannot be taken
    // for a store into the lane masks, so those stay in registers across a
    // run of accesses.
    struct Planes {
        uint32_t cell[kAddresses];
    };

    // Every access counts down one number to the next access that has
    // something to do: the tick, or with the trace on, every access (its
    // line). No sum of counters per access, and one test for both.
    //
    // The calls the hot paths make are all out of line and last: nothing the
    // caller holds has to live across them, so a loop of accesses keeps its
    // values in registers instead of spilling them around a call that hardly
    // ever happens. The read's event hands the byte read back for the same
    // reason.
    enum AccessKind : uint8_t { kRead, kWrite, kGraphics, kSequencer };
    // The count to the next event set anew, the accesses so far kept.
    void setUntilEvent(uint64_t accesses) {
        countedTo_ += accesses - untilEvent_;
        untilEvent_ = accesses;
    }
    void countAccess(AccessKind kind, uint16_t where, uint8_t value) {
        if (--untilEvent_ == 0) [[unlikely]]
            event(kind, where, value);
    }
    // Out of line (adapter.cpp) and not marked cold: with the trace on,
    // every access comes here.
    void event(AccessKind kind, uint16_t where, uint8_t value);
    uint8_t readEvent(uint16_t where, uint8_t value);
    void lineAndTick(AccessKind kind, uint16_t where, uint8_t value);  // both in one
    // The lane function on this adapter's registers, for a path the caller
    // knows (a constant where it can be).
    [[gnu::always_inline]] uint32_t writtenLanes(vga::WritePath known, uint32_t cell, uint8_t value) const {
        return vga::WriteLanes(write_, known, cell, latches_, value, bitMaskLanes_, mapMaskLanes_);
    }
    // Write modes 1 and 3, and write mode 0 with a rotate count: the write
    // and its count.
    [[gnu::noinline]] void otherWrite(uint16_t offset, uint8_t value);
    // The runs' stretches that end before the next event, `count` bytes each.
    void updateStretch(uint16_t offset, uint32_t count);
    void changeStretch(uint16_t offset, uint32_t count);
    // A Graphics Controller register other than the Bit Mask, and its count.
    [[gnu::noinline]] void writeOtherGraphics(uint8_t index, uint8_t value);
    // "KIND WHERE VALUE" in hex: an access (rd, wr) or a register write (gc, seq).
    void traceAccess(AccessKind kind, uint16_t where, uint8_t value) const;
    // A register's new value into the lane masks below: only what it feeds.
    void setGraphics(uint8_t index, uint8_t value);
    void deriveWritePath();  // the whole write logic
    void derivePath();       // its path alone (write mode, rotate, function)
    void deriveAll();        // after a mode set or at power-on

    std::unique_ptr<Planes> planes_;
    // Registers expanded to lane masks (one byte per plane), so that a CPU
    // access is a handful of word operations (adapter_lanes.hpp).
    vga::ReadLogic read_;
    vga::WriteLogic write_;
    uint32_t bitMaskLanes_ = 0xFFFFFFFFu;
    uint32_t mapMaskLanes_ = 0xFFFFFFFFu;
    uint32_t latches_ = 0;
    // Not beside the register total: the compiler would pair the two in one
    // vector store, and the next access's load of this would wait for it.
    uint64_t untilEvent_ = 4096;  // accesses to the next event
    GraphicsRegisters gc_;
    SequencerRegisters seq_;
    DisplayMode mode_;
    mutable BusCounters counters_;  // its reads filled in when asked for
    uint64_t registerWrites_ = 0;
    uint64_t otherRegisterWrites_ = 0;  // to any register but the Bit Mask
    uint64_t countedTo_ = 4096;         // the accesses so far plus untilEvent_
    uint64_t untilTick_ = 4096;         // accesses to the next tick, while tracing
    uint64_t tickEvery_ = 4096;
    std::function<void()> tickHook_;
    TraceSink* trace_ = nullptr;
    TraceBuffer* traceBuffer_ = nullptr;  // trace_'s own buffer, if it has one
    uint64_t modeSets_ = 0;
};

// The hot paths.
inline uint8_t Adapter::cpuRead(uint16_t offset) {
    const uint32_t cell = planes_->cell[offset];
    latches_ = cell;
    const uint8_t result = vga::ReadLanes(read_, cell);
    if (--untilEvent_ == 0) [[unlikely]]
        return readEvent(offset, result);
    return result;
}

inline void Adapter::cpuWrite(uint16_t offset, uint8_t value) {
    // Each common path calls the lane function with its path as a constant,
    // so each branch keeps only its own case.
    const vga::WritePath path = write_.path;
    uint32_t& cell = planes_->cell[offset];
    if (path == vga::kMode0Replace) {
        cell = writtenLanes(vga::kMode0Replace, cell, value);
    } else if (path == vga::kMode2Replace) {
        cell = writtenLanes(vga::kMode2Replace, cell, value);
    } else if (path != vga::kWriteOther) {
        cell = path == vga::kMode2Function ? writtenLanes(vga::kMode2Function, cell, value)
                                           : writtenLanes(vga::kMode0Function, cell, value);
    } else [[unlikely]] {
        otherWrite(offset, value);
        return;
    }
    ++counters_.writes;
    countAccess(kWrite, offset, value);
}

inline void Adapter::out16(uint16_t port, uint16_t value) {
    const uint8_t index = uint8_t(value & 0xFF);
    const uint8_t data = uint8_t(value >> 8);
    if (port == vga::kGraphicsPort)
        writeGraphics(index, data);
    else if (port == vga::kSequencerPort)
        writeSequencer(index, data);
}

inline void Adapter::writeGraphics(uint8_t index, uint8_t value) {
    if (index != vga::kBitMask.index) {  // the one the library loads per byte
        writeOtherGraphics(index, value);
        return;
    }
    ++registerWrites_;
    bitMaskLanes_ = vga::Spread(gc_.bitMask = value);
    countAccess(kGraphics, index, value);
}

inline void Adapter::writeSequencer(uint8_t index, uint8_t value) {
    ++counters_.sequencerWrites[index];
    ++registerWrites_;
    ++otherRegisterWrites_;
    if (index == vga::kMapMask.index) {
        seq_.mapMask = value & vga::kMapMask.width;
        mapMaskLanes_ = vga::kColourLanes[seq_.mapMask];
    }
    countAccess(kSequencer, index, value);
}

}  // namespace dorven::platform
