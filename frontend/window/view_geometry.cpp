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
    const double tall = aspect ? (3.0 * frameW) / (4.0 * frameH) : 1.0;
    auto down = [&](int n) { return std::max(1, int(std::lround(n * tall))); };
    int n = 1;
    while (int64_t(n + 1) * frameW <= outW && int64_t(down(n + 1)) * frameH <= outH) ++n;
    r.w = n * frameW;
    r.h = down(n) * frameH;
    r.x = (outW - r.w) / 2;
    r.y = (outH - r.h) / 2;
    return r;
}

void UpscaleFactors(const ViewRect& rect, int frameW, int frameH, int maxW, int maxH, int& sx, int& sy) {
    sx = sy = 1;
    if (frameW <= 0 || frameH <= 0) return;
    sx = std::max(1, (rect.w + frameW - 1) / frameW);
    sy = std::max(1, (rect.h + frameH - 1) / frameH);
    if (maxW > 0) sx = std::max(1, std::min(sx, maxW / frameW));
    if (maxH > 0) sy = std::max(1, std::min(sy, maxH / frameH));
}

void InitialWindowSize(int frameW, int frameH, int scale, bool aspect, int fitW, int fitH, int& w, int& h) {
    if (frameW <= 0 || frameH <= 0) {
        frameW = 640;
        frameH = 350;
    }
    const int baseW = frameW;
    const int baseH = aspect ? (frameW * 3 + 2) / 4 : frameH;
    int s = std::clamp(scale, 1, 16);
    while (s > 1 && ((fitW > 0 && baseW * s > fitW) || (fitH > 0 && baseH * s > fitH))) --s;
    w = baseW * s;
    h = baseH * s;
}

}  // namespace dorven::frontend
