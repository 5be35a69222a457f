// How the host paints video memory: Set/Reset carries the colour to all four
// planes, the Bit Mask picks the pixels of a byte and a read loads the latches
// so the byte's other pixels keep their colours. The registers go back to rest
// when the painter goes out of scope, also when an error leaves the drawing.
#pragma once

#include <cstdint>

#include "platform/adapter.hpp"
#include "platform/video_layout.hpp"

namespace dorven::platform {

class SetResetPainter {
public:
    SetResetPainter(Adapter& adapter, uint8_t planes);
    ~SetResetPainter();
    SetResetPainter(const SetResetPainter&) = delete;
    SetResetPainter& operator=(const SetResetPainter&) = delete;

    void colour(uint8_t planes);
    // The mask's pixels of one byte; a whole byte needs no latches.
    void paint(uint16_t offset, uint8_t mask);
    // Pixels gathered into one byte while they fall in the same byte.
    void plot(int x, int y);
    void flush();
    // Pixels x1..x2 of row y (x1 <= x2, on screen), a byte at a time.
    void span(int y, int x1, int x2);

private:
    Adapter& a_;
    uint8_t colour_;
    uint8_t bitMask_;
    int pendingOffset_ = -1;
    uint8_t pendingMask_ = 0;
};

// Colour 0..15 of pixel (x, y), one plane at a time through Read Map Select
// in read mode 0; Read Map Select goes back to 0.
int ReadPlanes(Adapter& adapter, int x, int y);

}  // namespace dorven::platform
