/*
 * Turns the machine's screen into rows of 32-bit pixels by table lookup, storing two pixels at a
 * time. The constructor fills the tables once; after that a graphics screen goes from the
 * adapter's packed cells through convertRow, and a text or DOS screen goes through RenderFrame and
 * convertIndices. convertChanged also keeps a copy of the cells it last drew, so that later calls
 * redraw only what differs. A plain convert drops that copy, which makes the next convertChanged
 * draw everything.
 */
#include "platform/frame_convert.hpp"

#include <algorithm>
#include <cstring>

#include "platform/changed_words.hpp"
#include "platform/ega_palette.hpp"

namespace dorven::platform {

namespace {

// Both indices are masked to 0..15, so no argument reads past the palette. PairOf(1, 15) gives
// 0xFFFFFFFFFF0000AA: blue in the low word, white in the high one.
uint64_t PairOf(int left, int right) {
    const auto& palette = kEgaColours;
    const uint64_t first = 0xFF000000u | palette[size_t(left & 15)];
    const uint64_t second = 0xFF000000u | palette[size_t(right & 15)];
    // Little-endian stores: the low word is the left pixel.
    return first | (second << 32);
}

void Store(uint8_t* out, uint64_t p0, uint64_t p1, uint64_t p2, uint64_t p3) {
    // Each pair on its own: one 32-byte copy of a stack array would have to
    // wait for the four stores to reach it.
    std::memcpy(out, &p0, 8);
    std::memcpy(out + 8, &p1, 8);
    std::memcpy(out + 16, &p2, 8);
    std::memcpy(out + 24, &p3, 8);
}

}  // namespace

FrameConverter::FrameConverter() {
    for (int a = 0; a < 16; ++a)
        for (int b = 0; b < 16; ++b) pairs_[size_t(a | (b << 4))] = PairOf(a, b);
    for (int mode = 0; mode < kModeNumbers; ++mode) {
        DisplayMode d;
        // Skipped numbers keep a zero-filled table; convert() sends text modes through pairs_
        // instead.
        if (!LookUpDisplayMode(mode, d) || d.text) continue;
        for (int key = 0; key < 256; ++key) {
            int left = 0, right = 0;
            for (int p = 0; p < 4; ++p) {
                // Key 6 (binary 0110) has bit 1 set, plane 0 of the left pixel, and bit 2, plane 1
                // of the right one: left = 1, right = 2.
                left |= ((key >> (2 * p + 1)) & 1) << p;
                right |= ((key >> (2 * p)) & 1) << p;
            }
            planes_[size_t(mode)][size_t(key)] = PairOf(ShownColour(mode, left), ShownColour(mode, right));
        }
    }
}

void FrameConverter::frameSize(const Machine& machine, int& w, int& h) {
    const DisplayMode& mode = machine.adapter.mode();
    // Must choose as convert() does, since callers size their buffer from this answer.
    if (mode.text || machine.host.onDosScreen()) {
        w = 640;
        h = 400;
    } else {
        w = mode.width;
        h = mode.height;
    }
}

void FrameConverter::convertIndices(const uint8_t* indices, int w, int h, void* pixels, int pitch) const {
    auto* row = static_cast<uint8_t*>(pixels);
    for (int y = 0; y < h; ++y, row += pitch, indices += w) {
        uint8_t* out = row;
        int x = 0;
        for (; x + 8 <= w; x += 8, out += 32) {
            uint64_t v;  // eight indices, one a byte
            std::memcpy(&v, indices + x, 8);
            // Without the mask, a high nibble would leak into its neighbour's index in the fold
            // below. Indices 1, 2 load as 0x0201 and fold to 0x21, the key of that pair.
            v &= 0x0F0F0F0F0F0F0F0Full;
            // Pairs of nibbles: byte k holds index 2k | index 2k+1 << 4.
            const uint64_t p = (v | (v >> 4)) & 0x00FF00FF00FF00FFull;
            Store(out, pairs_[p & 0xFF], pairs_[(p >> 16) & 0xFF], pairs_[(p >> 32) & 0xFF], pairs_[(p >> 48) & 0xFF]);
        }
        // The last w % 8 pixels go singly: the right index is 0 and the cast keeps only the low
        // word, the left pixel.
        for (; x < w; ++x, out += 4) {
            const uint32_t c = uint32_t(pairs_[indices[x] & 0x0F]);
            std::memcpy(out, &c, 4);
        }
    }
}

namespace {

// A plane byte -> its bits for the four pixel pairs, pair k in byte k: the
// left pixel's bit in bit 1, the right pixel's in bit 0. Plane p's share of
// the pair keys is this shifted left by 2p.
struct PairBits {
    uint32_t of[256];
    PairBits() {
        for (int b = 0; b < 256; ++b) {
            uint32_t v = 0;
            // Bit 7 is the leftmost pixel: 0x80 gives 2 in byte 0, the left bit of pair 0.
            for (int k = 0; k < 4; ++k) v |= uint32_t((b >> (6 - 2 * k)) & 3) << (8 * k);
            of[b] = v;
        }
    }
};

// Filled during static initialisation, so another file's static initialiser must not convert a
// frame.
const PairBits kPairBits;

}  // namespace

void FrameConverter::convertRow(const uint32_t* cells, const PairTable& table, int x0, int x1, uint8_t* row) {
    const uint64_t* t = table.data();
    const uint32_t* bits = kPairBits.of;
    uint8_t* out = row + size_t(x0) * 32;
    for (int x = x0; x < x1; ++x, out += 32) {
        const uint32_t w = cells[x];
        // Byte p of a cell is plane p. Each table byte is at most 3, so even a shift by 6 stays
        // inside its own key byte. Cell 0x00008000 gives key 8: left index 2, right index 0.
        const uint32_t keys =
            bits[w & 0xFF] | bits[(w >> 8) & 0xFF] << 2 | bits[(w >> 16) & 0xFF] << 4 | bits[w >> 24] << 6;
        Store(out, t[keys & 0xFF], t[(keys >> 8) & 0xFF], t[(keys >> 16) & 0xFF], t[keys >> 24]);
    }
}

void FrameConverter::convertPlanes(const Adapter& adapter, const PairTable& table, void* pixels, int pitch) const {
    const DisplayMode& mode = adapter.mode();
    const int bytesPerRow = mode.width / 8;
    const uint32_t* cells = adapter.packedCells();
    auto* row = static_cast<uint8_t*>(pixels);
    for (int y = 0; y < mode.height; ++y, row += pitch)
        convertRow(cells + size_t(y) * size_t(bytesPerRow), table, 0, bytesPerRow, row);
}

FrameConverter::Rect FrameConverter::convertChanged(const Machine& machine, void* pixels, int pitch) {
    const DisplayMode& mode = machine.adapter.mode();
    int w = 0, h = 0;
    frameSize(machine, w, h);
    const bool planes = !mode.text && !machine.host.onDosScreen() && mode.number >= 0 && mode.number < kModeNumbers;
    const int bytesPerRow = mode.width / 8;
    const size_t cells = planes ? size_t(bytesPerRow) * size_t(mode.height) : 0;
    const uint32_t* now = machine.adapter.packedCells();
    // The kept cells describe one buffer laid out one way, so any difference forces a full redraw.
    // Changes the caller makes to the pixels themselves go unnoticed.
    if (!planes || mode.number != shownMode_ || shownCells_.size() != cells || pixels != shownPixels_ ||
        pitch != shownPitch_) {
        // Has to come before the bookkeeping, because convert() resets shownMode_ to -1. On a text
        // screen it stays -1, so the next graphics frame is drawn whole.
        convert(machine, pixels, pitch);
        if (planes) {
            shownCells_.assign(now, now + cells);
            shownMode_ = mode.number;
            shownPixels_ = pixels;
            shownPitch_ = pitch;
        }
        return {0, 0, w, h};
    }
    const PairTable& table = planes_[size_t(mode.number)];
    // The bounds start inside out, so the first changed row sets them and an unchanged frame
    // leaves right <= left.
    int left = bytesPerRow, right = 0, top = mode.height, bottom = 0;
    auto* row = static_cast<uint8_t*>(pixels);
    for (int y = 0; y < mode.height; ++y, row += pitch, now += bytesPerRow) {
        uint32_t* was = shownCells_.data() + size_t(y) * size_t(bytesPerRow);
        // The loop never writes `was` itself; the kept copy is brought up to date by this call or
        // not at all.
        const ChangedWords changed = TakeChangedWords(now, was, bytesPerRow);
        if (changed.empty()) continue;
        convertRow(now, table, changed.first, changed.end, row);
        left = std::min(left, changed.first);
        right = std::max(right, changed.end);
        top = std::min(top, y);
        bottom = y + 1;
    }
    if (right <= left) return {};
    // Columns count eight-pixel groups: groups 3 and 4 changed in rows 10 and 12 give {24, 10, 16,
    // 3}, with the unchanged row 11 included.
    return {left * 8, top, (right - left) * 8, bottom - top};
}

void FrameConverter::convert(const Machine& machine, void* pixels, int pitch) {
    shownMode_ = -1;  // convertChanged compares with nothing now
    const DisplayMode& mode = machine.adapter.mode();
    if (mode.text || machine.host.onDosScreen()) {
        RenderFrame(machine, text_);
        convertIndices(text_.pixels.data(), text_.width, text_.height, pixels, pitch);
        return;
    }
    // A mode number without a table leaves the pixels untouched and reports nothing.
    if (mode.number < 0 || mode.number >= kModeNumbers) return;
    convertPlanes(machine.adapter, planes_[size_t(mode.number)], pixels, pitch);
}

}  // namespace dorven::platform
