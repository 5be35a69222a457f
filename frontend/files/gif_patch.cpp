#include "frontend/files/gif_patch.hpp"

#include <algorithm>
#include <array>

#include "frontend/files/gif_lzw.hpp"

namespace dorven::frontend {

namespace {

constexpr int kColours = 16;
constexpr int kAbsent = -1;

struct Rectangle {
    int left, top, right, bottom;  // right and bottom exclusive
};

Rectangle Changed(const std::vector<uint8_t>& shown, const std::vector<uint8_t>& next, int width, int height) {
    Rectangle r{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        const uint8_t* a = &shown[size_t(y) * size_t(width)];
        const uint8_t* b = &next[size_t(y) * size_t(width)];
        const auto first = std::mismatch(a, a + width, b);
        if (first.first == a + width) continue;
        int last = width - 1;
        while (a[last] == b[last]) --last;
        r.left = std::min(r.left, int(first.first - a));
        r.right = std::max(r.right, last + 1);
        r.top = std::min(r.top, y);
        r.bottom = y + 1;
    }
    if (r.right <= r.left) r = {0, 0, 1, 1};
    return r;
}

// The rectangle's pixels and what is known of them.
struct Area {
    std::vector<uint8_t> pixels;  // file indices
    std::vector<uint8_t> same;    // 1 where the pixel did not change
    std::array<size_t, kColours> changedCount{}, sameCount{};
};

// A way to write the area: each colour's index in the image (kAbsent where
// the image cannot show it: only unchanged pixels may have it, and they
// become transparent), the transparent index, the bits a code.
struct Mapping {
    std::array<int, kColours> index{};
    int transparent = kNoTransparency;
    int bits = 4;
    std::vector<uint8_t> colours;  // a table of the image's own, or empty
};

// Keeps in `best` the smallest coding of `area` under `map`.
// `forced` with the unchanged pixels that carry on a run of a changed
// pixel's colour, in its row, given that colour back.
std::vector<uint8_t> Runs(const Area& area, const Mapping& map, std::vector<uint8_t> out, int width) {
    const size_t rows = out.size() / size_t(width);
    for (size_t y = 0; y < rows; ++y) {
        const size_t row = y * size_t(width);
        for (int pass = 0; pass < 2; ++pass) {
            int run = -1;  // the colour a changed pixel began, while unchanged ones carry it on
            for (int k = 0; k < width; ++k) {
                const size_t i = row + size_t(pass == 0 ? k : width - 1 - k);
                if (!area.same[i])
                    run = area.pixels[i];
                else if (run == area.pixels[i])
                    out[i] = uint8_t(map.index[area.pixels[i]]);
                else
                    run = -1;
            }
        }
    }
    return out;
}

void Try(const Area& area, const Mapping& map, GifPatch& best, bool first, int width) {
    GifPatch patch = best;
    patch.transparent = map.transparent;
    patch.codeBits = map.bits;
    patch.colours = map.colours;
    const size_t count = area.pixels.size();
    auto keep = [&](std::vector<uint8_t> code) {
        if (first || code.size() + patch.colours.size() * 3 < best.bytes()) {
            patch.code = std::move(code);
            best = patch;
            first = false;
        }
    };
    std::vector<uint8_t> own(count);
    if (map.transparent == kNoTransparency) {
        for (size_t i = 0; i < count; ++i) own[i] = uint8_t(map.index[area.pixels[i]]);
        keep(EncodeLzw(own, {}, map.bits));
        return;
    }
    // Fixed choices: every unchanged pixel transparent; or only those of a
    // colour no changed pixel has, so that runs of the colours being drawn
    // go on through the pixels that already had them.
    const uint8_t clear = uint8_t(map.transparent);
    std::vector<uint8_t> forced(count), drawn(count), alternative(count, kNoAlternative);
    for (size_t i = 0; i < count; ++i) {
        const int index = map.index[area.pixels[i]];
        forced[i] = area.same[i] ? clear : uint8_t(index);
        drawn[i] = area.same[i] && !area.changedCount[area.pixels[i]] ? clear : uint8_t(index);
        own[i] = index == kAbsent ? clear : uint8_t(index);
        if (area.same[i] && index != kAbsent) alternative[i] = clear;
    }
    keep(EncodeLzw(forced, {}, map.bits));
    keep(EncodeLzw(drawn, {}, map.bits));
    keep(EncodeLzw(Runs(area, map, forced, width), {}, map.bits));
    keep(EncodeLzw(own, alternative, map.bits, FreePixels::Alternative));
    keep(EncodeLzw(own, alternative, map.bits, FreePixels::LikeBefore));
}

// The file's own indices, transparency (if any) at `transparent`, `bits` a
// code: a colour past them only unchanged pixels may have.
Mapping Global(int transparent, int bits) {
    Mapping map;
    map.transparent = transparent;
    map.bits = bits;
    for (int c = 0; c < kColours; ++c) map.index[size_t(c)] = (c >> bits) == 0 ? c : kAbsent;
    return map;
}

// A table of the frame's own: the changed colours first (most used first),
// the transparent index after them, then as many unchanged colours as the
// table has room for.
Mapping Local(const Area& area) {
    Mapping map;
    map.index.fill(kAbsent);
    std::array<int, kColours> order;
    for (int c = 0; c < kColours; ++c) order[size_t(c)] = c;
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return area.changedCount[size_t(a)] > area.changedCount[size_t(b)]; });
    int changed = 0;
    while (changed < kColours && area.changedCount[size_t(order[size_t(changed)])]) ++changed;
    map.transparent = changed;
    map.bits = GifCodeBits(changed);
    const int slots = 1 << map.bits;
    map.colours.assign(size_t(slots), 0);
    for (int i = 0; i < changed; ++i) {
        map.index[size_t(order[size_t(i)])] = i;
        map.colours[size_t(i)] = uint8_t(order[size_t(i)]);
    }
    std::stable_sort(order.begin() + changed, order.end(),
                     [&](int a, int b) { return area.sameCount[size_t(a)] > area.sameCount[size_t(b)]; });
    for (int i = changed + 1, from = changed; i < slots && from < kColours; ++i, ++from) {
        const int c = order[size_t(from)];
        if (!area.sameCount[size_t(c)]) break;
        map.index[size_t(c)] = i;
        map.colours[size_t(i)] = uint8_t(c);
    }
    return map;
}

}  // namespace

