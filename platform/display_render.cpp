// Frames as the monitor showed them.
#include "platform/display_render.hpp"

#include "platform/address_space.hpp"
#include "platform/bios.hpp"
#include "platform/machine.hpp"

namespace dorven::platform {

// The text screen: 80 x 25 cells of the 8 x 16 ROM font as it is in memory
// now (a font loaded with --rom-font16 shows). With blinking off, attribute
// bit 7 is the background's intensity.
void RenderTextScreen(const Machine& m, Frame& f) {
    f.mode = 0;
    f.width = 640;
    f.height = 400;
    f.pixels.assign(size_t(f.width) * size_t(f.height), 0);
    const uint32_t font = AddressSpace::linear(Bios::kRomSegment, Bios::kFont16Offset);
    for (int row = 0; row < 25; ++row)
        for (int column = 0; column < 80; ++column) {
            const uint8_t code = m.host.textCharacter(row, column);
            const uint8_t attribute = m.host.textAttribute(row, column);
            const uint8_t fg = attribute & 0x0F, bg = attribute >> 4;
            for (int y = 0; y < 16; ++y) {
                const uint8_t bits = m.memory.peek(font + code * 16u + uint32_t(y));
                uint8_t* out = &f.pixels[size_t(row * 16 + y) * 640 + size_t(column) * 8];
                for (int x = 0; x < 8; ++x) out[x] = (bits & (0x80 >> x)) ? fg : bg;
            }
        }
}

void RenderFrame(const Machine& machine, Frame& frame) {
    const DisplayMode& mode = machine.adapter.mode();
    // Until the program sets a mode, the monitor shows the text screen DOS left.
    if (mode.text || machine.host.onDosScreen()) {
        RenderTextScreen(machine, frame);
        return;
    }
    frame.mode = mode.number;
    frame.width = mode.width;
    frame.height = mode.height;
    frame.pixels.resize(size_t(mode.width) * size_t(mode.height));
    machine.adapter.renderGraphics(frame.pixels.data());
}

}  // namespace dorven::platform
