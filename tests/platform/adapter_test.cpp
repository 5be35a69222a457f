#include "platform/adapter.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace dorven::platform {
namespace {

struct Reg {
    bool sequencer;
    uint8_t index;
    uint8_t value;
};
Reg Gc(uint8_t i, uint8_t v) { return {false, i, v}; }
Reg Seq(uint8_t i, uint8_t v) { return {true, i, v}; }

void Program(Adapter& a, const std::vector<Reg>& regs) {
    for (const Reg& r : regs) {
        if (r.sequencer)
            a.writeSequencer(r.index, r.value);
        else
            a.writeGraphics(r.index, r.value);
    }
}

// Packed words read 0xP3P2P1P0: one byte per plane, plane 0 lowest.
struct WriteCase {
    const char* name;
    std::vector<Reg> regs;
    uint32_t latch;   // loaded by a read of another address first
    uint32_t before;  // the target address before the write
    uint8_t cpu;
    uint32_t after;
};

class AdapterWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(AdapterWrite, CombinesDataLatchesAndMasks) {
    const WriteCase& c = GetParam();
    Adapter a;
    a.setPacked(0x100, c.latch);
    a.setPacked(0x200, c.before);
    Program(a, c.regs);
    a.cpuRead(0x100);
    ASSERT_EQ(a.latches(), c.latch);
    a.cpuWrite(0x200, c.cpu);
    EXPECT_EQ(a.packed(0x200), c.after) << std::hex << a.packed(0x200);
    EXPECT_EQ(a.latches(), c.latch) << "a write must not load the latches";
}

const WriteCase kWriteCases[] = {
    {"Mode0TakesCpuByte", {}, 0, 0x11223344, 0xA5, 0xA5A5A5A5},
    {"Mode0SetResetAllPlanesIgnoresCpuByte", {Gc(0, 0x05), Gc(1, 0x0F)}, 0, 0, 0x3C, 0x00FF00FF},
    {"Mode0SetResetSomePlanes", {Gc(0, 0x01), Gc(1, 0x03)}, 0, 0, 0x3C, 0x3C3C00FF},
    {"Mode0SetResetIgnoredWhenNotEnabled", {Gc(0, 0x0F)}, 0, 0, 0x81, 0x81818181},
    {"Mode0RotatesCpuByte", {Gc(3, 0x01)}, 0, 0, 0x01, 0x80808080},
    {"Mode0RotateThree", {Gc(3, 0x03)}, 0, 0, 0x0F, 0xE1E1E1E1},
    {"Mode2SpreadsColour", {Gc(5, 0x02)}, 0, 0x12345678, 0x0A, 0xFF00FF00},
    {"Mode2UsesOnlyLowNibble", {Gc(5, 0x02)}, 0, 0, 0xF5, 0x00FF00FF},
    {"FunctionAnd", {Gc(5, 0x02), Gc(3, 0x08)}, 0x12345678, 0, 0x05, 0x00340078},
    {"FunctionOr", {Gc(5, 0x02), Gc(3, 0x10)}, 0x12345678, 0, 0x05, 0x12FF56FF},
    {"FunctionXor", {Gc(5, 0x02), Gc(3, 0x18)}, 0x12345678, 0, 0x05, 0x12CB5687},
    {"FunctionAndInMode0", {Gc(3, 0x08)}, 0xF0F0F0F0, 0, 0x3C, 0x30303030},
    {"BitMaskKeepsLatchWhereZero", {Gc(5, 0x02), Gc(8, 0xF0)}, 0x12345678, 0xFFFFFFFF, 0x0F, 0xF2F4F6F8},
    {"BitMaskZeroWritesLatchesBack", {Gc(5, 0x02), Gc(8, 0x00)}, 0x12345678, 0xFFFFFFFF, 0x0F, 0x12345678},
    {"SetResetXorWithBitMask", {Gc(0, 0x06), Gc(1, 0x0F), Gc(3, 0x18), Gc(8, 0x0F)}, 0x0F0FF0F0, 0, 0x00, 0x0F00FFF0},
    {"MapMaskChangesOnlyEnabledPlanes", {Seq(2, 0x05)}, 0, 0x11223344, 0xFF, 0x11FF33FF},
    {"MapMaskZeroChangesNothing", {Seq(2, 0x00)}, 0, 0x11223344, 0xFF, 0x11223344},
    {"MapMaskWithBitMaskAndLatch", {Seq(2, 0x02), Gc(8, 0x0F), Gc(5, 0x02)}, 0xAAAAAAAA, 0x55555555, 0x0F, 0x5555AF55},
    {"WriteMode1CopiesLatches", {Gc(5, 0x01), Gc(8, 0x00)}, 0x12345678, 0, 0xFF, 0x12345678},
};

INSTANTIATE_TEST_SUITE_P(Cases, AdapterWrite, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The library's colour write: write mode 2, read mode 1, Don't Care 0, one
// read-modify-write per byte with the Bit Mask holding the glyph row.
TEST(Adapter, ReadModifyWriteColourThroughBitMask) {
    Adapter a;
    for (int x = 0; x < 8; ++x) a.setPixel(x, 3, x);  // colours 0..7
    a.writeGraphics(5, 0x0A);
    a.writeGraphics(7, 0x00);
    a.writeGraphics(8, 0x3C);
    const uint16_t off = 3 * 80;
    const uint8_t read = a.cpuRead(off);
    EXPECT_EQ(read, 0xFF);
    a.cpuWrite(off, uint8_t(read & 0x0C));
    const int expected[8] = {0, 1, 12, 12, 12, 12, 6, 7};
    for (int x = 0; x < 8; ++x) EXPECT_EQ(a.pixel(x, 3), expected[x]) << "x " << x;
}

TEST(Adapter, ReadMode0ReturnsSelectedPlaneAndLoadsLatches) {
    Adapter a;
    a.setPacked(0x1234, 0x44332211);
    for (int p = 0; p < 4; ++p) {
        a.writeGraphics(4, uint8_t(p));
        EXPECT_EQ(a.cpuRead(0x1234), 0x11 * (p + 1)) << "plane " << p;
    }
    EXPECT_EQ(a.latches(), 0x44332211u);
}

struct CompareCase {
    uint8_t compare;
    uint8_t dontCare;
    uint8_t expected;
};

TEST(Adapter, ReadMode1ComparesMarkedPlanes) {
    // Pixels 0..7 of row 0.
    const int colours[8] = {0, 1, 2, 3, 12, 12, 15, 12};
    const CompareCase cases[] = {
        {12, 0x0F, 0b00001101},    // exactly 12: pixels 4, 5, 7
        {0, 0x0F, 0b10000000},     // exactly 0: pixel 0
        {0x04, 0x04, 0b00001111},  // plane 2 set: 12, 12, 15, 12
        {0x00, 0x03, 0b10001101},  // planes 0 and 1 clear: 0, 12, 12, 12
        {12, 0x00, 0xFF},          // nothing compared: every pixel matches
        {5, 0x00, 0xFF},
    };
    for (const CompareCase& c : cases) {
        Adapter a;
        for (int x = 0; x < 8; ++x) a.setPixel(x, 0, colours[x]);
        a.writeGraphics(5, 0x08);
        a.writeGraphics(2, c.compare);
        a.writeGraphics(7, c.dontCare);
        EXPECT_EQ(a.cpuRead(0), c.expected) << "compare " << int(c.compare) << " don't care " << int(c.dontCare);
        EXPECT_EQ(a.latches(), a.packed(0));
    }
}

TEST(Adapter, CountsEveryAccessByKind) {
    Adapter a;
    a.cpuRead(0);
    a.cpuRead(1);
    a.cpuWrite(2, 0);
    a.out16(0x3CE, 0xF008);
    a.out16(0x3CE, 0x0A05);
    a.out16(0x3CE, 0xFF08);
    a.out16(0x3C4, 0x0302);
    a.out16(0x3D4, 0x1234);  // not ours: ignored, not counted
    const BusCounters& c = a.counters();
    EXPECT_EQ(c.reads, 2u);
    EXPECT_EQ(c.writes, 1u);
    EXPECT_EQ(c.graphicsWrites[8], 2u);
    EXPECT_EQ(c.graphicsWrites[5], 1u);
    EXPECT_EQ(c.sequencerWrites[2], 1u);
    EXPECT_EQ(c.registerWrites(), 4u);
    EXPECT_EQ(c.accesses(), 7u);
    EXPECT_EQ(a.graphics().bitMask, 0xFF);
    EXPECT_EQ(a.graphics().mode, 0x0A);
    EXPECT_EQ(a.sequencer().mapMask, 0x03);
    a.resetCounters();
    EXPECT_EQ(a.counters().accesses(), 0u);
}

TEST(Adapter, UnknownRegisterIndicesAreCountedButChangeNothing) {
    Adapter a;
    const GraphicsRegisters gc = a.graphics();
    const SequencerRegisters seq = a.sequencer();
    for (int i : {6, 9, 0x0F, 0x80, 0xFF}) a.writeGraphics(uint8_t(i), 0x55);
    for (int i : {0, 1, 3, 4, 5, 0xFF}) a.writeSequencer(uint8_t(i), 0x55);
    EXPECT_EQ(a.graphics(), gc);
    EXPECT_EQ(a.sequencer(), seq);
    EXPECT_EQ(a.counters().graphicsWrites[0xFF], 1u);
    EXPECT_EQ(a.counters().sequencerWrites[0xFF], 1u);
    EXPECT_EQ(a.counters().registerWrites(), 11u);
}

TEST(Adapter, RegistersKeepOnlyTheirBits) {
    Adapter a;
    a.writeGraphics(0, 0x1F);  // colour 16 and up: only bits 0-3 exist
    a.writeGraphics(4, 0x07);
    a.writeSequencer(2, 0xF3);
    EXPECT_EQ(a.graphics().setReset, 0x0F);
    EXPECT_EQ(a.graphics().readMapSelect, 0x03);
    EXPECT_EQ(a.sequencer().mapMask, 0x03);
}

TEST(Adapter, AtRestLooksAtRestoredRegistersOnly) {
    Adapter a;
    EXPECT_TRUE(a.atRest());
    a.writeGraphics(2, 0x05);
    a.writeGraphics(4, 0x02);
    EXPECT_TRUE(a.atRest()) << "Colour Compare and Read Map Select are not restored";
    const std::vector<Reg> offRest = {Gc(0, 1),    Gc(1, 1),    Gc(3, 0x08), Gc(5, 0x02),
                                      Gc(7, 0x00), Gc(8, 0x7F), Seq(2, 0x01)};
    for (const Reg& r : offRest) {
        Adapter b;
        Program(b, {r});
        EXPECT_FALSE(b.atRest()) << "index " << int(r.index);
    }
}

TEST(Adapter, TickHookRunsEveryNAccesses) {
    Adapter a;
    int ticks = 0;
    a.setTickHook([&] { ++ticks; }, 3);
    for (int i = 0; i < 4; ++i) a.cpuRead(0);
    a.cpuWrite(0, 0);
    a.writeGraphics(8, 0xFF);
    a.writeSequencer(2, 0x0F);  // seven accesses
    EXPECT_EQ(ticks, 2);
    a.setTickHook(nullptr, 0);  // no hook, no crash
    for (int i = 0; i < 10; ++i) a.cpuRead(0);
    EXPECT_EQ(ticks, 2);
}

// Every kind of access on every write path, with and without the trace: the
// tick falls on each fifth access and sees it counted, and a read it falls on
// still returns its byte. The programs' lengths move the tick from one kind
// of access to another.
TEST(Adapter, TickFallsOnEveryNthAccessOnEveryPath) {
    struct Discard : TraceSink {
        void line(std::string_view) override {}
    } sink;
    for (const bool traced : {false, true}) {
        Adapter a;
        a.setTrace(traced ? &sink : nullptr);
        std::vector<uint64_t> at;
        a.setTickHook([&] { at.push_back(a.accesses()); }, 5);
        uint64_t n = 0;
        // Write mode 0, 2, 0 with XOR, 2 with AND, 1, 3, 0 with a rotate.
        const std::vector<std::vector<Reg>> paths = {
            {Gc(5, 0x00), Gc(3, 0x00)}, {Gc(5, 0x02)}, {Gc(5, 0x00), Gc(3, 0x18)}, {Gc(5, 0x02), Gc(3, 0x08)},
            {Gc(5, 0x01), Gc(3, 0x00)}, {Gc(5, 0x03)}, {Gc(5, 0x00), Gc(3, 0x03)}};
        for (const auto& path : paths) {
            Program(a, path);
            n += path.size();
            for (int i = 0; i < 7; ++i) {
                a.setPacked(9, 0x11223344u + uint32_t(i));
                EXPECT_EQ(a.cpuRead(9), 0x44 + i) << "read mode 0, plane 0";
                a.cpuWrite(9, uint8_t(0x5A + i));
                a.writeGraphics(8, uint8_t(0xF0 | i));
                a.writeGraphics(0x40, 1);  // no register behind it
                a.writeSequencer(2, uint8_t(i & 0x0F));
                n += 5;
            }
        }
        ASSERT_EQ(a.accesses(), n);
        ASSERT_EQ(at.size(), n / 5) << (traced ? "traced" : "untraced");
        for (size_t k = 0; k < at.size(); ++k) EXPECT_EQ(at[k], 5 * (k + 1)) << k;
        const BusCounters& c = a.counters();
        EXPECT_EQ(c.reads, 49u);
        EXPECT_EQ(c.writes, 49u);
        EXPECT_EQ(c.graphicsWrites[8], 49u);
        EXPECT_EQ(c.graphicsWrites[0x40], 49u);
        EXPECT_EQ(c.sequencerWrites[2], 49u);
        EXPECT_EQ(c.registerWrites(), a.registerWrites());
        a.setTrace(nullptr);
    }
}

TEST(Adapter, TraceWritesOneOperationALine) {
    struct Lines : TraceSink {
        std::string text;
        void line(std::string_view l) override { text.append(l).append("\n"); }
    } lines;
    Adapter a;
    a.setTrace(&lines);
    a.out16(0x3CE, 0xFF08);
    a.writeSequencer(2, 0x0F);
    a.cpuWrite(0x1A4, 0x0F);
    a.cpuRead(0x1A4);
    a.setMode(9);
    a.setMode(12);
    a.setMode(3);  // refused: not traced
    a.setTrace(nullptr);
    a.cpuRead(0);
    EXPECT_EQ(lines.text, "gc 8 ff\nseq 2 0f\nwr 1a4 0f\nrd 1a4 0f\nmode 9\nmode 12\n");
}

TEST(Adapter, ModeSetClearsPlanesRestsRegistersKeepsLatches) {
    Adapter a;
    a.setPacked(7, 0xDEADBEEF);
    a.cpuRead(7);
    a.setPacked(0xFFFF, 0x01020304);
    Program(a,
            {Gc(0, 3), Gc(1, 0x0F), Gc(2, 9), Gc(3, 0x18), Gc(4, 2), Gc(5, 0x0A), Gc(7, 0), Gc(8, 0x11), Seq(2, 0x01)});
    ASSERT_TRUE(a.setMode(12));
    EXPECT_EQ(a.mode().number, 12);
    EXPECT_EQ(a.packed(7), 0u);
    EXPECT_EQ(a.packed(0xFFFF), 0u);
    EXPECT_EQ(a.graphics(), GraphicsRegisters{});
    EXPECT_EQ(a.sequencer(), SequencerRegisters{});
    EXPECT_EQ(a.graphics().colourCompare, 0);
    EXPECT_EQ(a.graphics().readMapSelect, 0);
    EXPECT_TRUE(a.atRest());
    EXPECT_EQ(a.latches(), 0xDEADBEEFu);
    // The derived state follows: a plain write now takes the CPU byte.
    a.cpuWrite(0, 0x81);
    EXPECT_EQ(a.packed(0), 0x81818181u);
}

TEST(Adapter, UnknownModeIsRefusedAndChangesNothing) {
    Adapter a;
    ASSERT_TRUE(a.setMode(10));
    a.setPacked(5, 0x12345678);
    a.writeGraphics(8, 0x0F);
    for (int m : {-1, 1, 2, 3, 7, 13, 0x10, 265}) {
        DisplayMode d;
        EXPECT_FALSE(LookUpDisplayMode(m, d)) << m;
        EXPECT_FALSE(a.setMode(m)) << m;
    }
    EXPECT_EQ(a.mode().number, 10);
    EXPECT_EQ(a.packed(5), 0x12345678u);
    EXPECT_EQ(a.graphics().bitMask, 0x0F);
}

TEST(Adapter, DisplayModeTable) {
    struct Row {
        int number, width, height;
        bool text, mono;
    };
    const Row rows[] = {{0, 640, 400, true, false},  {8, 640, 200, false, false}, {9, 640, 350, false, false},
                        {10, 640, 350, false, true}, {11, 640, 480, false, true}, {12, 640, 480, false, false}};
    for (const Row& r : rows) {
        DisplayMode d;
        ASSERT_TRUE(LookUpDisplayMode(r.number, d)) << r.number;
        EXPECT_EQ(d.number, r.number);
        EXPECT_EQ(d.width, r.width);
        EXPECT_EQ(d.height, r.height);
        EXPECT_EQ(d.text, r.text);
        EXPECT_EQ(d.monochrome, r.mono);
    }
}

TEST(Adapter, PixelHelpersFollowTheVideoLayout) {
    Adapter a;
    a.setPixel(9, 2, 0x0B);  // byte 2*80 + 1, bit 6
    EXPECT_EQ(a.packed(161), 0x40004040u);
    EXPECT_EQ(a.pixel(9, 2), 0x0B);
    EXPECT_EQ(a.pixel(8, 2), 0);
    EXPECT_EQ(a.planeByte(3, 161), 0x40);
    a.setPlaneByte(2, 161, 0xFF);
    EXPECT_EQ(a.pixel(9, 2), 0x0F);
    EXPECT_EQ(a.pixel(15, 2), 0x04);
    EXPECT_EQ(a.counters().accesses(), 0u) << "helpers are not bus traffic";
}

std::vector<uint8_t> Render(const Adapter& a) {
    std::vector<uint8_t> out(size_t(a.mode().width) * a.mode().height, 0xEE);
    a.renderGraphics(out.data());
    return out;
}

TEST(Adapter, RenderColourModesShowEveryPlane) {
    for (int m : {8, 9, 12}) {
        Adapter a;
        ASSERT_TRUE(a.setMode(m));
        const int w = a.mode().width, h = a.mode().height;
        for (int x = 0; x < 16; ++x) a.setPixel(x, 0, x);
        for (int x = 0; x < 16; ++x) a.setPixel(w - 16 + x, h - 1, 15 - x);
        const std::vector<uint8_t> out = Render(a);
        for (int x = 0; x < 16; ++x) {
            EXPECT_EQ(out[x], x) << "mode " << m;
            EXPECT_EQ(out[size_t(h - 1) * w + w - 16 + x], 15 - x) << "mode " << m;
        }
        EXPECT_EQ(out[size_t(w) * 1], 0) << "row 1 is blank";
    }
}

TEST(Adapter, RenderMode10ShowsVideoAndIntensity) {
    Adapter a;
    ASSERT_TRUE(a.setMode(10));
    // Pixels 0..15 take every plane combination; only planes 0 and 2 show.
    for (int x = 0; x < 16; ++x) a.setPixel(x, 349, x);
    const std::vector<uint8_t> out = Render(a);
    for (int x = 0; x < 16; ++x) {
        const bool video = x & 1, intensity = x & 4;
        const int expected = video && intensity ? 15 : (video || intensity ? 7 : 0);
        EXPECT_EQ(out[349 * 640 + x], expected) << "colour " << x;
    }
}

TEST(Adapter, RenderMode11ShowsPlane0) {
    Adapter a;
    ASSERT_TRUE(a.setMode(11));
    for (int x = 0; x < 16; ++x) a.setPixel(x, 479, x);
    const std::vector<uint8_t> out = Render(a);
    for (int x = 0; x < 16; ++x) EXPECT_EQ(out[479 * 640 + x], (x & 1) ? 15 : 0) << x;
    EXPECT_EQ(out.size(), 640u * 480u);
}

}  // namespace
}  // namespace dorven::platform
