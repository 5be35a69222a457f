// Host drawing: viewport, points, lines, boxes, circles and pixels. All of it
// goes through the adapter's registers (host_video.hpp) and clips to the
// viewport; coordinates a program passes are relative to its corner.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/host.hpp"
#include "platform/host_error.hpp"
#include "platform/host_video.hpp"
#include "platform/machine.hpp"

namespace dorven::platform {

namespace {

struct Rect {
    int x1, y1, x2, y2;
    bool contains(long long x, long long y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

}  // namespace

// Colours above the mode's highest are taken as the highest.
uint8_t Host::planesOf(int colour, const char* routine) const {
    if (colour < 0) throw HostError(kIllegalFunctionCall, routine);
    const int mode = m_.adapter.mode().number;
    return PlanesOfColour(mode, std::min(colour, HighestColour(mode)));
}

void Host::requireGraphics(const char* routine) const {
    if (dosScreen_ || m_.adapter.mode().text) throw HostError(kIllegalFunctionCall, routine);
}

// Coordinates are 16-bit; one beyond that range is taken as the nearest
// 16-bit value, so wild stroke data draws wrong lines (cut by the viewport)
// instead of ending the program. Only a value that is no number is refused.
int Host::roundCoordinate(double value, const char* routine) const {
    if (std::isnan(value)) throw HostError(kIllegalFunctionCall, routine);
    return int(std::clamp(std::nearbyint(value), -32768.0, 32767.0));
}

int Host::offsetCoordinate(int base, double offset, const char* routine) const {
    return std::clamp(base + roundCoordinate(offset, routine), -32768, 32767);
}

// After a mode set the last point is the middle of the screen, as BASIC had it.
void Host::resetPoints() {
    const DisplayMode& mode = m_.adapter.mode();
    firstX_ = secondX_ = lastX_ = mode.width / 2;
    firstY_ = secondY_ = lastY_ = mode.height / 2;
    firstSet_ = false;
}

void Host::SetViewport(int x1, int y1, int x2, int y2, int fill, int border) {
    requireGraphics("SetViewport");
    const DisplayMode& mode = m_.adapter.mode();
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 < 0 || y1 < 0 || x2 >= mode.width || y2 >= mode.height) throw HostError(kIllegalFunctionCall, "SetViewport");
    const uint8_t fillPlanes = fill >= 0 ? planesOf(fill, "SetViewport") : 0;
    const uint8_t borderPlanes = border >= 0 ? planesOf(border, "SetViewport") : 0;
    viewportSet_ = true;
    vx1_ = x1;
    vy1_ = y1;
    vx2_ = x2;
    vy2_ = y2;
    if (fill >= 0) fillRectangle(x1, y1, x2, y2, fillPlanes);
    if (border >= 0) drawOutline(x1 - 1, y1 - 1, x2 + 1, y2 + 1, borderPlanes, kSolid, true);
}

void Host::ResetViewport() {
    const DisplayMode& mode = m_.adapter.mode();
    viewportSet_ = false;
    vx1_ = 0;
    vy1_ = 0;
    vx2_ = mode.width - 1;
    vy2_ = mode.height - 1;
}

void Host::SetFirstPoint(double x, double y, bool relative) {
    const int px = relative ? offsetCoordinate(lastX_, x, "SetFirstPoint") : roundCoordinate(x, "SetFirstPoint");
    const int py = relative ? offsetCoordinate(lastY_, y, "SetFirstPoint") : roundCoordinate(y, "SetFirstPoint");
    firstX_ = lastX_ = px;
    firstY_ = lastY_ = py;
    firstSet_ = true;
}

void Host::SetSecondPoint(double x, double y, bool relative) {
    secondX_ = relative ? offsetCoordinate(lastX_, x, "SetSecondPoint") : roundCoordinate(x, "SetSecondPoint");
    secondY_ = relative ? offsetCoordinate(lastY_, y, "SetSecondPoint") : roundCoordinate(y, "SetSecondPoint");
}

// Fills the part of the rectangle inside the viewport, one row at a time.
void Host::fillRectangle(int x1, int y1, int x2, int y2, uint8_t planes) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    x1 = std::max(x1, vx1_);
    y1 = std::max(y1, vy1_);
    x2 = std::min(x2, vx2_);
    y2 = std::min(y2, vy2_);
    if (x1 > x2 || y1 > y2) return;
    SetResetPainter painter(m_.adapter, planes);
    for (int y = y1; y <= y2; ++y) painter.span(y, x1, x2);
}

void Host::drawOutline(int x1, int y1, int x2, int y2, uint8_t planes, uint16_t style, bool clipToScreen) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (style != kSolid) {
        // A pattern runs on around the box, edge after edge.
        drawSegment(x1, y1, x2, y1, planes, style);
        drawSegment(x2, y1, x2, y2, planes, style);
        drawSegment(x1, y2, x2, y2, planes, style);
        drawSegment(x1, y1, x1, y2, planes, style);
        return;
    }
    const DisplayMode& mode = m_.adapter.mode();
    const Rect clip = clipToScreen ? Rect{0, 0, mode.width - 1, mode.height - 1} : Rect{vx1_, vy1_, vx2_, vy2_};
    SetResetPainter painter(m_.adapter, planes);
    const int left = std::max(x1, clip.x1), right = std::min(x2, clip.x2);
    auto row = [&](int y) {
        if (y >= clip.y1 && y <= clip.y2 && left <= right) painter.span(y, left, right);
    };
    auto column = [&](int x) {
        if (x < clip.x1 || x > clip.x2) return;
        for (int y = std::max(y1 + 1, clip.y1); y <= std::min(y2 - 1, clip.y2); ++y) painter.plot(x, y);
        painter.flush();
    };
    row(y1);
    if (y2 != y1) row(y2);
    column(x1);
    if (x2 != x1) column(x2);
}

