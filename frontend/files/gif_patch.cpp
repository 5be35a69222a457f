#include "frontend/files/gif_patch.hpp"

#include <algorithm>
#include <array>
#include <cstring>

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
        if (std::memcmp(a, b, size_t(width)) == 0) continue;
        // The first difference and the last, eight pixels a step.
        int first = 0;
        while (first + 8 <= width) {
            uint64_t wa, wb;
            std::memcpy(&wa, a + first, 8);
            std::memcpy(&wb, b + first, 8);
            if (wa != wb) break;
            first += 8;
        }
        while (a[first] == b[first]) ++first;
        int last = width - 1;
        while (last >= 8) {
            uint64_t wa, wb;
            std::memcpy(&wa, a + last - 7, 8);
            std::memcpy(&wb, b + last - 7, 8);
            if (wa != wb) break;
            last -= 8;
        }
        while (a[last] == b[last]) --last;
        r.left = std::min(r.left, first);
        r.right = std::max(r.right, last + 1);
        r.top = std::min(r.top, y);
        r.bottom = y + 1;
    }
    if (r.right <= r.left) r = {0, 0, 1, 1};
    return r;
}

// The rectangle's pixels and what is known of them.
// A pixel's key is its file index, plus kSame where it did not change: the
// ways of writing it below are tables by key, no branch a pixel.
constexpr uint8_t kSame = 16;
// Unchanged pixels fewer than 1 in this many of the area: worth trying
// them written as they are, no transparency.
constexpr size_t kFewUnchanged = 4;
struct Area {
    std::vector<uint8_t> keys;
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

// `forced` with the unchanged pixels that carry on a run of a changed
// pixel's colour, in its row, given that colour back: every unchanged pixel
// of a stretch of one colour that a changed pixel is part of. Returns how
// many were given it.
size_t Runs(const Area& area, const Mapping& map, const std::vector<uint8_t>& forced, std::vector<uint8_t>& out,
            int width) {
    out = forced;
    const size_t rows = out.size() / size_t(width);
    const std::array<int, kColours> index = map.index;
    const uint8_t* const keys = area.keys.data();
    uint8_t* const to = out.data();
    size_t carried = 0;
    for (size_t y = 0; y < rows; ++y) {
        const uint8_t* const row = keys + y * size_t(width);
        size_t k = 0;
        while (k < size_t(width)) {
            const uint8_t colour = row[k] & 15;
            // The stretch, and whether a pixel of it changed and one did not.
            size_t end = k;
            uint8_t all = kSame, any = 0;
            while (end < size_t(width) && (row[end] & 15) == colour) {
                all &= row[end];
                any |= row[end];
                ++end;
            }
            if (!(all & kSame) && (any & kSame)) {
                for (size_t j = k; j < end; ++j) {
                    if (row[j] & kSame) {
                        to[y * size_t(width) + j] = uint8_t(index[colour]);
                        ++carried;
                    }
                }
            }
            k = end;
        }
    }
    return carried;
}

// A mapping's ways of writing the area's pixels: every unchanged pixel
// transparent ("forced"); or only those of a colour no changed pixel has,
// so that runs of the colours being drawn go on through the pixels that
// already had them ("drawn"); or those that carry on a changed pixel's run
// given its colour back ("runs"); or each unchanged pixel free to be
// either, taken as the code goes ("own" with its alternatives).
struct Ways {
    std::vector<uint8_t> forced, drawn, runs, own, alternative;
};

// A table by key, through the area.
void ByKey(const Area& area, const std::array<uint8_t, 2 * kColours>& table, std::vector<uint8_t>& out) {
    out.resize(area.keys.size());
    // Through plain pointers and a table copy: a byte store may alias
    // anything, and would have the vectors' insides loaded again each pixel.
    const std::array<uint8_t, 2 * kColours> t = table;
    const uint8_t* const keys = area.keys.data();
    uint8_t* const to = out.data();
    for (size_t i = 0, n = out.size(); i < n; ++i) to[i] = t[keys[i]];
}

void FillForced(const Area& area, const Mapping& map, Ways& ways) {
    const bool clear = map.transparent != kNoTransparency;
    std::array<uint8_t, 2 * kColours> forced{};
    for (int c = 0; c < kColours; ++c) {
        forced[size_t(c)] = uint8_t(map.index[size_t(c)]);
        forced[size_t(c | kSame)] = clear ? uint8_t(map.transparent) : uint8_t(map.index[size_t(c)]);
    }
    ByKey(area, forced, ways.forced);
}

// The other ways; returns how many unchanged pixels the runs way gave a
// changed pixel's colour back.
size_t FillOthers(const Area& area, const Mapping& map, Ways& ways, int width) {
    const uint8_t clear = uint8_t(map.transparent);
    std::array<uint8_t, 2 * kColours> drawn{}, own{}, alternative{};
    for (int c = 0; c < kColours; ++c) {
        const int index = map.index[size_t(c)];
        for (const int key : {c, c | kSame}) {
            const bool same = key & kSame;
            drawn[size_t(key)] = same && !area.changedCount[size_t(c)] ? clear : uint8_t(index);
            own[size_t(key)] = index == kAbsent ? clear : uint8_t(index);
            alternative[size_t(key)] = same && index != kAbsent ? clear : kNoAlternative;
        }
    }
    // The three tables in one pass through the keys.
    const size_t n = area.keys.size();
    ways.drawn.resize(n);
    ways.own.resize(n);
    ways.alternative.resize(n);
    const uint8_t* const keys = area.keys.data();
    uint8_t* const toDrawn = ways.drawn.data();
    uint8_t* const toOwn = ways.own.data();
    uint8_t* const toAlternative = ways.alternative.data();
    for (size_t i = 0; i < n; ++i) {
        const uint8_t key = keys[i];
        toDrawn[i] = drawn[key];
        toOwn[i] = own[key];
        toAlternative[i] = alternative[key];
    }
    return Runs(area, map, ways.forced, ways.runs, width);
}

// `best` becomes `code` under `map` if that is smaller (or the first).
void Keep(const Mapping& map, std::vector<uint8_t>&& code, GifPatch& best, bool& first) {
    if (first || code.size() + map.colours.size() * 3 < best.bytes()) {
        best.transparent = map.transparent;
        best.codeBits = map.bits;
        best.colours = map.colours;
        best.code = std::move(code);
        first = false;
    }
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
    // Kept from frame to frame, so that the pictures' worth of buffers are
    // not allocated (and their pages faulted in) again for each.
    thread_local Area area;
    area.changedCount.fill(0);
    area.sameCount.fill(0);
    const size_t count = size_t(best.width) * size_t(best.height);
    area.keys.resize(count);
    // Four counts a key, taken in turn, so that a run of one key does not
    // wait on its own count.
    std::array<std::array<size_t, 2 * kColours>, 4> counts{};
    const uint8_t* const before = shown.empty() ? nullptr : shown.data();
    const uint8_t* const after = next.data();
    for (int y = 0; y < best.height; ++y) {
        const size_t at = size_t(r.top + y) * size_t(width) + size_t(r.left);
        uint8_t* const to = &area.keys[size_t(y) * size_t(best.width)];
        const uint8_t* const a = after + at;
        if (before) {
            const uint8_t* const b = before + at;
            // Eight pixels a step in a word: a byte of the two pictures'
            // difference that is zero has its top bit clear after this.
            constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full, kTop = 0x8080808080808080ull;
            constexpr uint64_t kColourBits = 0x0F0F0F0F0F0F0F0Full;
            int x = 0;
            for (; x + 8 <= best.width; x += 8) {
                uint64_t wa, wb;
                std::memcpy(&wa, a + x, 8);
                std::memcpy(&wb, b + x, 8);
                const uint64_t d = wa ^ wb;
                const uint64_t differs = (((d & kLow7) + kLow7) | d) & kTop;
                const uint64_t keys = (wa & kColourBits) | ((differs ^ kTop) >> 3);
                std::memcpy(to + x, &keys, 8);
            }
            for (; x < best.width; ++x) to[x] = uint8_t((a[x] & 15) | (b[x] == a[x] ? kSame : 0));
        } else {
            for (int x = 0; x < best.width; ++x) to[x] = a[x] & 15;
        }
        for (int x = 0; x < best.width; ++x) ++counts[size_t(x & 3)][to[x]];
    }
    for (size_t c = 0; c < kColours; ++c) {
        for (const auto& part : counts) {
            area.changedCount[c] += part[c];
            area.sameCount[c] += part[c | kSame];
        }
    }
    int highest = 0, highestChanged = 0, unchanged = 0;
    for (int c = 0; c < kColours; ++c) {
        if (area.changedCount[size_t(c)] || area.sameCount[size_t(c)]) highest = c;
        if (area.changedCount[size_t(c)]) highestChanged = c;
        unchanged += area.sameCount[size_t(c)] ? 1 : 0;
    }
    // Without transparency, and with each candidate for it: every unchanged
    // pixel transparent, each encoded at once. Writing the unchanged pixels
    // as they are seldom packs smaller unless they are few: it is tried
    // only then.
    size_t unchangedPixels = 0;
    for (size_t c = 0; c < kColours; ++c) unchangedPixels += area.sameCount[c];
    std::vector<Mapping> maps;
    Mapping local;
    bool tryLocal = false;
    if (unchangedPixels * kFewUnchanged < count) maps.push_back(Global(kNoTransparency, GifCodeBits(highest)));
    if (unchanged) {
        // The colour that stands for "unchanged" must be one no changed pixel
        // has: the lowest such (fewest bits a code), or the one most unchanged
        // pixels have (their colour and "unchanged" are then one); past the 16
        // when every colour changed somewhere. As few bits a code as the
        // colours allow: more only widen the same codes.
        int lowest = kColours, commonest = kAbsent;
        for (int c = kColours - 1; c >= 0; --c) {
            if (area.changedCount[size_t(c)]) continue;
            lowest = c;
            if (commonest == kAbsent || area.sameCount[size_t(c)] >= area.sameCount[size_t(commonest)]) commonest = c;
        }
        // With every unchanged pixel transparent, the mappings only name the
        // same pixels differently: the code takes the same strings, and at
        // the same bits a code comes out the same size (the first of them
        // is kept). Only a mapping at bits of its own is encoded.
        std::vector<int> bitsTried;
        for (int transparent : {lowest, commonest}) {
            if (transparent == kAbsent) continue;
            const int bits = GifCodeBits(std::max(highestChanged, transparent));
            if (std::find(bitsTried.begin(), bitsTried.end(), bits) == bitsTried.end()) {
                maps.push_back(Global(transparent, bits));
                bitsTried.push_back(bits);
            }
            if (commonest == lowest) break;
        }
        // Its own table costs bytes besides: never smaller at bits tried.
        local = Local(area);
        tryLocal = local.bits < 4 && std::find(bitsTried.begin(), bitsTried.end(), local.bits) == bitsTried.end();
    }
    thread_local std::vector<Ways> ways;
    if (ways.size() < maps.size()) ways.resize(maps.size());
    // The other ways of mapping m, as jobs.
    const auto otherWays = [&](size_t m, std::vector<LzwJob>& jobs) {
        const Mapping& map = maps[m];
        Ways& way = ways[m];
        const size_t carried = FillOthers(area, map, way, best.width);
        // A way that came out as another would give its code again, and only
        // a smaller code is taken. The drawn way differs from the plain one
        // in the unchanged pixels of the changed colours, the runs way in
        // those it carried, and from the drawn way unless it carried all.
        size_t drawnBack = 0;
        for (size_t c = 0; c < kColours; ++c) drawnBack += area.changedCount[c] ? area.sameCount[c] : 0;
        if (drawnBack) jobs.push_back({&way.drawn, nullptr, map.bits});
        if (carried && carried != drawnBack) jobs.push_back({&way.runs, nullptr, map.bits});
        // Without an unchanged pixel the image can show, none is free to choose.
        size_t free = 0;
        for (size_t c = 0; c < kColours; ++c) free += map.index[c] != kAbsent ? area.sameCount[c] : 0;
        if (free) {
            jobs.push_back({&way.own, &way.alternative, map.bits, FreePixels::Alternative});
            jobs.push_back({&way.own, &way.alternative, map.bits, FreePixels::LikeBefore});
        }
    };
    std::vector<LzwJob> jobs;
    size_t guess = maps.size();
    for (size_t m = 0; m < maps.size(); ++m) {
        FillForced(area, maps[m], ways[m]);
        jobs.push_back({&ways[m].forced, nullptr, maps[m].bits});
        if (guess == maps.size() && maps[m].transparent != kNoTransparency) guess = m;
    }
    // Where one mapping with transparency is all there is, its other ways
    // need not wait for its plain one: all are encoded at once.
    size_t transparentMaps = 0;
    for (const Mapping& map : maps) transparentMaps += map.transparent != kNoTransparency ? 1 : 0;
    bool together = transparentMaps == 1;
    if (together) otherWays(guess, jobs);
    std::vector<std::vector<uint8_t>> codes = EncodeLzwAtOnce(jobs);
    const auto bytes = [&](size_t m, const std::vector<uint8_t>& code) {
        return code.size() + maps[m].colours.size() * 3;
    };
    // The mapping whose plain way packs smallest is taken to pack smallest
    // its other ways too: only its other ways are encoded, not every
    // mapping's.
    size_t chosen = maps.size();
    size_t chosenBytes = 0;
    for (size_t m = 0; m < maps.size(); ++m) {
        if (maps[m].transparent == kNoTransparency) continue;
        if (chosen == maps.size() || bytes(m, codes[m]) < chosenBytes) {
            chosen = m;
            chosenBytes = bytes(m, codes[m]);
        }
    }
    bool first = true;
    for (size_t m = 0; m < maps.size(); ++m) Keep(maps[m], std::move(codes[m]), best, first);
    if (together)
        for (size_t k = maps.size(); k < codes.size(); ++k) Keep(maps[guess], std::move(codes[k]), best, first);
    // A table of the frame's own has codes 16 - 2^bits lower than the
    // file's: each of the code's widths begins that many codes later, some
    // bits saved at each width each time the string table fills (a fill
    // being some 4,000 codes, 5 to 12 bits each). Only a code long enough for
    // that to pay for the table is tried with one.
    constexpr size_t kBytesAFill = 4000;
    if (tryLocal && chosen != maps.size() &&
        chosenBytes * size_t(kColours - (1 << local.bits)) >= local.colours.size() * 3 * kBytesAFill) {
        maps.push_back(std::move(local));
        const size_t m = maps.size() - 1;
        if (ways.size() < maps.size()) ways.resize(maps.size());
        FillForced(area, maps[m], ways[m]);
        std::vector<uint8_t> code = std::move(EncodeLzwAtOnce({{&ways[m].forced, nullptr, maps[m].bits}})[0]);
        if (bytes(m, code) < chosenBytes) {
            chosen = m;
            together = false;
        }
        Keep(maps[m], std::move(code), best, first);
    }
    if (chosen == maps.size() || together) return best;
    jobs.clear();
    otherWays(chosen, jobs);
    if (jobs.empty()) return best;
    codes = EncodeLzwAtOnce(jobs);
    for (std::vector<uint8_t>& code : codes) Keep(maps[chosen], std::move(code), best, first);
    return best;
}

}  // namespace dorven::frontend
