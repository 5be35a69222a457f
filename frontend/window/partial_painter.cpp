#include "frontend/window/partial_painter.hpp"

#include <algorithm>
#include <cstring>

namespace dorven::frontend {

namespace {

// The first target row that shows frame row fy (nearest sampling: target
// row y shows frame row (y - rect.y) * frameH / rect.h).
int FirstRowOf(int fy, const ViewRect& r, int frameH) { return r.y + int((int64_t(fy) * r.h + frameH - 1) / frameH); }

}  // namespace

void PartialPainter::paintRows(const uint32_t* frame, int fy0, int fy1, const PaintTarget& t, ViewRect& band) const {
    const ViewRect& r = rect_;
    const int y0 = std::max(FirstRowOf(fy0, r, lastH_), 0);
    const int y1 = std::min(FirstRowOf(fy1, r, lastH_), t.h);
    const int x0 = std::max(r.x, 0), x1 = std::min(r.x + r.w, t.w);
    band = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (y0 >= y1 || x0 >= x1) return;
    int shownRow = -1;
    for (int y = y0; y < y1; ++y) {
        const int fy = int(int64_t(y - r.y) * lastH_ / r.h);
        uint32_t* out = t.pixels + size_t(y) * size_t(t.pitch);
        if (fy == shownRow) {  // the row above shows the same frame row
            std::memcpy(out + x0, out - t.pitch + x0, size_t(x1 - x0) * 4);
            continue;
        }
        const uint32_t* in = frame + size_t(fy) * size_t(lastW_);
        for (int x = x0; x < x1; ++x) out[x] = in[xMap_[size_t(x - r.x)]];
        shownRow = fy;
    }
}

std::vector<ViewRect> PartialPainter::paint(const uint32_t* frame, int frameW, int frameH, const ViewRect& rect,
                                            const PaintTarget& t, bool full) {
    std::vector<ViewRect> changed;
    if (!frame || !t.pixels || frameW <= 0 || frameH <= 0 || t.w <= 0 || t.h <= 0 || rect.w <= 0 || rect.h <= 0)
        return changed;
    const size_t frameSize = size_t(frameW) * size_t(frameH);
    full = full || frameW != lastW_ || frameH != lastH_ || !(rect == rect_) || t.w != targetW_ || t.h != targetH_ ||
           last_.size() != frameSize;
    if (full) {
        lastW_ = frameW;
        lastH_ = frameH;
        targetW_ = t.w;
        targetH_ = t.h;
        rect_ = rect;
        xMap_.resize(size_t(rect.w));
        for (int x = 0; x < rect.w; ++x) xMap_[size_t(x)] = int(int64_t(x) * frameW / rect.w);
        for (int y = 0; y < t.h; ++y) std::fill_n(t.pixels + size_t(y) * size_t(t.pitch), t.w, 0xFF000000u);
        last_.assign(frame, frame + frameSize);
        ViewRect band;
        paintRows(frame, 0, frameH, t, band);
        changed.push_back({0, 0, t.w, t.h});
        return changed;
    }
    // Runs of changed frame rows.
    std::vector<std::pair<int, int>> runs;
    for (int fy = 0; fy < frameH; ++fy) {
        const uint32_t* now = frame + size_t(fy) * size_t(frameW);
        uint32_t* before = last_.data() + size_t(fy) * size_t(frameW);
        if (std::memcmp(now, before, size_t(frameW) * 4) == 0) continue;
        std::memcpy(before, now, size_t(frameW) * 4);
        if (!runs.empty() && runs.back().second == fy)
            runs.back().second = fy + 1;
        else
            runs.push_back({fy, fy + 1});
    }
    if (int(runs.size()) > kMostBands) runs = {{runs.front().first, runs.back().second}};
    for (const auto& [fy0, fy1] : runs) {
        ViewRect band;
        paintRows(frame, fy0, fy1, t, band);
        if (band.h > 0 && band.w > 0) changed.push_back(band);
    }
    return changed;
}

}  // namespace dorven::frontend
