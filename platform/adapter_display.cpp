// The display side of the adapter: the mode table, mode sets and turning the
// planes into palette indices for the front end.
#include "platform/adapter.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "platform/video_layout.hpp"

namespace dorven::platform {

namespace {

// Plane byte -> eight pixels, one byte each (0 or 1), leftmost pixel (bit 7)
// first in memory order, so a memcpy of the word lays them out left to right
// whatever the host's byte order.
struct PixelTable {
    uint64_t bits[256];
    PixelTable() {
        for (int b = 0; b < 256; ++b) {
            uint8_t px[8];
            for (int i = 0; i < 8; ++i) px[i] = uint8_t((b >> (7 - i)) & 1);
            std::memcpy(&bits[b], px, 8);
        }
    }
};

const PixelTable& Pixels() {
    static const PixelTable table;
    return table;
}

}  // namespace

bool Adapter::setMode(int number) {
    DisplayMode m;
    if (!LookUpDisplayMode(number, m)) return false;
    mode_ = m;
    ++modeSets_;
    std::fill(std::begin(planes_->cell), std::end(planes_->cell), 0u);
    gc_ = GraphicsRegisters{};
    seq_ = SequencerRegisters{};
    deriveAll();
    if (trace_) {
        char text[16];
        const int n = std::snprintf(text, sizeof text, "mode %d", number);
        trace_->line(std::string_view(text, size_t(n)));
    }
    return true;
}

uint8_t Adapter::planeByte(int plane, uint16_t offset) const {
    return uint8_t(planes_->cell[offset] >> (8 * (plane & 3)));
}

void Adapter::setPlaneByte(int plane, uint16_t offset, uint8_t value) {
    const unsigned shift = 8 * unsigned(plane & 3);
    planes_->cell[offset] = (planes_->cell[offset] & ~(0xFFu << shift)) | (uint32_t(value) << shift);
}

int Adapter::pixel(int x, int y) const {
    const uint16_t offset = vga::ByteAddress(x, y);
    const uint32_t lanes = (planes_->cell[offset] >> (7 - (x & 7))) & 0x01010101u;
    // Gather bit 0 of each lane into a colour.
    return int((lanes | (lanes >> 7) | (lanes >> 14) | (lanes >> 21)) & 0x0F);
}

void Adapter::setPixel(int x, int y, int colour) {
    const uint16_t offset = vga::ByteAddress(x, y);
    const uint32_t bit = uint32_t(0x80u >> (x & 7)) * 0x01010101u;
    uint32_t lanes = 0;
    for (int p = 0; p < 4; ++p)
        if (colour & (1 << p)) lanes |= 0xFFu << (8 * p);
    planes_->cell[offset] = (planes_->cell[offset] & ~bit) | (lanes & bit);
}

void Adapter::renderGraphics(uint8_t* out) const {
    const size_t pixels = size_t(mode_.width) * size_t(mode_.height);
    if (mode_.text) {
        // The text screen lives in ordinary memory (B800h); the host draws it.
        std::memset(out, 0, pixels);
        return;
    }
    const uint64_t* bits = Pixels().bits;
    const size_t bytes = pixels / 8;  // 80 bytes a row, rows follow each other
    const uint32_t* src = planes_->cell;
    // Eight pixels' plane bits at once, one pixel a byte.
    auto planeBits = [bits](uint32_t w) {
        return bits[w & 0xFF] | (bits[(w >> 8) & 0xFF] << 1) | (bits[(w >> 16) & 0xFF] << 2) | (bits[w >> 24] << 3);
    };
    const std::array<uint8_t, 16> shown = ShownColours(mode_.number);
    bool planesAreColours = true;
    for (int p = 0; p < 16; ++p) planesAreColours = planesAreColours && shown[size_t(p)] == p;
    if (planesAreColours) {
        for (size_t i = 0; i < bytes; ++i) {
            const uint64_t v = planeBits(src[i]);
            std::memcpy(out + 8 * i, &v, 8);
        }
        return;
    }
    // Modes 10 and 11 show only planes 0 and 2: a table of four pixels'
    // shown colours by their nibbles of the two planes, so that eight
    // pixels are two lookups.
    bool planes0And2 = true;
    for (int p = 0; p < 16; ++p) planes0And2 = planes0And2 && shown[size_t(p)] == shown[size_t(p & 5)];
    if (planes0And2) {
        uint8_t quads[256][4];
        for (int q = 0; q < 256; ++q)
            for (int k = 0; k < 4; ++k) {
                const int video = (q >> (7 - k)) & 1, intensity = (q >> (3 - k)) & 1;
                quads[q][k] = shown[size_t(video | (intensity << 2))];
            }
        for (size_t i = 0; i < bytes; ++i) {
            const unsigned v = src[i] & 0xFF, n = (src[i] >> 16) & 0xFF;
            std::memcpy(out + 8 * i, quads[(v & 0xF0) | (n >> 4)], 4);
            std::memcpy(out + 8 * i + 4, quads[((v & 0x0F) << 4) | (n & 0x0F)], 4);
        }
        return;
    }
    for (size_t i = 0; i < bytes; ++i) {
        const uint64_t v = planeBits(src[i]);
        uint8_t px[8];
        std::memcpy(px, &v, 8);
        for (int k = 0; k < 8; ++k) out[8 * i + size_t(k)] = shown[px[k]];
    }
}

}  // namespace dorven::platform
