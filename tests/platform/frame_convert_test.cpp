// The frame conversion: palette indices to a front end's 32-bit pixels,
// straight from the adapter's planes, row pitch respected.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/frame_convert.hpp"

#include "platform/ega_palette.hpp"

namespace dorven::platform {
namespace {

uint32_t PixelAt(const std::vector<uint8_t>& out, int pitch, int x, int y) {
    uint32_t v;
    std::memcpy(&v, &out[size_t(y) * size_t(pitch) + size_t(x) * 4], 4);
    return v;
}

TEST(FrameConvert, EveryColourInEveryPositionOfAByte) {
    // Widths that are and are not a multiple of eight, padded rows.
    for (int w : {640, 16, 13, 1}) {
        const int h = 3, pitch = w * 4 + 12;
        std::vector<uint8_t> indices(size_t(w) * h);
        for (size_t i = 0; i < indices.size(); ++i) indices[i] = uint8_t((i * 7 + i / 16) % 16);
        std::vector<uint8_t> out(size_t(pitch) * h, 0xEE);
        FrameConverter converter;
        converter.convertIndices(indices.data(), w, h, out.data(), pitch);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x)
                ASSERT_EQ(PixelAt(out, pitch, x, y), 0xFF000000u | kEgaColours[indices[size_t(y * w + x)]])
                    << "width " << w << " at " << x << "," << y;
            for (int b = w * 4; b < pitch; ++b)
                ASSERT_EQ(out[size_t(y * pitch + b)], 0xEE) << "padding written, width " << w;
        }
    }
}

