#include "frontend/window/partial_painter.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/changed_words.hpp"

namespace dorven::frontend {

namespace {

// w / 256 of b over a, each channel.
uint32_t Blend(uint32_t a, uint32_t b, int w) {
    if (w == 0 || a == b) return a;
    const uint32_t v = uint32_t(256 - w), u = uint32_t(w);
    const uint32_t rb = (((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * u) >> 8) & 0xFF00FFu;
    const uint32_t g = (((a & 0x00FF00u) * v + (b & 0x00FF00u) * u) >> 8) & 0x00FF00u;
    return 0xFF000000u | rb | g;
}

}  // namespace

std::vector<PartialPainter::Sample> PartialPainter::SharpSamples(int source, int size) {
    std::vector<Sample> samples(size_t(std::max(size, 0)));
    if (source <= 0) return samples;
    const int k = std::max(1, size / source);
    const int64_t mid = int64_t(source) * k;  // the whole-multiple picture
    for (int t = 0; t < size; ++t) {
        // The centre of target pixel t on the whole-multiple picture, in
        // 1/256 of its pixels, from the centre of its first pixel.
        int64_t u = (int64_t(2 * t + 1) * mid * 256) / (2 * int64_t(size)) - 128;
        u = std::max<int64_t>(u, 0);
        int64_t i = u >> 8;
        int weight = int(u & 255);
        if (i >= mid - 1) i = mid - 1, weight = 0;
        Sample& s = samples[size_t(t)];
        s.from = int(i / k);
        s.to = int(std::min<int64_t>((i + 1) / k, source - 1));
        s.weight = s.to == s.from ? 0 : weight;
    }
    return samples;
}

namespace {

// The target pixels that show any of the source pixels `from` to `to`
// (inclusive), as [first, end) of `samples`: empty (first >= end) if none.
std::pair<int, int> Covering(const std::vector<PartialPainter::Sample>& samples, int from, int to) {
    int first = int(samples.size()), end = 0;
    for (int t = 0; t < int(samples.size()); ++t) {
        const PartialPainter::Sample& s = samples[size_t(t)];
        if (s.from <= to && std::max(s.from, s.to) >= from) first = std::min(first, t), end = t + 1;
    }
    return {first, end};
}

}  // namespace

void PartialPainter::scaleRow(const uint32_t* in, int x0, int x1, std::vector<uint32_t>& out) const {
    out.resize(xMap_.size());
    for (int x = x0; x < x1; ++x) {
        const Sample& s = xMap_[size_t(x)];
        out[size_t(x)] = Blend(in[s.from], in[s.to], s.weight);
    }
}

void PartialPainter::paintSpan(const uint32_t* frame, const Span& span, const PaintTarget& t, ViewRect& band) {
    const ViewRect& r = rect_;
    // The target rows and columns that show the span, alone or blended.
    const auto [ry0, ry1] = Covering(yMap_, span.fy0, span.fy1 - 1);
    const auto [rx0, rx1] = Covering(xMap_, span.fx0, span.fx1 - 1);
    // Within the target, and as columns of the picture (cx0 .. cx1 - 1).
    const int y0 = std::max(r.y + ry0, 0), y1 = std::min(r.y + ry1, t.h);
    const int x0 = std::max(r.x + rx0, 0), x1 = std::min(r.x + rx1, t.w);
    band = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (y0 >= y1 || x0 >= x1) return;
    const int cx0 = x0 - r.x, cx1 = x1 - r.x;
    int rowA = -1, rowB = -1;  // the frame rows scaled into rowA_ and rowB_
    Sample shown{-1, -1, -1};
    for (int y = y0; y < y1; ++y) {
        const Sample& s = yMap_[size_t(y - r.y)];
        uint32_t* out = t.pixels + size_t(y) * size_t(t.pitch);
        if (s.from == shown.from && s.to == shown.to && s.weight == shown.weight && y > y0) {
            std::memcpy(out + x0, out - t.pitch + x0, size_t(x1 - x0) * 4);  // the row above is the same
            continue;
        }
        if (rowA != s.from) {
            if (rowB == s.from)
                std::swap(rowA_, rowB_), std::swap(rowA, rowB);
            else
                scaleRow(frame + size_t(s.from) * size_t(lastW_), cx0, cx1, rowA_), rowA = s.from;
        }
        if (s.weight > 0 && rowB != s.to) scaleRow(frame + size_t(s.to) * size_t(lastW_), cx0, cx1, rowB_), rowB = s.to;
        if (s.weight == 0) {
            std::memcpy(out + x0, rowA_.data() + cx0, size_t(x1 - x0) * 4);
        } else {
            for (int x = cx0; x < cx1; ++x) out[r.x + x] = Blend(rowA_[size_t(x)], rowB_[size_t(x)], s.weight);
        }
        shown = s;
    }
}

bool PartialPainter::relayout(int frameW, int frameH, const ViewRect& rect, const PaintTarget& t) {
    if (frameW == lastW_ && frameH == lastH_ && rect == rect_ && t.w == targetW_ && t.h == targetH_) return false;
    lastW_ = frameW;
    lastH_ = frameH;
    targetW_ = t.w;
    targetH_ = t.h;
    rect_ = rect;
    xMap_ = SharpSamples(frameW, rect.w);
    yMap_ = SharpSamples(frameH, rect.h);
    return true;
}

std::vector<ViewRect> PartialPainter::paintAll(const uint32_t* frame, const PaintTarget& t) {
    for (int y = 0; y < t.h; ++y) std::fill_n(t.pixels + size_t(y) * size_t(t.pitch), t.w, 0xFF000000u);
    ViewRect band;
    paintSpan(frame, {0, lastH_, 0, lastW_}, t, band);
    return {{0, 0, t.w, t.h}};
}

std::vector<ViewRect> PartialPainter::paint(const uint32_t* frame, int frameW, int frameH, const ViewRect& rect,
                                            const PaintTarget& t, bool full) {
    std::vector<ViewRect> changed;
    if (!frame || !t.pixels || frameW <= 0 || frameH <= 0 || t.w <= 0 || t.h <= 0 || rect.w <= 0 || rect.h <= 0)
        return changed;
    const size_t frameSize = size_t(frameW) * size_t(frameH);
    if (relayout(frameW, frameH, rect, t) || full || last_.size() != frameSize) {
        last_.assign(frame, frame + frameSize);
        return paintAll(frame, t);
    }
    // Runs of changed frame rows, each with the columns that changed in it.
    std::vector<Span> runs;
    for (int fy = 0; fy < frameH; ++fy) {
        const uint32_t* now = frame + size_t(fy) * size_t(frameW);
        uint32_t* before = last_.data() + size_t(fy) * size_t(frameW);
        const platform::ChangedWords changed = platform::TakeChangedWords(now, before, frameW);
        if (changed.empty()) continue;
        if (!runs.empty() && runs.back().fy1 == fy) {
            Span& run = runs.back();
            run.fy1 = fy + 1;
            run.fx0 = std::min(run.fx0, changed.first);
            run.fx1 = std::max(run.fx1, changed.end);
        } else {
            runs.push_back({fy, fy + 1, changed.first, changed.end});
        }
    }
    if (int(runs.size()) > kMostBands) {
        Span all = runs.front();
        for (const Span& run : runs)
            all.fy1 = run.fy1, all.fx0 = std::min(all.fx0, run.fx0), all.fx1 = std::max(all.fx1, run.fx1);
        runs = {all};
    }
    for (const Span& run : runs) {
        ViewRect band;
        paintSpan(frame, run, t, band);
        if (band.h > 0 && band.w > 0) changed.push_back(band);
    }
    return changed;
}

}  // namespace dorven::frontend
