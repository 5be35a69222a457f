// BINARY.BIN through the real start-up checks, then the routines that read
// it: both images in every combination mode with any row count, the stroke
// font at several scales and directions, the demo font through the text
// routines and CreateImage into a small capacity. The first four bytes pick
// the mode and the routine; the rest is the file. The work per input is
// bounded: a few characters, one image. The target works in a folder of its
// own (the demo looks for BINARY.BIN where it runs): give it absolute paths.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "demo/demo.hpp"
#include "demo/startup.hpp"
#include "fuzz/fuzz_scratch.hpp"
#include "lib/dorven.hpp"
#include "platform/data_buffer_layout.hpp"
#include "platform/host_error.hpp"

using namespace dorven;

namespace {

using platform::data_buffer::kDemoFontOffset;
using platform::data_buffer::kLogoOffset;
using platform::data_buffer::kTestImageOffset;

// The INT 43h vector and the BIOS font height, pointed at the demo font.
void SelectDemoFont(demo::Demo& d) {
    d.m.memory.write16(0, 0x010C, kDemoFontOffset);
    d.m.memory.write16(0, 0x010E, d.DataBufferSegment);
    d.m.memory.write8(0x40, 0x85, 14);
}

// One machine for the process, made as new for each input: a megabyte of
// memory allocated and freed per input would cost more than the input's run.
platform::Machine& FreshMachine() {
    static platform::Machine* const machine = new platform::Machine;
    platform::Machine& m = *machine;
    m.memory.clear();
    m.adapter.setMode(9);
    m.adapter.resetCounters();
    m.bios.install();
    std::destroy_at(&m.keyboard);
    std::construct_at(&m.keyboard);
    std::destroy_at(&m.clock);
    std::construct_at(&m.clock);
    std::destroy_at(&m.host);
    std::construct_at(&m.host, m);
    m.costs = platform::BusCosts::Period();
    return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    static const bool inFolder = [] {
        std::filesystem::current_path(fuzz::ScratchFolder());
        return true;
    }();
    (void)inFolder;
    const uint8_t pick = data[0], routine = data[1], a = data[2], b = data[3];
    fuzz::WriteScratch(demo::kDataFileName, data + 4, size - 4);

    platform::Machine& m = FreshMachine();
    std::ostringstream terminal;
    m.host.setTerminal(terminal, false);
    static const int kModes[] = {8, 9, 10, 11, 12};
    m.host.SetCommandTail("/S=" + std::to_string(kModes[pick % 5]));
    demo::Demo d(m);
    try {
        demo::StartDemo(d);
    } catch (const platform::ProgramExit&) {
        return 0;   // refused: the error screen
    }
    const uint16_t seg = d.DataBufferSegment;
    try {
        switch (routine % 5) {
            case 0:   // the test image, then the logo, each mode and row count
                lib::DIMAGE(m, int16_t(a * 3 - 100), int16_t(b - 50), int16_t(int8_t(b)), seg, kTestImageOffset, int16_t(a & 3),
                            lib::kVideoSegment);
                lib::DIMAGE(m, 100, 100, int16_t(int8_t(a)), seg, kLogoOffset, int16_t(b & 3), lib::kVideoSegment);
                break;
            case 1: {   // stroke characters: codes from the input, any scale and direction
                std::string text;
                for (size_t i = 4; i < size && text.size() < 6; i += 97) text += char(data[i]);
                text += char(a);
                int16_t x = int16_t(300 + int8_t(b)), y = 175;
                const float scale = float(int8_t(a)) / 16.0f;
                lib::DSTROKETEXT(m, text, x, y, int16_t(b & 15), int16_t(int8_t(b) % 8), scale,
                                 (b & 0x80) ? -scale : scale);
                break;
            }
            case 2: {   // the demo font through the text routines
                SelectDemoFont(d);
                std::string text;
                for (int c = 0; c < 16; ++c) text += char(a + c * 16);
                lib::DPRINT(m, text, int16_t(b), int16_t(a), 15, 1);
                lib::DTEXT(m, text, 0, int16_t(a), int16_t(b), 14, int16_t(b & 0x10 ? -1 : 1), int16_t(b & 3),
                           int16_t(a & 15), lib::kVideoSegment);
                lib::DROTATE(m, text, 0, 320, int16_t(b), 13, 0, int16_t(a), int16_t(b & 3), lib::kVideoSegment);
                lib::DCHAR(m, int16_t(a), int16_t(b * 2), 100, 14, 1, int16_t(a & 3), lib::kVideoSegment);
                break;
            }
            case 3:   // scanning into a small capacity must not write past it
                lib::DIMAGE(m, 0, 0, 0, seg, kLogoOffset, 0, lib::kVideoSegment);
                lib::CreateImage(m, int16_t(a), int16_t(b % 64), int16_t(a + b % 40), int16_t(b % 64 + 3), seg, 0, 15,
                                 size_t(b));
                break;
            default: {   // the stroke font at several scales, every direction
                for (int r = -2; r <= 3; ++r) {
                    int16_t x = 320, y = 175;
                    lib::DSTROKETEXT(m, std::string(1, char(a)), x, y, 15, int16_t(r), float(r + 3) * 0.75f,
                                     float(b % 7) - 3.0f);
                }
            }
        }
    } catch (const platform::HostError&) {
        // a defined refusal (error 5 and the like), not a fault
    }
    return 0;
}
