/*
 * Compares two indexed pictures pixel by pixel by palette index, words the result for a failure
 * message and draws it. The comparison and the drawing both walk the larger width and height of
 * the two and read through one bounds-checked lookup, so pictures of different sizes need no
 * separate path. The wording works from a result found beforehand for the same pair and looks at
 * the pictures only for their sizes.
 */
#include "tests/golden/frame_difference.hpp"

#include <algorithm>

namespace dorven::golden {

namespace {

constexpr int kGap = 8;
// Palette of the difference picture: expected's colours, actual's, actual's dimmed, then these.
constexpr int kExpectedBase = 0, kActualBase = 16, kDimBase = 32, kMarked = 48, kPadding = 49, kGapColour = 50;

// Gives -1 past the right or bottom edge, which no stored index can equal, so a pixel that only
// one picture has counts as different. Negative coordinates are not checked; callers count up from
// 0.
int Pixel(const IndexedImage& image, int x, int y) {
    if (x >= image.width || y >= image.height) return -1;
    return image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)];
}

// A palette may hold fewer than 16 colours; the missing ones come out black instead of being read
// past its end.
uint32_t Colour(const IndexedImage& image, int index) {
    return index < static_cast<int>(image.palette.size()) ? image.palette[static_cast<size_t>(index)] : 0;
}

// Quarters each channel. The mask drops the bits that slide in from the channel above: 0xFF8040
// shifts to 0x3FE010 and is masked to 0x3F2010.
uint32_t Dim(uint32_t c) { return (c >> 2) & 0x3F3F3F; }

}  // namespace

FirstDifference CompareFrames(const IndexedImage& expected, const IndexedImage& actual) {
    FirstDifference d;
    const int width = std::max(expected.width, actual.width), height = std::max(expected.height, actual.height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int e = Pixel(expected, x, y), a = Pixel(actual, x, y);
            if (e == a) continue;
            // The count starts at 0 here because the next line adds this pixel too.
            if (!d.found) d = {true, x, y, e, a, 0};
            ++d.count;
        }
    return d;
}

std::string DescribeDifference(const IndexedImage& expected, const IndexedImage& actual, const FirstDifference& d) {
    auto index = [](int i) { return i < 0 ? std::string("none (outside the picture)") : std::to_string(i); };
    std::string text;
    if (expected.width != actual.width || expected.height != actual.height)
        text = "size " + std::to_string(actual.width) + " x " + std::to_string(actual.height) + ", expected " +
               std::to_string(expected.width) + " x " + std::to_string(expected.height) + "; ";
    if (!d.found) return text + "no pixel differs";
    return text + "first differing pixel (x " + std::to_string(d.x) + ", y " + std::to_string(d.y) +
           "): expected index " + index(d.expected) + ", actual index " + index(d.actual) + "; " +
           std::to_string(d.count) + " pixels differ";
}

IndexedImage DifferencePicture(const IndexedImage& expected, const IndexedImage& actual) {
    IndexedImage out;
    const int width = std::max(expected.width, actual.width), height = std::max(expected.height, actual.height);
    out.width = 3 * width + 2 * kGap;
    out.height = height;
    out.palette.resize(kGapColour + 1);
    for (int i = 0; i < 16; ++i) {
        out.palette[static_cast<size_t>(kExpectedBase + i)] = Colour(expected, i);
        out.palette[static_cast<size_t>(kActualBase + i)] = Colour(actual, i);
        out.palette[static_cast<size_t>(kDimBase + i)] = Dim(Colour(actual, i));
    }
    out.palette[kMarked] = 0xFF00FF;
    out.palette[kPadding] = 0x404040;
    out.palette[kGapColour] = 0xFFFFFF;
    out.pixels.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), kGapColour);
    // Panels start width + kGap apart: with pictures 4 wide, panel 2 begins at column 2 * (4 + 8)
    // = 24.
    auto put = [&](int panel, int x, int y, int value) {
        out.pixels[static_cast<size_t>(y) * static_cast<size_t>(out.width) +
                   static_cast<size_t>(panel * (width + kGap) + x)] = static_cast<uint8_t>(value);
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int e = Pixel(expected, x, y), a = Pixel(actual, x, y);
            // Indices past 15 are not the adapter's; they show as marked.
            put(0, x, y, e < 0 ? kPadding : e < 16 ? kExpectedBase + e : kMarked);
            put(1, x, y, a < 0 ? kPadding : a < 16 ? kActualBase + a : kMarked);
            put(2, x, y, e != a || a >= 16 ? kMarked : kDimBase + a);
        }
    return out;
}

}  // namespace dorven::golden
