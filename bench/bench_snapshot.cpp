// A snapshot's PNG encode beside its anchor, libpng's own cost of one
// encode of the same picture: the snapshot should cost that and no more.
#include <benchmark/benchmark.h>
#include <png.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "png/indexed_png.hpp"

namespace {

constexpr int kWidth = 640, kHeight = 350;

// Bands, boxes and a scatter of dots: a screen of the demo's kind, neither
// flat nor noise, so the compressor does ordinary work.
std::vector<uint8_t> Screen() {
    std::vector<uint8_t> pixels(size_t(kWidth) * kHeight);
    uint32_t seed = 12345;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            seed = seed * 1103515245u + 12345u;
            uint8_t c = uint8_t((y / 20) & 15);
            if ((x / 40 + y / 25) % 3 == 0) c = uint8_t((x / 40) & 15);
            if ((seed >> 24) < 8) c = uint8_t((seed >> 16) & 15);
            pixels[size_t(y) * kWidth + size_t(x)] = c;
        }
    return pixels;
}

const std::array<uint32_t, 16> kPalette = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                           0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                           0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

void BM_SnapshotPng(benchmark::State& state) {
    const std::vector<uint8_t> pixels = Screen();
    dorven::png::IndexedPicture picture;
    picture.width = kWidth;
    picture.height = kHeight;
    picture.pixels = pixels;
    picture.palette = kPalette;
    std::vector<uint8_t> out;
    std::string error;
    for (auto _ : state) {
        if (!dorven::png::EncodeIndexedPng(picture, out, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(out.size());
}
BENCHMARK(BM_SnapshotPng)->Unit(benchmark::kMicrosecond);

// The anchor: one call of libpng's simplified writer into a buffer of the
// largest size, the palette as RGB.
void BM_LibpngOneEncode(benchmark::State& state) {
    const std::vector<uint8_t> pixels = Screen();
    uint8_t colourMap[16 * 3];
    for (size_t c = 0; c < 16; ++c) {
        colourMap[3 * c] = uint8_t(kPalette[c] >> 16);
        colourMap[3 * c + 1] = uint8_t(kPalette[c] >> 8);
        colourMap[3 * c + 2] = uint8_t(kPalette[c]);
    }
    std::vector<uint8_t> out;
    png_alloc_size_t size = 0;
    for (auto _ : state) {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = kWidth;
        image.height = kHeight;
        image.format = PNG_FORMAT_RGB_COLORMAP;
        image.colormap_entries = 16;
        size = PNG_IMAGE_PNG_SIZE_MAX(image);
        out.resize(size);
        if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, colourMap))
            state.SkipWithError(image.message);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_LibpngOneEncode)->Unit(benchmark::kMicrosecond);

}  // namespace
