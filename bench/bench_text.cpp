// Text routine throughput: glyphs per second and bus accesses per glyph
// (video reads, writes and register loads, as the adapter counts them).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "lib/dorven.hpp"
#include "platform/machine.hpp"

namespace {

using dorven::lib::DCHAR;
using dorven::lib::DROTATE;
using dorven::lib::DTEXT;
using dorven::lib::kVideoSegment;
using dorven::platform::Machine;

std::unique_ptr<Machine> MakeMachine(int fontHeight) {
    auto m = std::make_unique<Machine>();
    m->adapter.setMode(9);
    dorven::lib::DFONT(*m, int16_t(fontHeight));
    m->adapter.resetCounters();
    return m;
}

void Report(benchmark::State& state, const Machine& m, int64_t glyphs) {
    state.SetItemsProcessed(glyphs);
    state.counters["glyphs/s"] = benchmark::Counter(double(glyphs), benchmark::Counter::kIsRate);
    const auto& c = m.adapter.counters();
    const double n = double(glyphs);
    state.counters["reads/glyph"] = double(c.reads) / n;
    state.counters["writes/glyph"] = double(c.writes) / n;
    state.counters["regs/glyph"] = double(c.registerWrites()) / n;
    state.counters["bus/glyph"] = double(c.accesses()) / n;
}

// One DCHAR per iteration over the 14-line font, 80 cells a row.
void BM_Dchar(benchmark::State& state) {
    const int shift = int(state.range(0));
    auto m = MakeMachine(14);
    int i = 0;
    for (auto _ : state) {
        const int cell = i % 78;
        const int row = (i / 78) % 24;
        DCHAR(*m, int16_t('!' + i % 90), int16_t(cell * 8 + shift), int16_t(row * 14), 14, 1, 0, kVideoSegment);
        ++i;
    }
    Report(state, *m, state.iterations());
}
BENCHMARK(BM_Dchar)->Arg(0)->Arg(5)->ArgName("shift");

// A 78-character line with a transparent background, XOR mode.
void BM_DtextTransparent(benchmark::State& state) {
    const int shift = int(state.range(0));
    auto m = MakeMachine(14);
    std::string line;
    for (int k = 0; k < 78; ++k) line += char('!' + k);
    int row = 0;
    for (auto _ : state) {
        DTEXT(*m, line, 0, int16_t(shift), int16_t(row * 14), 12, 16, 3, 0, kVideoSegment);
        row = (row + 1) % 24;
    }
    Report(state, *m, state.iterations() * int64_t(line.size()));
}
BENCHMARK(BM_DtextTransparent)->Arg(0)->Arg(5)->ArgName("shift");

// 40 turned characters of the 14-line font at each rotation.
void BM_Drotate(benchmark::State& state) {
    const int rotation = int(state.range(0));
    auto m = MakeMachine(14);
    const std::string text(40, 'R');
    int row = 0;
    for (auto _ : state) {
        DROTATE(*m, text, 0, 0, int16_t(row * 16), 10, 1, int16_t(rotation), 0, kVideoSegment);
        row = (row + 1) % 20;
    }
    Report(state, *m, state.iterations() * int64_t(text.size()));
}
BENCHMARK(BM_Drotate)->DenseRange(0, 3)->ArgName("rotation");

}  // namespace
