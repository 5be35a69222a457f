// A machine in mode 9 with a busy background, a caller's buffer in
// conventional memory, and helpers to compare screens and read the
// adapter's traffic.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "lib/dorven.hpp"
#include "platform/machine.hpp"

namespace dorven::lib::testing {

using platform::BusCounters;
using platform::Machine;

// Tests draw through the library and look at the result through the adapter's pixels, registers
// and counters. googletest builds a new fixture, and so a new machine, for each test.
class ImageFixture : public ::testing::Test {
protected:
    static constexpr uint16_t kBufferSegment = 0x3000;
    static constexpr int kWidth = 640, kHeight = 350;

    void SetUp() override {
        m.host.SetScreenMode(9);
        // Setting the mode may itself cause traffic, so counting starts after it.
        m.adapter.resetCounters();
    }

    // Every pixel a colour of its own pattern, so shifted or swapped planes show.
    static int patternColour(int x, int y) {
        // The unsigned products wrap, which is well defined, and the shift by 28 keeps the top
        // four bits, a colour from 0 to 15. Pixel (0, 0) gets 0 and pixel (1, 0) gets 5. The
        // result depends on x and y alone, so each fill is the same.
        uint32_t h = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u;
        h ^= h >> 13;
        return int((h * 0x9E3779B1u) >> 28);
    }
    void fillPattern() {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) m.adapter.setPixel(x, y, patternColour(x, y));
    }
    // Both corners are included, so equal corners set one pixel; nothing is drawn if x2 < x1 or y2
    // < y1.
    void fillRect(int x1, int y1, int x2, int y2, int colour) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) m.adapter.setPixel(x, y, colour);
    }

    using Screen = std::vector<uint8_t>;
    Screen screen() const {
        // One byte a pixel, 224000 in all, row by row: pixel (3, 2) is at 2 * 640 + 3 = 1283, the
        // same formula as in at().
        Screen s(size_t(kWidth * kHeight));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) s[size_t(y * kWidth + x)] = uint8_t(px(x, y));
        return s;
    }
    static int at(const Screen& s, int x, int y) { return s[size_t(y * kWidth + x)]; }
    // Pixels where two screens differ.
    static int differences(const Screen& a, const Screen& b) {
        // The length of a sets the range, so b must be at least as long; two results of screen()
        // always are.
        int n = 0;
        for (size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
        return n;
    }

    int px(int x, int y) const { return m.adapter.pixel(x, y); }

    uint8_t bufferByte(uint32_t offset) const {
        // The cast keeps the offset within one segment: 0x10000 comes back to 0.
        return m.memory.peek(platform::AddressSpace::linear(kBufferSegment, uint16_t(offset)));
    }
    // Low byte first, as the PC stores words: 34 12 reads as 0x1234.
    uint16_t bufferWord(uint32_t offset) const { return uint16_t(bufferByte(offset) | (bufferByte(offset + 1) << 8)); }
    void setBufferByte(uint32_t offset, uint8_t v) {
        m.memory.poke(platform::AddressSpace::linear(kBufferSegment, uint16_t(offset)), v);
    }
    void fillBuffer(uint32_t bytes, uint8_t v) {
        for (uint32_t i = 0; i < bytes; ++i) setBufferByte(i, v);
    }

    const BusCounters& counters() const { return m.adapter.counters(); }
    // The index is the Graphics Controller's register number, such as 8 for Bit Mask.
    uint64_t gcWrites(int index) const { return counters().graphicsWrites[size_t(index)]; }
    uint64_t mapMaskWrites() const { return counters().sequencerWrites[2]; }

    // Resting state, Colour Compare and Read Map Select aside.
    void expectAtRest() const {
        // With these values a plain CPU write stores its byte unchanged in all four planes, so
        // code that runs next need not set up the adapter. The two registers left out don't affect
        // such writes.
        const auto& g = m.adapter.graphics();
        EXPECT_EQ(g.setReset, 0x00);
        EXPECT_EQ(g.enableSetReset, 0x00);
        EXPECT_EQ(g.dataRotate, 0x00);
        EXPECT_EQ(g.mode, 0x00);
        EXPECT_EQ(g.colourDontCare, 0x0F);
        EXPECT_EQ(g.bitMask, 0xFF);
        EXPECT_EQ(m.adapter.sequencer().mapMask, 0x0F);
    }

    // The adapter's traffic while `step` runs, one operation a line.
    template <class Step>
    std::vector<std::string> trace(Step step) {
        struct Lines : platform::TraceSink {
            std::vector<std::string> lines;
            // Copies the text, since a string_view need not outlive the call.
            void line(std::string_view text) override { lines.emplace_back(text); }
        } sink;
        m.adapter.setTrace(&sink);
        step();
        // The sink is a local object, so the adapter must let go of it before the function
        // returns.
        m.adapter.setTrace(nullptr);
        return sink.lines;
    }

    Machine m;
};

}  // namespace dorven::lib::testing
