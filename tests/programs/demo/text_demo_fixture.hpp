// A demo in a chosen mode with the main data blocks, and a console that
// types scripted keys (tests/support/scripted_console.hpp). When the script
// is used up and the program keeps polling, it throws instead of hanging.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/dorven.hpp"
#include "platform/bios.hpp"
#include "platform/keyboard.hpp"
#include "platform/machine.hpp"
#include "programs/demo/demo.hpp"
#include "programs/demo/demo_data.hpp"
#include "tests/support/scripted_console.hpp"
#include "tests/support/typed_keys.hpp"

namespace dorven::demo::testing {

using platform::Key;
using platform::Keyboard;
using platform::Machine;

using test_support::KeysUsedUp;

// A screen's loop may poll many times between keys: ten thousand idle polls
// mean it waits.
class ScriptedConsole : public test_support::ScriptedConsole {
public:
    ScriptedConsole() : test_support::ScriptedConsole(10000, "the key script is used up") {}
};

inline Key Char(char c) { return Key{uint8_t(c), 0}; }
inline Key Extended(uint8_t scan) { return Key{0, scan}; }
using test_support::BiosKey;
inline const Key kSpace = BiosKey(platform::kKeySpace);
inline const Key kEnter = BiosKey(platform::kKeyEnter);
inline const Key kEscape = BiosKey(platform::kKeyEscape);
inline const Key kUp = BiosKey(platform::kKeyUp);
inline const Key kLeft = BiosKey(platform::kKeyLeft);

class DemoFixture : public ::testing::Test {
protected:
    DemoFixture() : d(m) {}

    void startIn(int mode) {
        m.attach(&console);
        d.ScreenMode = int16_t(mode);
        m.host.SetScreenMode(mode);
        useRoles(mode);
        for (size_t i = 1; i <= 5; ++i) d.MessageColors[i] = d.ColorGreen;  // as at start-up
        d.ProceedPrompt = "Press the SPACE BAR to proceed with the next demo screen...";
        d.PreparingNotice = "                       Preparing Demonstration Screen...";
        d.data = MainDemoData("", "");
        m.host.useData(d.data);
    }

    void TearDown() override { m.attach(nullptr); }

    // The role columns of the colour, mode 10 and mode 11 displays.
    void useRoles(int mode) {
        if (mode == 10 || mode == 11) {
            const int16_t bright = mode == 10 ? 5 : 1;
            d.ColorBlack = 0, d.ColorBlue = 1, d.ColorGreen = 1, d.ColorCyan = 1, d.ColorRed = 1, d.ColorMagenta = 1,
            d.ColorBrown = 1, d.ColorWhite = 1, d.ColorGray = 0, d.ColorLightBlue = 1, d.ColorLightRed = 1,
            d.ColorYellow = bright, d.ColorBrightWhite = bright;
        }
    }

    int px(int x, int y) const { return m.adapter.pixel(x, y); }

    // Reads back `count` cells of 8-line ROM text drawn at (x, y) with
    // foreground `fg` (both colours drawn): '?' where no glyph matches.
    std::string textAt(int x, int y, int count, int fg) const {
        std::string out;
        for (int i = 0; i < count; ++i) {
            uint8_t rows[8];
            for (int r = 0; r < 8; ++r) {
                rows[r] = 0;
                for (int c = 0; c < 8; ++c)
                    if (px(x + 8 * i + c, y + r) == (fg & 15)) rows[r] |= uint8_t(0x80 >> c);
            }
            char found = '?';
            for (int code = 32; code < 127 && found == '?'; ++code) {
                bool same = true;
                for (int r = 0; r < 8 && same; ++r) same = romRow(8, uint8_t(code), r) == rows[r];
                if (same) found = char(code);
            }
            out += found;
        }
        return out;
    }

    uint16_t fontHeight() { return m.memory.read16(0x40, 0x85); }
    bool romFontCurrent(int height) {
        const uint16_t offset = height == 8    ? platform::Bios::kFont8Offset
                                : height == 14 ? platform::Bios::kFont14Offset
                                               : platform::Bios::kFont16Offset;
        return fontHeight() == height && m.memory.read16(0, 0x010E) == platform::Bios::kRomSegment &&
               m.memory.read16(0, 0x010C) == offset;
    }

    static uint8_t romRow(int height, uint8_t code, int row) {
        return platform::BuiltInRomFont(height).glyphs[size_t(code * height + row)];
    }

    // Checks a cell drawn with both colours: each pixel is `set` or `clear`
    // by the ROM glyph's bit. A row is compared as a whole, as text of colour
    // digits, so a failure shows the row drawn beside the row expected.
    void expectGlyph(int height, uint8_t code, int x, int y, int set, int clear) {
        static const char digits[] = "0123456789ABCDEF";
        for (int r = 0; r < height; ++r) {
            const uint8_t bits = romRow(height, code, r);
            std::string want, got;
            for (int c = 0; c < 8; ++c) {
                want += digits[((bits >> (7 - c)) & 1) ? set & 15 : clear & 15];
                got += digits[px(x + c, y + r) & 15];
            }
            ASSERT_EQ(got, want) << "code " << int(code) << " row " << r << " of the cell at " << x << "," << y;
        }
    }

    Machine m;
    ScriptedConsole console;
    Demo d;
};

}  // namespace dorven::demo::testing
