// Cost of the adapter's hot paths: the library's colour read-modify-write,
// a Set/Reset write and read-then-write, a read mode 1 read, DCHANGE2's byte
// step (read to select, Bit Mask, read-then-write), a traced access, and
// turning a frame into pixels.
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

#include "lib/dorven.hpp"
#include "platform/adapter.hpp"
#include "platform/address_space.hpp"
#include "platform/machine.hpp"

namespace {

using dorven::platform::Adapter;
using dorven::platform::AddressSpace;
namespace vga = dorven::platform::vga;

// Set/Reset on all four planes under a Bit Mask (lines, images).
void SetResetOnAllPlanes(Adapter& a) {
    a.write(vga::kSetReset, 0x0C);
    a.write(vga::kEnableSetReset, 0x0F);
    a.write(vga::kBitMask, 0x81);
}

// Write mode 2, read mode 1, Don't Care 0, a Bit Mask.
void WriteMode2ReadMode1(Adapter& a) {
    a.write(vga::kMode, 0x0A);
    a.write(vga::kColourDontCare, 0x00);
    a.write(vga::kBitMask, 0x5A);
}

// Write mode 2, read mode 1, Don't Care 0: read (loads latches), write colour.
void BM_WriteMode2ReadModifyWrite(benchmark::State& state) {
    Adapter a;
    WriteMode2ReadMode1(a);
    uint16_t off = 0;
    for (auto _ : state) {
        const uint8_t v = a.cpuRead(off);
        a.cpuWrite(off, uint8_t(v & 0x0C));
        off = uint16_t((off + 1) & 0x3FFF);
    }
    benchmark::DoNotOptimize(a.packed(0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteMode2ReadModifyWrite);

// The same through the address space, as the library calls it.
void BM_WriteMode2ReadModifyWriteViaMemory(benchmark::State& state) {
    Adapter a;
    AddressSpace m(a);
    WriteMode2ReadMode1(a);
    uint16_t off = 0;
    for (auto _ : state) {
        const uint8_t v = m.read8(0xA000, off);
        m.write8(0xA000, off, uint8_t(v & 0x0C));
        off = uint16_t((off + 1) & 0x3FFF);
    }
    benchmark::DoNotOptimize(a.packed(0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteMode2ReadModifyWriteViaMemory);

// Write mode 0 with Set/Reset on all planes and a Bit Mask (lines, images).
void BM_SetResetWrite(benchmark::State& state) {
    Adapter a;
    SetResetOnAllPlanes(a);
    uint16_t off = 0;
    for (auto _ : state) {
        a.cpuWrite(off, 0xFF);
        off = uint16_t((off + 1) & 0x3FFF);
    }
    benchmark::DoNotOptimize(a.packed(0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetResetWrite);

// The library's Set/Reset byte update through the address space: a read
// loads the latches, the write puts the colour under the Bit Mask.
void BM_SetResetReadThenWrite(benchmark::State& state) {
    Adapter a;
    AddressSpace m(a);
    SetResetOnAllPlanes(a);
    uint16_t off = 0;
    for (auto _ : state) {
        const uint8_t latched = m.read8(0xA000, off);
        m.write8(0xA000, off, latched);
        off = uint16_t((off + 1) & 0x3FFF);
    }
    benchmark::DoNotOptimize(a.packed(0));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetResetReadThenWrite);

// The same update as a run: 80 bytes, a row of a 640-wide mode, in one call.
void BM_SetResetUpdateRun(benchmark::State& state) {
    Adapter a;
    AddressSpace m(a);
    SetResetOnAllPlanes(a);
    uint16_t off = 0;
    for (auto _ : state) {
        m.updateRun(0xA000, off, 80);
        off = uint16_t((off + 80) & 0x3FFF);
    }
    benchmark::DoNotOptimize(a.packed(0));
    state.SetItemsProcessed(state.iterations() * 80);
}
BENCHMARK(BM_SetResetUpdateRun);

// The mode-2 read-modify-write's colour write over a run needs a transform of
// the byte read, which no run takes; its nearest run is the Set/Reset update.

// DCHANGE2's byte step one access at a time, as the routine did before the
// runs: read to select, Bit Mask, read-then-write.
void BM_Dchange2ByteStepPerAccess(benchmark::State& state) {
    auto m = std::make_unique<dorven::platform::Machine>();
    m->adapter.setMode(12);
    for (uint32_t i = 0; i < 80u * 480u; ++i) m->adapter.setPacked(uint16_t(i), i * 2654435761u);
    Adapter& a = m->adapter;
    a.write(vga::kSetReset, 3);
    a.write(vga::kEnableSetReset, 0x0F);
    a.write(vga::kMode, 0x08);
    int colour = 1;
    for (auto _ : state) {
        a.write(vga::kColourCompare, uint8_t(colour));
        for (uint16_t at = 0; at < 80u * 480u; ++at) {
            a.out16(vga::kGraphicsPort, uint16_t(vga::kBitMask.index | (m->memory.read8(0xA000, at) << 8)));
            m->memory.write8(0xA000, at, m->memory.read8(0xA000, at));
        }
        colour = (colour + 1) & 15;
    }
    benchmark::DoNotOptimize(a.packed(0));
    state.SetItemsProcessed(state.iterations() * 80 * 480);
}
BENCHMARK(BM_Dchange2ByteStepPerAccess)->Unit(benchmark::kMicrosecond);

// DCHANGE2 over a whole mode 12 screen; one item is one byte of a row (a
// read mode 1 read, a Bit Mask load, a read and a write).
void BM_Dchange2ByteStep(benchmark::State& state) {
    auto m = std::make_unique<dorven::platform::Machine>();
    m->adapter.setMode(12);
    for (uint32_t i = 0; i < 80u * 480u; ++i) m->adapter.setPacked(uint16_t(i), i * 2654435761u);
    int16_t colour = 1;
    for (auto _ : state) {
        dorven::lib::DCHANGE2(*m, 0, 0, 639, 479, colour, int16_t(colour ^ 5));
        colour = int16_t((colour + 1) & 15);
    }
    benchmark::DoNotOptimize(m->adapter.packed(0));
    state.SetItemsProcessed(state.iterations() * 80 * 480);
}
BENCHMARK(BM_Dchange2ByteStep)->Unit(benchmark::kMicrosecond);

// A read and a write with the trace on, into a sink that keeps nothing:
// the cost of formatting the lines.
void BM_TracedReadModifyWrite(benchmark::State& state) {
    struct Discard final : dorven::platform::TraceSink {
        void line(std::string_view text) override { size += text.size(); }
        size_t size = 0;
    } sink;
    Adapter a;
    a.setTrace(&sink);
    a.write(vga::kMode, 0x0A);
    uint16_t off = 0;
    for (auto _ : state) {
        const uint8_t v = a.cpuRead(off);
        a.cpuWrite(off, uint8_t(v & 0x0C));
        off = uint16_t((off + 1) & 0x3FFF);
    }
    a.setTrace(nullptr);
    benchmark::DoNotOptimize(sink.size);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TracedReadModifyWrite);

void BM_ReadMode1(benchmark::State& state) {
    Adapter a;
    for (int x = 0; x < 640; ++x) a.setPixel(x, 0, x & 15);
    a.write(vga::kMode, 0x08);
    a.write(vga::kColourCompare, 0x05);
    a.write(vga::kColourDontCare, 0x0F);
    uint16_t off = 0;
    unsigned sum = 0;
    for (auto _ : state) {
        sum += a.cpuRead(off);
        off = uint16_t((off + 1) & 0x3FFF);
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadMode1);

// Turning a screen of varied pixels into palette indices, in one mode.
void RenderFrame(benchmark::State& state, int mode) {
    Adapter a;
    a.setMode(mode);
    for (uint32_t i = 0; i < 28000; ++i) a.setPacked(uint16_t(i), i * 2654435761u);
    std::vector<uint8_t> frame(640 * 350);
    for (auto _ : state) {
        a.renderGraphics(frame.data());
        benchmark::DoNotOptimize(frame.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_RenderGraphics640x350(benchmark::State& state) { RenderFrame(state, 9); }
BENCHMARK(BM_RenderGraphics640x350);

void BM_RenderGraphicsMode10(benchmark::State& state) { RenderFrame(state, 10); }
BENCHMARK(BM_RenderGraphicsMode10);

}  // namespace
