// Image, colour and line routine throughput: time per call and the bus
// accesses per call (video reads, writes and register loads, as the adapter
// counts them).
#include <benchmark/benchmark.h>

#include <memory>

#include "formats/data_buffer_layout.hpp"
#include "lib/dorven.hpp"
#include "platform/host_error.hpp"
#include "platform/machine.hpp"

namespace {

using dorven::lib::kVideoSegment;
using dorven::platform::Machine;

constexpr uint16_t kBufferSegment = 0x3000;

std::unique_ptr<Machine> MakeMachine() {
    auto m = std::make_unique<Machine>();
    m->host.SetScreenMode(9);
    return m;
}

// A busy screen: many short runs and every plane in use.
void FillPattern(Machine& m) {
    for (int y = 0; y < 350; ++y)
        for (int x = 0; x < 640; ++x) m.adapter.setPixel(x, y, ((x / 5) ^ (y / 3)) & 15);
}

void Report(benchmark::State& state, const Machine& m) {
    const auto& c = m.adapter.counters();
    const double n = double(state.iterations());
    state.counters["reads/call"] = double(c.reads) / n;
    state.counters["writes/call"] = double(c.writes) / n;
    state.counters["regs/call"] = double(c.registerWrites()) / n;
    state.counters["bus/call"] = double(c.accesses()) / n;
}

void BM_Dline(benchmark::State& state) {
    struct Line {
        int16_t x1, y1, x2, y2;
    };
    static const Line kLines[] = {
        {0, 100, 639, 100},  // horizontal, full width
        {320, 0, 320, 349},  // vertical, full height
        {0, 0, 639, 100},    // shallow
        {0, 0, 100, 349},    // steep
    };
    const Line& l = kLines[state.range(0)];
    auto m = MakeMachine();
    m->adapter.resetCounters();
    for (auto _ : state) dorven::lib::DLINE(*m, l.x1, l.y1, l.x2, l.y2, 14, 3, kVideoSegment);
    Report(state, *m);
}
BENCHMARK(BM_Dline)->DenseRange(0, 3)->ArgName("horiz0_vert1_shallow2_steep3");

// 224 x 141 in four planes, drawn where it was captured (aligned, the fast
// path) and five pixels to the right (shifted).
void BM_Dput(benchmark::State& state) {
    const int16_t x = int16_t(96 + state.range(0));
    auto m = MakeMachine();
    FillPattern(*m);
    dorven::lib::DGET(*m, 96, 110, 319, 250, kBufferSegment, 0, 0, kVideoSegment);
    m->adapter.resetCounters();
    for (auto _ : state) dorven::lib::DPUT(*m, x, 110, kBufferSegment, 0, 3, 0, kVideoSegment);
    Report(state, *m);
    state.counters["pixels/s"] =
        benchmark::Counter(double(state.iterations()) * 224 * 141, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Dput)->Arg(0)->Arg(5)->ArgName("shift");

void BM_Dget(benchmark::State& state) {
    auto m = MakeMachine();
    FillPattern(*m);
    m->adapter.resetCounters();
    for (auto _ : state) dorven::lib::DGET(*m, 101, 110, 321, 250, kBufferSegment, 0, 0, kVideoSegment);
    Report(state, *m);
}
BENCHMARK(BM_Dget);

// The logo of BINARY.BIN when the bench runs beside it, else a 439 x 141
// scan of the busy pattern (a worst case: far more runs than the logo).
void BM_DimageLogo(benchmark::State& state) {
    auto m = MakeMachine();
    uint16_t offset = 0;
    bool logo = false;
    try {
        m->host.LoadMemoryImage("BINARY.BIN", kBufferSegment, 0, dorven::formats::data_buffer::kBytes);
        offset = dorven::formats::data_buffer::kLogoOffset;
        logo = true;
    } catch (const dorven::platform::HostError&) {
        FillPattern(*m);
        dorven::lib::CreateImage(*m, 100, 100, 538, 240, kBufferSegment, 0, 15, 60000);
        m->host.ClearScreen();
    }
    m->adapter.resetCounters();
    for (auto _ : state) dorven::lib::DIMAGE(*m, 100, 100, 0, kBufferSegment, offset, 0, kVideoSegment);
    Report(state, *m);
    state.counters["runs/call"] = double(m->adapter.counters().graphicsWrites[0]) / double(state.iterations()) - 2;
    state.SetLabel(logo ? "BINARY.BIN logo" : "439x141 pattern");
}
BENCHMARK(BM_DimageLogo);

void BM_Dchange2FullScreen(benchmark::State& state) {
    auto m = MakeMachine();
    FillPattern(*m);
    m->adapter.resetCounters();
    int16_t k = 1;
    for (auto _ : state) {
        dorven::lib::DCHANGE2(*m, 0, 0, 639, 349, int16_t(k - 1), k);
        k = int16_t(k % 15 + 1);
    }
    Report(state, *m);
}
BENCHMARK(BM_Dchange2FullScreen);

void BM_CreateImage225x141(benchmark::State& state) {
    auto m = MakeMachine();
    FillPattern(*m);
    m->host.SetFirstPoint(150, 150);
    m->host.SetSecondPoint(374, 290);
    m->host.DrawLine(5, 0xFFFF, dorven::platform::Host::kFilledBox);
    m->adapter.resetCounters();
    size_t size = 0;
    for (auto _ : state) size = dorven::lib::CreateImage(*m, 150, 150, 374, 290, kBufferSegment, 0, 15, 60000);
    Report(state, *m);
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_CreateImage225x141);

}  // namespace
