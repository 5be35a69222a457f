// A machine in mode 9 with a font of the test's own behind the INT 43h
// vector, and helpers to read back what the text routines drew.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "lib/dorven.hpp"
#include "platform/bios.hpp"
#include "platform/machine.hpp"

namespace dorven::lib::testing {

using platform::Bios;
using platform::BusCounters;
using platform::Machine;

class TextFixture : public ::testing::Test {
protected:
    static constexpr uint16_t kFontSegment = 0x2000;
    static constexpr uint16_t kFontOffset = 0x0010;

    void SetUp() override {
        ASSERT_TRUE(m.adapter.setMode(9));
        m.adapter.resetCounters();
    }

    // Writes a 256-glyph table and points the vector and height at it
    // directly in memory, as a program may.
    void useFont(int height, const std::function<uint8_t(int code, int row)>& rowOf) {
        writeTable(height, rowOf);
        m.memory.write16(0, 0x010C, kFontOffset);
        m.memory.write16(0, 0x010E, kFontSegment);
        m.memory.write16(0x40, 0x85, uint16_t(height));
    }

    // The same table installed through INT 10h AX = 1121h (ES:BP the table,
    // CX bytes per glyph, BL = 0 and DL the rows).
    void installFontThroughBios(int height, const std::function<uint8_t(int code, int row)>& rowOf) {
        writeTable(height, rowOf);
        platform::Registers in, out;
        in.ax = 0x1121;
        in.bx = 0x0000;
        in.cx = uint16_t(height);
        in.dx = 25;
        in.es = kFontSegment;
        in.bp = kFontOffset;
        m.bios.interrupt(0x10, in, out);
    }

    // Every glyph row holds its own code: a drawn cell shows which code was used.
    void useCodeFont(int height = 8) {
        useFont(height, [](int code, int) { return uint8_t(code); });
    }

    void fillScreen(int colour) {
        for (uint32_t o = 0; o < platform::Adapter::kAddresses; ++o)
            for (int p = 0; p < 4; ++p) m.adapter.setPlaneByte(p, uint16_t(o), (colour >> p) & 1 ? 0xFF : 0x00);
    }

    int px(int x, int y) const { return m.adapter.pixel(x, y); }

    uint16_t fontHeight() { return m.memory.read16(0x40, 0x85); }
    uint16_t fontOffset() { return m.memory.read16(0, 0x010C); }
    uint16_t fontSegment() { return m.memory.read16(0, 0x010E); }

    const BusCounters& counters() const { return m.adapter.counters(); }
    uint64_t bitMaskLoads() const { return counters().graphicsWrites[8]; }

    Machine m;

private:
    void writeTable(int height, const std::function<uint8_t(int, int)>& rowOf) {
        for (int code = 0; code < 256; ++code)
            for (int r = 0; r < height; ++r)
                m.memory.write8(kFontSegment, uint16_t(kFontOffset + code * height + r), rowOf(code, r));
    }
};

}  // namespace dorven::lib::testing
