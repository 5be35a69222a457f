// The data tools' readers: the first byte picks one, the rest is its input.
// Whatever a reader takes must go back out: an accepted line image encodes
// to the same bytes, an accepted source or font art formats and parses to
// the same thing.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/demo_font.hpp"
#include "tools/line_image.hpp"
#include "tools/memory_image.hpp"
#include "tools/picture.hpp"
#include "tools/stroke_font.hpp"
#include "tools/tool_error.hpp"

using namespace dorven::tools;

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

void Png(const std::vector<uint8_t>& bytes) {
    const Picture picture = DecodeEgaPng(bytes, "input.png");
    Check(DecodeEgaPng(EncodeEgaPng(picture), "again.png") == picture);
}

void LineImage(const std::vector<uint8_t>& bytes) {
    const DecodedLineImage image = DecodeLineImage(bytes);
    Check(image.bytes <= bytes.size());
    const DecodedLineImage again =
        DecodeLineImage(EncodeLineImage(image.picture, image.header.x1, image.header.y1, image.header.transparent));
    Check(again.picture == image.picture);
}

// The same record for every code (records may be numbered otherwise).
bool SameFont(const StrokeFont& a, const StrokeFont& b) {
    for (size_t c = 0; c < 256; ++c) {
        if ((a.glyphOf[c] < 0) != (b.glyphOf[c] < 0)) return false;
        if (a.glyphOf[c] >= 0 && !(a.glyphs[size_t(a.glyphOf[c])] == b.glyphs[size_t(b.glyphOf[c])])) return false;
    }
    return a.figure == b.figure;
}

void StrokeSource(const std::vector<uint8_t>& bytes) {
    const StrokeFont font = ParseStrokeSource(std::string(bytes.begin(), bytes.end()));
    Check(SameFont(ParseStrokeSource(FormatStrokeSource(font)), font));
    try {
        const CompiledStrokeFont compiled = CompileStrokeFont(font);
        const DecodedStrokeFont back = DecodeStrokeFont(compiled.region, compiled.figure);
        Check(SameFont(back.font, font));
    } catch (const InputError&) {  // a font too big for its place
    }
}

void StrokeRegion(const std::vector<uint8_t>& bytes) {
    // The figure comes first when there is room for it.
    std::vector<uint8_t> figure, region = bytes;
    if (bytes.size() >= 44 + 512 && (bytes[0] & 1)) {
        figure.assign(bytes.begin(), bytes.begin() + 44);
        region.erase(region.begin(), region.begin() + 44);
    }
    const DecodedStrokeFont decoded = DecodeStrokeFont(region, figure);
    RenderStrokePreview(decoded.font, 1);
    if (!decoded.font.figure.empty()) RenderFigureWheel(decoded.font.figure, 1);
    // What decode takes, the source can say.
    ParseStrokeSource(FormatStrokeSource(decoded.font));
}

void FontArt(const std::vector<uint8_t>& bytes) {
    const std::vector<uint8_t> font = ParseFontArt(std::string(bytes.begin(), bytes.end()));
    Check(ParseFontArt(FormatFontArt(font)) == font);
}

void MemoryImageFile(const std::vector<uint8_t>& bytes) {
    const MemoryImage image = ReadMemoryImage(bytes);
    std::vector<uint8_t> data = image.data;
    data.resize(kDataBufferBytes);
    std::vector<Placement> placements;
    placements.push_back(TestImagePlacement({data.begin(), data.begin() + 8000}));
    placements.push_back(LogoPlacement({data.begin() + 8000, data.begin() + 14000}));
    placements.push_back(FigurePlacement({data.begin() + 15874, data.begin() + 15918}));
    placements.push_back(StrokeFontPlacement({data.begin() + 14000, data.begin() + 15874}));
    placements.push_back(DemoFontPlacement({data.begin() + 17800, data.begin() + 21384}));
    BuildMemoryImage(placements);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::vector<uint8_t> bytes(data + 1, data + size);
    try {
        switch (data[0] % 6) {
        case 0: Png(bytes); break;
        case 1: LineImage(bytes); break;
        case 2: StrokeSource(bytes); break;
        case 3: StrokeRegion(bytes); break;
        case 4: FontArt(bytes); break;
        default: MemoryImageFile(bytes); break;
        }
    } catch (const InputError&) {
        // refused with a message: what a reader must do with bad input
    }
    return 0;
}
