// The runs against the single accesses they stand for: the same planes,
// latches, registers, counts, ticks and trace, whatever falls inside a run.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/adapter.hpp"
#include "platform/address_space.hpp"

namespace dorven::platform {
namespace {

struct Lines : TraceSink {
    std::string text;
    void line(std::string_view l) override { text.append(l).append("\n"); }
};

// One adapter with its tick log and trace.
struct Rig {
    Adapter a;
    AddressSpace memory{a};
    std::vector<uint64_t> ticks;
    Lines lines;

    Rig(uint32_t every, bool traced, const std::vector<std::pair<uint8_t, uint8_t>>& graphics) {
        for (uint32_t i = 0; i < Adapter::kAddresses; i += 7) a.setPacked(uint16_t(i), i * 2654435761u);
        a.setPacked(0xFFFF, 0x0F3C5AA5u);
        for (const auto& [index, value] : graphics) a.writeGraphics(index, value);
        a.writeSequencer(2, 0x0B);
        a.setTickHook([this] { ticks.push_back(a.accesses()); }, every);
        if (traced) a.setTrace(&lines);
    }
};

void ExpectSame(Rig& run, Rig& single, const std::string& what) {
    SCOPED_TRACE(what);
    for (uint32_t i = 0; i < Adapter::kAddresses; ++i)
        if (run.a.packed(uint16_t(i)) != single.a.packed(uint16_t(i))) {
            ADD_FAILURE() << "planes differ at " << i;
            break;
        }
    EXPECT_EQ(run.a.latches(), single.a.latches());
    EXPECT_EQ(run.a.graphics(), single.a.graphics());
    const BusCounters& r = run.a.counters();
    const BusCounters& s = single.a.counters();
    EXPECT_EQ(r.reads, s.reads);
    EXPECT_EQ(r.writes, s.writes);
    EXPECT_EQ(r.graphicsWrites, s.graphicsWrites);
    EXPECT_EQ(r.sequencerWrites, s.sequencerWrites);
    EXPECT_EQ(run.a.registerWrites(), single.a.registerWrites());
    EXPECT_EQ(run.a.accesses(), single.a.accesses());
    EXPECT_EQ(run.ticks, single.ticks);
    EXPECT_EQ(run.lines.text, single.lines.text);
}

struct RunSetup {
    const char* name;
    std::vector<std::pair<uint8_t, uint8_t>> graphics;
};

const std::vector<RunSetup> kSetups = {
    {"Set/Reset, Replace, read mode 0", {{0, 0x0C}, {1, 0x0F}, {8, 0x81}}},
    {"Set/Reset on two planes, XOR, read mode 1", {{0, 0x06}, {1, 0x05}, {3, 0x18}, {5, 0x08}, {2, 0x03}}},
    {"write mode 2, AND, read mode 1 with Don't Care", {{5, 0x0A}, {3, 0x08}, {7, 0x0B}, {8, 0x3C}}},
    {"write mode 2, Replace, plane 2 read", {{5, 0x02}, {4, 0x02}}},
    {"write mode 1", {{5, 0x01}}},
    {"write mode 0 with a rotate", {{3, 0x13}, {1, 0x03}}},
};

TEST(AdapterRuns, UpdateRunIsTheSingleUpdates) {
    for (const RunSetup& setup : kSetups)
        for (const uint32_t every : {1u, 2u, 3u, 7u, 64u, 4096u})
            for (const bool traced : {false, true}) {
                Rig run(every, traced, setup.graphics), single(every, traced, setup.graphics);
                // Through the top of the segment and round to its start.
                for (const auto& [from, count] : {std::pair{0xFF80u, 200u}, {0x10u, 1u}, {0x300u, 0u}, {0x123u, 77u}}) {
                    run.memory.updateRun(0xA000, uint16_t(from), count);
                    for (uint32_t k = 0; k < count; ++k) {
                        const uint16_t at = uint16_t(from + k);
                        single.memory.write8(0xA000, at, single.memory.read8(0xA000, at));
                    }
                }
                ExpectSame(run, single,
                           std::string(setup.name) + ", every " + std::to_string(every) + (traced ? ", traced" : ""));
            }
}

TEST(AdapterRuns, ChangeRunIsTheSingleChanges) {
    for (const RunSetup& setup : kSetups)
        for (const uint32_t every : {1u, 2u, 3u, 5u, 64u, 4096u})
            for (const bool traced : {false, true}) {
                Rig run(every, traced, setup.graphics), single(every, traced, setup.graphics);
                for (const auto& [from, count] : {std::pair{0xFFF0u, 300u}, {0x40u, 1u}, {0x500u, 0u}, {0x777u, 81u}}) {
                    run.memory.changeRun(0xA000, uint16_t(from), count);
                    for (uint32_t k = 0; k < count; ++k) {
                        const uint16_t at = uint16_t(from + k);
                        single.a.out16(0x3CE, uint16_t(0x08 | (single.memory.read8(0xA000, at) << 8)));
                        single.memory.write8(0xA000, at, single.memory.read8(0xA000, at));
                    }
                }
                ExpectSame(run, single,
                           std::string(setup.name) + ", every " + std::to_string(every) + (traced ? ", traced" : ""));
            }
}

// Outside the video segment a run is ordinary memory, byte by byte.
TEST(AdapterRuns, RunsOutsideTheVideoSegmentTouchMemoryOnly) {
    Adapter a;
    AddressSpace memory(a);
    memory.poke(0x50010, 0x42);
    memory.updateRun(0x5000, 0x10, 4);
    memory.changeRun(0x5000, 0x10, 2);
    EXPECT_EQ(memory.peek(0x50010), 0x42);
    EXPECT_EQ(a.counters().reads, 0u);
    EXPECT_EQ(a.counters().writes, 0u);
    EXPECT_EQ(a.counters().graphicsWrites[8], 2u) << "the Bit Mask loads are still OUTs";
    EXPECT_EQ(a.graphics().bitMask, 0x00);
}

}  // namespace
}  // namespace dorven::platform
