// The font formats: reading a committed console font (gzip, PSF with a
// Unicode table), writing it as PSF and as BDF, and reading the BDF back:
// what the font editor pays to open and save a font.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "fonts/font_files.hpp"

namespace {

using namespace dorven::fonts;

const std::string kFont = DORVEN_SOURCE_DIR "/data/fonts/Uni2-VGA16.psf.gz";

std::vector<uint8_t> FileBytes() {
    std::vector<uint8_t> bytes;
    std::string error;
    if (!ReadFontFileBytes(kFont, bytes, error)) throw std::runtime_error(error);
    return bytes;
}

Font Loaded() {
    Font font;
    std::string error;
    if (!DecodeFont(FileBytes(), font, error)) throw std::runtime_error(error);
    return font;
}

void BM_DecodeGzipPsf(benchmark::State& state) {
    const auto bytes = FileBytes();
    for (auto _ : state) {
        Font font;
        std::string error;
        benchmark::DoNotOptimize(DecodeFont(bytes, font, error));
    }
}
BENCHMARK(BM_DecodeGzipPsf);

void BM_EncodePsf(benchmark::State& state) {
    const Font font = Loaded();
    std::vector<uint8_t> out;
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(EncodeFont(font, FontFormat::Psf2, out, error));
}
BENCHMARK(BM_EncodePsf);

void BM_EncodeBdf(benchmark::State& state) {
    const Font font = Loaded();
    std::vector<uint8_t> out;
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(EncodeFont(font, FontFormat::Bdf, out, error));
    state.counters["bytes"] = double(out.size());
}
BENCHMARK(BM_EncodeBdf);

void BM_DecodeBdf(benchmark::State& state) {
    std::vector<uint8_t> bdf;
    std::string error;
    EncodeFont(Loaded(), FontFormat::Bdf, bdf, error);
    for (auto _ : state) {
        Font font;
        benchmark::DoNotOptimize(ReadBdf(bdf, font, error));
    }
}
BENCHMARK(BM_DecodeBdf);

void BM_Compress(benchmark::State& state) {
    std::vector<uint8_t> psf;
    std::string error;
    EncodeFont(Loaded(), FontFormat::Psf2, psf, error);
    for (auto _ : state) benchmark::DoNotOptimize(Compress(psf));
}
BENCHMARK(BM_Compress);

}  // namespace
