#include "frontend/window/view_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dorven::frontend {

void PictureShape(int frameW, int frameH, bool aspect, int& num, int& den) {
    if (aspect) {
        num = 4;
        den = 3;
    } else {
        num = frameW;
        den = frameH;
    }
}

ViewRect AspectRect(int outW, int outH, int frameW, int frameH, bool aspect) {
    if (outW <= 0 || outH <= 0 || frameW <= 0 || frameH <= 0) return {};
    int num, den;
    PictureShape(frameW, frameH, aspect, num, den);
    ViewRect r;
    // 64-bit products: window sizes times frame sizes may pass 2^31.
    if (int64_t(outW) * den >= int64_t(outH) * num) {  // wider than the picture: bars left and right
        r.h = outH;
        r.w = int((int64_t(outH) * num + den / 2) / den);
    } else {  // taller: bars above and below
        r.w = outW;
        r.h = int((int64_t(outW) * den + num / 2) / num);
    }
    r.w = std::clamp(r.w, 1, outW);
    r.h = std::clamp(r.h, 1, outH);
    r.x = (outW - r.w) / 2;
    r.y = (outH - r.h) / 2;
    return r;
}

ViewRect StrictRect(int outW, int outH, int frameW, int frameH, bool aspect) {
    ViewRect r;
    if (outW <= 0 || outH <= 0 || frameW <= 0 || frameH <= 0) return r;
    int sx = 1, sy = 1;
    StrictFactors(outW, outH, frameW, frameH, aspect, sx, sy);
    r.w = sx * frameW;
    r.h = sy * frameH;
    r.x = (outW - r.w) / 2;
    r.y = (outH - r.h) / 2;
    return r;
}

ViewRect PictureRect(int outW, int outH, int frameW, int frameH, bool aspect, bool strict) {
    return strict ? StrictRect(outW, outH, frameW, frameH, aspect) : AspectRect(outW, outH, frameW, frameH, aspect);
}

namespace {

// One axis: the unit under window pixel p of a picture from `start`, `size`
// pixels long, `units` long in the pointer's units; clamped to the ends.
int UnitOnAxis(int p, int start, int size, int units, bool& inside) {
    const int64_t offset = int64_t(p) - start;
    if (offset < 0 || offset >= size) inside = false;
    const int64_t within = std::clamp<int64_t>(offset, 0, size - 1);
    return int((2 * within + 1) * units / (2 * int64_t(size)));
}

}  // namespace

PicturePoint PointOnPicture(const ViewRect& picture, int limitW, int limitH, int px, int py) {
    PicturePoint p;
    if (picture.w <= 0 || picture.h <= 0 || limitW <= 0 || limitH <= 0) return p;
    p.inside = true;
    p.x = UnitOnAxis(px, picture.x, picture.w, limitW, p.inside);
    p.y = UnitOnAxis(py, picture.y, picture.h, limitH, p.inside);
    return p;
}

void StrictFactors(int outW, int outH, int frameW, int frameH, bool aspect, int& sx, int& sy) {
    sx = sy = 1;
    if (outW <= 0 || outH <= 0 || frameW <= 0 || frameH <= 0) return;
    int num, den;
    PictureShape(frameW, frameH, aspect, num, den);
    const double wanted = double(num) / double(den);
    const int maxX = std::max(1, outW / frameW), maxY = std::max(1, outH / frameH);
    // How far a pair's picture is from the wanted shape, as a ratio either way.
    auto miss = [&](int x, int y) { return std::fabs(std::log(double(x) * frameW / (double(y) * frameH) / wanted)); };
    double best = 1e9;
    for (int x = 1; x <= maxX; ++x)
        for (int y = 1; y <= maxY; ++y) best = std::min(best, miss(x, y));
    // Of the pairs nearly as close as the closest, the largest: a picture a
    // tenth off its shape is worth the room it gains.
    constexpr double kSlack = 0.1;
    int64_t area = -1;
    for (int x = 1; x <= maxX; ++x)
        for (int y = 1; y <= maxY; ++y) {
            const int64_t a = int64_t(x) * frameW * int64_t(y) * frameH;
            if (miss(x, y) <= best + kSlack + 1e-9 && a > area) {
                area = a;
                sx = x;
                sy = y;
            }
        }
}

void UpscaleFactors(const ViewRect& rect, int frameW, int frameH, int maxW, int maxH, int& sx, int& sy) {
    sx = sy = 1;
    if (frameW <= 0 || frameH <= 0) return;
    sx = std::max(1, (rect.w + frameW - 1) / frameW);
    sy = std::max(1, (rect.h + frameH - 1) / frameH);
    if (maxW > 0) sx = std::max(1, std::min(sx, maxW / frameW));
    if (maxH > 0) sy = std::max(1, std::min(sy, maxH / frameH));
}

void InitialWindowSize(int frameW, int frameH, int scale, bool aspect, int fitW, int fitH, int& w, int& h,
                       bool strict) {
    if (frameW <= 0 || frameH <= 0) {
        frameW = 640;
        frameH = 350;
    }
    const int baseW = frameW;
    const int baseH = aspect ? (frameW * 3 + 2) / 4 : frameH;
    auto fits = [&](int64_t cw, int64_t ch) { return (fitW <= 0 || cw <= fitW) && (fitH <= 0 || ch <= fitH); };
    int s = std::clamp(scale, 1, 16);
    if (strict) {
        // Room for `s` across and the whole multiple down nearest the
        // pixel's height, where the display has it.
        int num, den;
        PictureShape(frameW, frameH, aspect, num, den);
        const double tall = double(frameW) * den / (double(num) * frameH);
        for (int t = s; t >= 2; --t) {
            const int down = std::max(1, int(std::lround(t * tall)));
            if (fits(int64_t(t) * frameW, int64_t(down) * frameH)) {
                w = t * frameW;
                h = std::max(down * frameH, baseH * t);
                if (!fits(w, h)) h = down * frameH;
                return;
            }
        }
    }
    while (s > 1 && !fits(int64_t(baseW) * s, int64_t(baseH) * s)) --s;
    w = baseW * s;
    h = baseH * s;
}

}  // namespace dorven::frontend