TEST(FrameConvert, GraphicsModesComeFromThePlanes) {
    auto m = std::make_unique<Machine>();
    struct Case {
        int mode, height;
        int colour;    // drawn at (9, 5)
        uint32_t rgb;  // as the monitor showed it
    } cases[] = {
        {9, 350, 12, 0xFF5555},  {8, 200, 1, 0x0000AA},
        {12, 480, 14, 0xFFFF55}, {10, 350, 1, 0xAAAAAA},  // plane 0 (video) only: normal
        {10, 350, 4, 0xAAAAAA},                           // plane 2 (intensity) only: normal
        {10, 350, 5, 0xFFFFFF},                           // both: bright
        {11, 480, 1, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        m->host.SetScreenMode(c.mode);
        m->adapter.setPixel(9, 5, c.colour);
        int w = 0, h = 0;
        FrameConverter::frameSize(*m, w, h);
        ASSERT_EQ(w, 640) << "mode " << c.mode;
        ASSERT_EQ(h, c.height) << "mode " << c.mode;
        const int pitch = w * 4;
        std::vector<uint8_t> out(size_t(pitch) * h);
        FrameConverter converter;
        converter.convert(*m, out.data(), pitch);
        EXPECT_EQ(PixelAt(out, pitch, 9, 5), 0xFF000000u | c.rgb) << "mode " << c.mode;
        EXPECT_EQ(PixelAt(out, pitch, 8, 5), 0xFF000000u) << "mode " << c.mode;
        EXPECT_EQ(PixelAt(out, pitch, 10, 5), 0xFF000000u) << "mode " << c.mode;
    }
}

// The converter reads the planes itself; the adapter's own display is the
// reference for what each mode shows.
TEST(FrameConvert, AgreesWithTheAdaptersDisplayInEveryGraphicsMode) {
    auto m = std::make_unique<Machine>();
    FrameConverter converter;
    uint32_t seed = 12345;
    for (int mode : {8, 9, 10, 11, 12}) {
        m->host.SetScreenMode(mode);
        for (uint32_t off = 0; off < 80u * 480u; ++off) {
            seed = seed * 1664525u + 1013904223u;
            m->adapter.setPacked(uint16_t(off), seed);
        }
        const DisplayMode& d = m->adapter.mode();
        std::vector<uint8_t> indices(size_t(d.width) * size_t(d.height));
        m->adapter.renderGraphics(indices.data());
        const int pitch = d.width * 4;
        std::vector<uint8_t> out(size_t(pitch) * size_t(d.height));
        converter.convert(*m, out.data(), pitch);
        for (int y = 0; y < d.height; ++y)
            for (int x = 0; x < d.width; ++x)
                ASSERT_EQ(PixelAt(out, pitch, x, y),
                          0xFF000000u | kEgaColours[indices[size_t(y) * size_t(d.width) + size_t(x)]])
                    << "mode " << mode << " at " << x << "," << y;
    }
}

TEST(FrameConvert, TextModeIsTheCellsInTheRomFont) {
    auto m = std::make_unique<Machine>();
    m->host.SetScreenMode(0);
    m->host.SetColors(14, 1);
    m->host.PrintText("\xDB");  // full block: every pixel of the cell is foreground
    int w = 0, h = 0;
    FrameConverter::frameSize(*m, w, h);
    ASSERT_EQ(w, 640);
    ASSERT_EQ(h, 400);
    std::vector<uint8_t> out(size_t(w) * 4 * size_t(h));
    FrameConverter converter;
    converter.convert(*m, out.data(), w * 4);
    EXPECT_EQ(PixelAt(out, w * 4, 3, 8), 0xFFFFFF55u);
    EXPECT_EQ(PixelAt(out, w * 4, 7, 15), 0xFFFFFF55u);
}

// Kept from frame to frame, only what changed is converted: after any
// writes the frame is what a whole conversion gives, the rectangle returned
// holds every pixel that differs from the frame before, in eight-pixel
// groups; a new mode, a new buffer, a convert() between or a text screen
// give the whole frame.
TEST(FrameConvert, ConvertingWhatChangedGivesTheWholeConversionAndItsRectangle) {
    auto m = std::make_unique<Machine>();
    FrameConverter converter, whole;
    uint32_t seed = 99;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int mode : {9, 12, 10}) {
        m->host.SetScreenMode(mode);
        const DisplayMode& d = m->adapter.mode();
        const int pitch = d.width * 4 + 12;  // rows with room after them
        std::vector<uint8_t> kept(size_t(pitch) * size_t(d.height));
        EXPECT_EQ(converter.convertChanged(*m, kept.data(), pitch), (FrameConverter::Rect{0, 0, d.width, d.height}));
        EXPECT_EQ(converter.convertChanged(*m, kept.data(), pitch), FrameConverter::Rect{});  // nothing changed
        for (int round = 0; round < 20; ++round) {
            const std::vector<uint8_t> before = kept;
            // A few bytes of one row, a column down several rows, or none.
            const int kind = round % 3, bytes = d.width / 8;
            const int x = int(next() >> 8) % bytes, y = int(next() >> 8) % d.height;
            for (int i = 0; kind < 2 && i < 4; ++i) {
                const int ox = kind == 0 ? std::min(bytes - 1, x + i) : x,
                          oy = kind == 0 ? y : std::min(d.height - 1, y + 3 * i);
                m->adapter.setPacked(uint16_t(oy * bytes + ox), next());
            }
            const FrameConverter::Rect r = converter.convertChanged(*m, kept.data(), pitch);
            std::vector<uint8_t> fresh(kept.size());
            whole.convert(*m, fresh.data(), pitch);
            for (int py = 0; py < d.height; ++py)
                for (int px = 0; px < d.width; ++px) {
                    ASSERT_EQ(PixelAt(kept, pitch, px, py), PixelAt(fresh, pitch, px, py))
                        << mode << " " << px << "," << py;
                    const bool inside = px >= r.x && px < r.x + r.w && py >= r.y && py < r.y + r.h;
                    if (!inside) {
                        ASSERT_EQ(PixelAt(kept, pitch, px, py), PixelAt(before, pitch, px, py))
                            << mode << " " << px << "," << py;
                    }
                }
            EXPECT_EQ(r.x % 8, 0);
            EXPECT_EQ(r.w % 8, 0);
            if (kind == 2) {
                EXPECT_EQ(r, FrameConverter::Rect{});
            } else if (kind == 0) {
                EXPECT_EQ(r.h, 1);
            }
        }
        // Another buffer, or a whole conversion between: all of it again.
        std::vector<uint8_t> other(kept.size());
        EXPECT_EQ(converter.convertChanged(*m, other.data(), pitch), (FrameConverter::Rect{0, 0, d.width, d.height}));
        converter.convert(*m, other.data(), pitch);
        EXPECT_EQ(converter.convertChanged(*m, other.data(), pitch), (FrameConverter::Rect{0, 0, d.width, d.height}));
    }
    m->host.SetScreenMode(0);
    std::vector<uint8_t> text(size_t(640) * 4 * 400);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(converter.convertChanged(*m, text.data(), 640 * 4), (FrameConverter::Rect{0, 0, 640, 400}));
}

}  // namespace
}  // namespace dorven::platform
