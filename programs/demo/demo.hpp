// The demo's program-wide state, set at start-up and read by every screen.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "formats/data_buffer_layout.hpp"
#include "lib/dorven.hpp"
#include "platform/data_blocks.hpp"
#include "platform/machine.hpp"

namespace dorven::demo {

using platform::Host;
using platform::Machine;

struct Demo {
    explicit Demo(Machine& machine) : m(machine), host(machine.host) {}
    Machine& m;
    Host& host;

    int16_t ScreenMode = 9;
    // Colour roles: the colour each role is drawn in (monochrome modes differ).
    int16_t ColorBlack = 0, ColorBlue = 1, ColorGreen = 2, ColorCyan = 3, ColorRed = 4, ColorMagenta = 5,
            ColorBrown = 6, ColorWhite = 7, ColorGray = 8, ColorLightBlue = 9, ColorLightRed = 12, ColorYellow = 14,
            ColorBrightWhite = 15;

    std::string ProceedPrompt;
    std::string PreparingNotice;
    std::array<int16_t, 6> MessageColors{};     // entries 1..5
    std::array<std::string, 6> MessageLines{};  // entries 1..5

    // DataBuffer in conventional memory; its layout is data_buffer_layout.hpp.
    static constexpr uint32_t kDataBufferWords = formats::data_buffer::kWords;
    static constexpr uint32_t kDataBufferBytes = formats::data_buffer::kBytes;
    uint16_t dataBufferSegment = 0;

    platform::DataBlocks data;  // the main demo's blocks, in their order

    // The postal address lines of the closing page (a setting).
    std::string addressLine1 = "                        ";
    std::string addressLine2 = "                        ";
};

// The main routine: start-up, the screen sequence, EndProgram. Ends by
// throwing platform::ProgramExit (or a HostError no handler caught).
void RunDemo(Machine& machine);

// The colour column of the role table for a screen mode (11, then 10, else colour).
void SetColorRoles(Demo& d, int mode);

}  // namespace dorven::demo
