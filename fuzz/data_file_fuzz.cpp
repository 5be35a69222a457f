// BINARY.BIN through the real start-up checks, then the routines that read
// it: both images in every combination mode with any row count, the stroke
// font at several scales and directions, the demo font through the text
// routines and CreateImage into a small capacity. The first four bytes pick
// the mode and the routine; the rest is the file. The work per input is
// bounded: a few characters, one image, two directions. The target works in a
// folder of its own (the demo looks for BINARY.BIN where it runs): give it
// absolute paths.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "formats/data_buffer_layout.hpp"
#include "fuzz/fuzz_scratch.hpp"
#include "lib/dorven.hpp"
#include "platform/host_error.hpp"
#include "programs/demo/demo.hpp"
#include "programs/demo/startup.hpp"

using namespace dorven;

namespace {

using formats::data_buffer::kDemoFontOffset;
using formats::data_buffer::kLogoOffset;
using formats::data_buffer::kTestImageOffset;

// The INT 43h vector and the BIOS font height, pointed at the demo font.
void SelectDemoFont(demo::Demo& d) {
    d.m.memory.write16(0, 0x010C, kDemoFontOffset);
    d.m.memory.write16(0, 0x010E, d.dataBufferSegment);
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
    m.costs = platform::BusCosts::period();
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
    m.host.setCommandTail("/S=" + std::to_string(kModes[pick % 5]));
    demo::Demo d(m);
    try {
        demo::StartDemo(d);
    } catch (const platform::ProgramExit&) {
        return 0;  // refused: the error screen
    }
    const uint16_t seg = d.dataBufferSegment;
    try {
        switch (routine % 6) {
        case 0:  // the test image, each mode and row count, anywhere
            lib::DIMAGE(m, int16_t(a * 3 - 100), int16_t(b - 50), int16_t(int8_t(b)), seg, kTestImageOffset,
                        int16_t(a & 3), lib::kVideoSegment);
            break;
        case 5:  // the logo, each mode and row count
            lib::DIMAGE(m, 100, 100, int16_t(int8_t(a)), seg, kLogoOffset, int16_t(b & 3), lib::kVideoSegment);
            break;
        case 1: {  // stroke characters: codes from the input, any scale and direction
            std::string text;
            for (size_t i = 4; i < size && text.size() < 6; i += 97) text += char(data[i]);
            text += char(a);
            int16_t x = int16_t(300 + int8_t(b)), y = 175;
            const float scale = float(int8_t(a)) / 16.0f;
            lib::DSTROKETEXT(m, text, x, y, int16_t(b & 15), int16_t(int8_t(b) % 8), scale,
                             (b & 0x80) ? -scale : scale);
            break;
        }
        case 2: {  // the demo font through the text routines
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
        case 3: {  // scanning into a small capacity must not write past it
            // The rows scanned hold pixels from the input: any runs at all.
            const uint16_t end = uint16_t((b % 64 + 4) * 80);
            for (uint16_t o = 0; o < end; ++o) {
                uint32_t lanes = 0;
                for (size_t k = 0; k < 4; ++k) lanes |= uint32_t(data[4 + (o * 4 + k) % (size - 4)]) << (8 * k);
                m.adapter.setPacked(o, lanes);
            }
            lib::CreateImage(m, int16_t(a), int16_t(b % 64), int16_t(a + b % 40), int16_t(b % 64 + 3), seg, 0, 15,
                             size_t(b));
            break;
        }
        default: {  // the stroke font at several scales: two directions an input
            const int first = (pick / 5) % 6 - 2;
            for (int r = first; r < first + 2; ++r) {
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