GifPatch SmallestPatch(const std::vector<uint8_t>& shown, const std::vector<uint8_t>& next, int width, int height) {
    const Rectangle r = shown.empty() ? Rectangle{0, 0, width, height} : Changed(shown, next, width, height);
    GifPatch best;
    best.left = r.left;
    best.top = r.top;
    best.width = r.right - r.left;
    best.height = r.bottom - r.top;
    Area area;
    const size_t count = size_t(best.width) * size_t(best.height);
    area.pixels.resize(count);
    area.same.assign(count, 0);
    for (int y = 0; y < best.height; ++y)
        for (int x = 0; x < best.width; ++x) {
            const size_t at = size_t(r.top + y) * size_t(width) + size_t(r.left + x);
            const size_t to = size_t(y) * size_t(best.width) + size_t(x);
            const uint8_t pixel = next[at] & 15;
            area.pixels[to] = pixel;
            if (!shown.empty() && shown[at] == next[at]) {
                area.same[to] = 1;
                ++area.sameCount[pixel];
            } else {
                ++area.changedCount[pixel];
            }
        }
    int highest = 0, highestChanged = 0, unchanged = 0;
    for (int c = 0; c < kColours; ++c) {
        if (area.changedCount[size_t(c)] || area.sameCount[size_t(c)]) highest = c;
        if (area.changedCount[size_t(c)]) highestChanged = c;
        unchanged += area.sameCount[size_t(c)] ? 1 : 0;
    }
    Try(area, Global(kNoTransparency, GifCodeBits(highest)), best, true, best.width);
    if (!unchanged) return best;

    // The colour that stands for "unchanged" must be one no changed pixel
    // has: the lowest such (fewest bits a code), or the one most unchanged
    // pixels have (their colour and "unchanged" are then one); past the 16
    // when every colour changed somewhere.
    int lowest = kColours, commonest = kAbsent;
    for (int c = kColours - 1; c >= 0; --c) {
        if (area.changedCount[size_t(c)]) continue;
        lowest = c;
        if (commonest == kAbsent || area.sameCount[size_t(c)] >= area.sameCount[size_t(commonest)]) commonest = c;
    }
    for (int transparent : {lowest, commonest}) {
        if (transparent == kAbsent) continue;
        const int most = transparent >= kColours ? 5 : 4;
        for (int bits = GifCodeBits(std::max(highestChanged, transparent)); bits <= most; ++bits)
            Try(area, Global(transparent, bits), best, false, best.width);
        if (commonest == lowest) break;
    }
    const Mapping local = Local(area);
    if (local.bits < 4) Try(area, local, best, false, best.width);
    return best;
}

}  // namespace dorven::frontend