// Bresenham from the end with the smaller x (then y), so a line and its
// reverse light the same pixels; both ends are drawn. Step k of D (the major
// axis' length) is at major + k and minor + n(k), n(k) being the number of
// m >= 0 with (2m + 1) * D < 2k * d, the same points the stepping error gives;
// so only the steps inside the viewport are visited, with the pattern where
// stepping from the first end would have it, and a line across the whole
// 16-bit range costs no more than one across the screen.
void Host::drawSegment(int x1, int y1, int x2, int y2, uint8_t planes, uint16_t style) {
    if (x1 > x2 || (x1 == x2 && y1 > y2)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const Rect clip{vx1_, vy1_, vx2_, vy2_};
    // The registers are programmed even for a line wholly outside, as they
    // always were: bus time stays what it was.
    SetResetPainter painter(m_.adapter, planes);
    const int64_t dx = int64_t(x2) - x1, dy = std::abs(int64_t(y2) - y1);
    const int sy = y1 < y2 ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int64_t steps = xMajor ? dx : dy, minorLength = xMajor ? dy : dx;
    auto minorSteps = [&](int64_t k) -> int64_t {
        const int64_t twice = 2 * k * minorLength;
        return twice > steps ? (twice - steps - 1) / (2 * steps) + 1 : 0;
    };
    auto pointAt = [&](int64_t k) {
        const int64_t n = minorSteps(k);
        return xMajor ? std::pair<int64_t, int64_t>{x1 + k, y1 + sy * n}
                      : std::pair<int64_t, int64_t>{x1 + n, y1 + sy * k};
    };
    // The steps whose major coordinate lies in the viewport...
    const int64_t majorStart = xMajor ? x1 : y1;
    const int direction = xMajor ? 1 : sy;
    const int64_t lowMajor = xMajor ? clip.x1 : clip.y1, highMajor = xMajor ? clip.x2 : clip.y2;
    int64_t first = direction > 0 ? lowMajor - majorStart : majorStart - highMajor;
    int64_t last = direction > 0 ? highMajor - majorStart : majorStart - lowMajor;
    first = std::max<int64_t>(first, 0);
    last = std::min(last, steps);
    if (first > last) return;
    // ...and of those, the ones whose minor coordinate does too (it moves one
    // way only, so they are one run of steps).
    const int64_t minorStart = xMajor ? y1 : x1;
    const int minorDirection = xMajor ? sy : 1;
    const int64_t lowMinor = xMajor ? clip.y1 : clip.x1, highMinor = xMajor ? clip.y2 : clip.x2;
    const int64_t needFrom = minorDirection > 0 ? lowMinor - minorStart : minorStart - highMinor;
    const int64_t needTo = minorDirection > 0 ? highMinor - minorStart : minorStart - lowMinor;
    auto firstStepWith = [&](int64_t atLeast) {  // the first k >= first with n(k) >= atLeast
        int64_t lo = first, hi = last + 1;
        while (lo < hi) {
            const int64_t mid = lo + (hi - lo) / 2;
            if (minorSteps(mid) >= atLeast)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    first = firstStepWith(std::max<int64_t>(needFrom, 0));
    last = std::min(last, firstStepWith(needTo + 1) - 1);

    for (int64_t k = first; k <= last; ++k) {
        const bool on = (style >> (15 - (k & 15))) & 1;
        const auto [x, y] = pointAt(k);
        if (on && clip.contains(x, y)) painter.plot(int(x), int(y));
    }
}

void Host::DrawLine(int colour, int style, int shape) {
    requireGraphics("DrawLine");
    const uint8_t planes = planesOf(colour, "DrawLine");
    if (shape < kLine || shape > kFilledBox) throw HostError(kIllegalFunctionCall, "DrawLine");
    const int fromX = (firstSet_ ? firstX_ : lastX_) + vx1_;
    const int fromY = (firstSet_ ? firstY_ : lastY_) + vy1_;
    const int toX = secondX_ + vx1_, toY = secondY_ + vy1_;
    const uint16_t pattern = uint16_t(style);
    switch (shape) {
    case kLine: drawSegment(fromX, fromY, toX, toY, planes, pattern); break;
    case kBox: drawOutline(fromX, fromY, toX, toY, planes, pattern, false); break;
    default: fillRectangle(fromX, fromY, toX, toY, planes); break;
    }
    lastX_ = secondX_;
    lastY_ = secondY_;
    firstSet_ = false;
}

void Host::SetPixel() { SetPixel(foreground_); }

void Host::SetPixel(int colour) {
    requireGraphics("SetPixel");
    const uint8_t planes = planesOf(colour, "SetPixel");
    const int px = firstSet_ ? firstX_ : lastX_, py = firstSet_ ? firstY_ : lastY_;
    if (Rect{vx1_, vy1_, vx2_, vy2_}.contains(px + vx1_, py + vy1_)) {
        SetResetPainter painter(m_.adapter, planes);
        painter.plot(px + vx1_, py + vy1_);
    }
    lastX_ = px;
    lastY_ = py;
    firstSet_ = false;
}

// A midpoint ellipse whose y radius makes it look round on a 4:3 display, as
// BASIC's CIRCLE had it; the radius is the x radius (the y radius when the
// pixels are wider than tall). Every pixel is drawn once.
void Host::DrawCircle(double radius, int colour) {
    requireGraphics("DrawCircle");
    const uint8_t planes = planesOf(colour, "DrawCircle");
    if (!(radius >= 0)) throw HostError(kIllegalFunctionCall, "DrawCircle");
    const DisplayMode& mode = m_.adapter.mode();
    const double aspect = 4.0 / 3.0 * double(mode.height) / double(mode.width);
    const int rx = roundCoordinate(aspect <= 1.0 ? radius : radius / aspect, "DrawCircle");
    const int ry = roundCoordinate(aspect <= 1.0 ? radius * aspect : radius, "DrawCircle");
    const int cx = (firstSet_ ? firstX_ : lastX_), cy = (firstSet_ ? firstY_ : lastY_);
    lastX_ = cx;
    lastY_ = cy;
    firstSet_ = false;

    // One quadrant (x, y >= 0), from the top round to the right.
    std::vector<std::pair<int, int>> quadrant;
    if (rx == 0 || ry == 0) {
        for (int x = 0, y = ry; y >= 0; --y) quadrant.emplace_back(x, y);
        for (int x = 1; x <= rx; ++x) quadrant.emplace_back(x, 0);
    } else {
        const int64_t a2 = int64_t(rx) * rx, b2 = int64_t(ry) * ry;
        int64_t x = 0, y = ry;
        int64_t d = 4 * b2 - 4 * a2 * ry + a2;
        while (b2 * x < a2 * y) {
            quadrant.emplace_back(int(x), int(y));
            if (d < 0) {
                d += 4 * b2 * (2 * x + 3);
            } else {
                d += 4 * b2 * (2 * x + 3) + 4 * a2 * (2 - 2 * y);
                --y;
            }
            ++x;
        }
        d = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
        while (y >= 0) {
            quadrant.emplace_back(int(x), int(y));
            if (d > 0) {
                d += 4 * a2 * (3 - 2 * y);
            } else {
                d += 4 * b2 * (2 * x + 2) + 4 * a2 * (3 - 2 * y);
                ++x;
            }
            --y;
        }
    }

    const Rect clip{vx1_, vy1_, vx2_, vy2_};
    const long long ox = (long long)cx + vx1_, oy = (long long)cy + vy1_;
    SetResetPainter painter(m_.adapter, planes);
    auto put = [&](long long x, long long y) {
        if (clip.contains(x, y)) painter.plot(int(x), int(y));
    };
    // Quadrant by quadrant, the axis points only once.
    for (const auto& [x, y] : quadrant) put(ox + x, oy - y);
    for (const auto& [x, y] : quadrant)
        if (y != 0) put(ox + x, oy + y);
    for (const auto& [x, y] : quadrant)
        if (x != 0 && y != 0) put(ox - x, oy + y);
    for (const auto& [x, y] : quadrant)
        if (x != 0) put(ox - x, oy - y);
}

int Host::ReadPixel(int x, int y) {
    requireGraphics("ReadPixel");
    const long long ax = (long long)x + vx1_, ay = (long long)y + vy1_;
    if (!Rect{vx1_, vy1_, vx2_, vy2_}.contains(ax, ay)) return -1;
    return ReadPlanes(m_.adapter, int(ax), int(ay));
}

}  // namespace dorven::platform
