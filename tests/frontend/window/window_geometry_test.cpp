// Where the picture goes in the window: 4:3 (or square pixels), centred,
// letterboxed; the whole-number enlargement before the smooth step.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "frontend/window/view_geometry.hpp"

namespace dorven::frontend {
namespace {

struct RectCase {
    int outW, outH, frameW, frameH;
    bool aspect;
    ViewRect expected;
};

TEST(WindowGeometry, PictureRectangleKeepsItsShapeAndIsCentred) {
    const RectCase cases[] = {
        {1280, 960, 640, 350, true, {0, 0, 1280, 960}},      // exactly 4:3
        {1920, 1080, 640, 350, true, {240, 0, 1440, 1080}},  // wide: bars left and right
        {1280, 1024, 640, 350, true, {0, 32, 1280, 960}},    // tall: bars above and below
        {1280, 960, 640, 200, true, {0, 0, 1280, 960}},      // 200 lines fill 4:3 too
        {800, 600, 640, 400, true, {0, 0, 800, 600}},        // text mode
        {1001, 750, 640, 480, true, {0, 0, 1000, 750}},      // odd width: one column spare
        {1280, 960, 640, 350, false, {0, 130, 1280, 700}},   // square pixels
        {1280, 960, 640, 200, false, {0, 280, 1280, 400}},
        {1280, 960, 640, 480, false, {0, 0, 1280, 960}},
        {700, 1000, 640, 350, false, {0, 308, 700, 383}},      // rounded to the nearest row
        {1, 1000, 640, 350, true, {0, 499, 1, 1}},             // never empty
        {0, 960, 640, 350, true, {0, 0, 0, 0}},                // no output
        {1280, 960, 0, 0, true, {0, 0, 0, 0}},                 // no frame
        {40000, 30000, 640, 350, true, {0, 0, 40000, 30000}},  // no overflow
    };
    for (const RectCase& c : cases) {
        const ViewRect r = AspectRect(c.outW, c.outH, c.frameW, c.frameH, c.aspect);
        EXPECT_EQ(r, c.expected) << c.outW << "x" << c.outH << " frame " << c.frameW << "x" << c.frameH
                                 << (c.aspect ? " 4:3" : " square") << " -> " << r.x << "," << r.y << " " << r.w << "x"
                                 << r.h;
        // Inside the output, and centred to within a pixel.
        EXPECT_LE(r.x + r.w, std::max(c.outW, 0));
        EXPECT_LE(r.y + r.h, std::max(c.outH, 0));
        if (r.w > 0) {
            EXPECT_LE(std::abs((c.outW - r.x - r.w) - r.x), 1);
            EXPECT_LE(std::abs((c.outH - r.y - r.h) - r.y), 1);
        }
    }
}

// Whole multiples only, per axis: the pair that fits and comes closest to the
// picture's shape, the larger of nearly equal ones; never 1 x where 2 x
// fits; never below 1 however small the window.
TEST(WindowGeometry, StrictScalingTakesTheLargestWholeMultiplesNearestTheShape) {
    const struct {
        int outW, outH, frameW, frameH;
        bool aspect;
        ViewRect expected;
    } cases[] = {
        {1280, 960, 640, 350, true, {0, 130, 1280, 700}},     // the default window: 2 x 2, not 1 x 1
        {1280, 1050, 640, 350, true, {0, 0, 1280, 1050}},     // room for 2 x 3
        {1920, 1080, 640, 350, true, {320, 15, 1280, 1050}},  // 2 x 3 is nearer 4:3 than 3 x 3
        {3840, 2160, 640, 350, true, {640, 30, 2560, 2100}},  // 4 x 6
        {1920, 1080, 640, 350, false, {0, 15, 1920, 1050}},   // square: 3 and 3
        {1920, 1080, 640, 200, true, {320, 40, 1280, 1000}},  // 2 x 5 (2 x 2.4)
        {1280, 960, 640, 200, true, {0, 80, 1280, 800}},      // 2 x 4
        {1280, 960, 640, 400, true, {0, 80, 1280, 800}},      // text mode: 2 x 2
        {2000, 1000, 640, 480, true, {360, 20, 1280, 960}},  {640, 350, 640, 350, true, {0, 0, 640, 350}},
        {1279, 960, 640, 350, true, {319, 130, 640, 700}},  // 2 across does not fit: 1 x 2
        {300, 200, 640, 350, true, {-170, -75, 640, 350}},  // too small: 1 x 1, cut
    };
    for (const auto& c : cases) {
        const ViewRect r = StrictRect(c.outW, c.outH, c.frameW, c.frameH, c.aspect);
        EXPECT_EQ(r, c.expected) << c.outW << "x" << c.outH << " " << c.frameW << "x" << c.frameH << " -> " << r.x
                                 << "," << r.y << " " << r.w << "x" << r.h;
        EXPECT_EQ(r.w % c.frameW, 0);
        EXPECT_EQ(r.h % c.frameH, 0);
    }
}

TEST(WindowGeometry, EnlargementIsTheFirstWholeMultipleThatCovers) {
    struct Case {
        ViewRect rect;
        int frameW, frameH, maxW, maxH;
        int sx, sy;
    } cases[] = {
        {{0, 0, 1280, 960}, 640, 350, 0, 0, 2, 3},  // 1280 x 1050, shrunk a little down
        {{0, 0, 1280, 700}, 640, 350, 0, 0, 2, 2},  // exact
        {{0, 0, 600, 300}, 640, 350, 0, 0, 1, 1},   // smaller than the frame
        {{0, 0, 3840, 2880}, 640, 200, 0, 0, 6, 15},
        {{0, 0, 3840, 2880}, 640, 200, 2048, 2048, 3, 10},  // within the renderer's texture size
        {{0, 0, 3840, 2880}, 640, 480, 512, 256, 1, 1},     // never below 1
        {{0, 0, 1280, 960}, 0, 0, 0, 0, 1, 1},
    };
    for (const auto& c : cases) {
        int sx = 0, sy = 0;
        UpscaleFactors(c.rect, c.frameW, c.frameH, c.maxW, c.maxH, sx, sy);
        EXPECT_EQ(sx, c.sx) << c.rect.w << "x" << c.rect.h << " frame " << c.frameW << "x" << c.frameH;
        EXPECT_EQ(sy, c.sy) << c.rect.w << "x" << c.rect.h << " frame " << c.frameW << "x" << c.frameH;
    }
}

TEST(WindowGeometry, StartSizeIsTheScaleAndFitsTheDisplay) {
    struct Case {
        int frameW, frameH, scale;
        bool aspect;
        int fitW, fitH, w, h;
    } cases[] = {
        {640, 350, 2, true, 0, 0, 1280, 960},       {640, 350, 2, false, 0, 0, 1280, 700},
        {640, 350, 3, true, 1920, 1030, 1280, 960},                                       // scale 3 does not fit: 2
        {640, 350, 2, true, 1366, 730, 640, 480},                                         // a small laptop: scale 1
        {640, 350, 2, true, 200, 100, 640, 480},                                          // never below scale 1
        {640, 200, 1, false, 0, 0, 640, 200},       {640, 350, 0, true, 0, 0, 640, 480},  // a scale below 1 is 1
        {0, 0, 1, false, 0, 0, 640, 350},  // no frame yet: the default mode
    };
    for (const auto& c : cases) {
        int w = 0, h = 0;
        InitialWindowSize(c.frameW, c.frameH, c.scale, c.aspect, c.fitW, c.fitH, w, h);
        EXPECT_EQ(w, c.w) << "scale " << c.scale << " fit " << c.fitW << "x" << c.fitH;
        EXPECT_EQ(h, c.h) << "scale " << c.scale << " fit " << c.fitW << "x" << c.fitH;
    }
}

// With whole-number scaling the window starts tall enough for 2 x 3 (350
// lines) where the display has room, else as without it, which still holds
// 2 x 2.
TEST(WindowGeometry, StrictStartSizeHoldsTheNearestWholeMultiples) {
    struct Case {
        int frameW, frameH, scale;
        bool aspect;
        int fitW, fitH, w, h;
    } cases[] = {
        {640, 350, 2, true, 0, 0, 1280, 1050},      {640, 350, 2, true, 1920, 1130, 1280, 1050},
        {640, 350, 2, true, 1920, 1030, 1280, 960},  // no room for 3 down
        {640, 200, 2, true, 0, 0, 1280, 1000},      {640, 350, 1, true, 0, 0, 640, 480},
        {640, 350, 2, false, 0, 0, 1280, 700},
    };
    for (const auto& c : cases) {
        int w = 0, h = 0;
        InitialWindowSize(c.frameW, c.frameH, c.scale, c.aspect, c.fitW, c.fitH, w, h, true);
        EXPECT_EQ(w, c.w) << c.frameH << " lines, scale " << c.scale << " fit " << c.fitW << "x" << c.fitH;
        EXPECT_EQ(h, c.h) << c.frameH << " lines, scale " << c.scale << " fit " << c.fitW << "x" << c.fitH;
        // The start size shows the same whole multiples it was made for.
        if (c.scale >= 2) {
            EXPECT_GE(StrictRect(w, h, c.frameW, c.frameH, c.aspect).w, 2 * c.frameW);
        }
    }
}

// The pointer through the picture's place: a window pixel to the mode's
// pixel under it, and the bars outside.
TEST(WindowPointer, PlacesFallOnTheModePixelUnderThem) {
    const struct {
        const char* what;
        ViewRect picture;
        int limitW, limitH, px, py;
        PicturePoint expected;
    } cases[] = {
        {"scale 1, mode 12: one to one", {0, 0, 640, 480}, 640, 480, 17, 401, {17, 401, true}},
        {"scale 2, 4:3, mode 9: the first pixel", {0, 0, 1280, 960}, 640, 350, 0, 0, {0, 0, true}},
        {"scale 2, 4:3, mode 9: the last pixel", {0, 0, 1280, 960}, 640, 350, 1279, 959, {639, 349, true}},
        {"scale 2, 4:3, mode 9: the middle", {0, 0, 1280, 960}, 640, 350, 640, 480, {320, 175, true}},
        {"scale 3, mode 12: within a pixel", {0, 0, 1920, 1440}, 640, 480, 302, 5, {100, 1, true}},
        {"a text screen counts 640 x 200", {0, 0, 1280, 960}, 640, 200, 1279, 959, {639, 199, true}},
        {"wide: the picture's first column", {240, 0, 1440, 1080}, 640, 350, 240, 0, {0, 0, true}},
        {"wide: the bar on the left", {240, 0, 1440, 1080}, 640, 350, 239, 540, {0, 175, false}},
        {"wide: the picture's last column", {240, 0, 1440, 1080}, 640, 350, 1679, 1079, {639, 349, true}},
        {"wide: the bar on the right", {240, 0, 1440, 1080}, 640, 350, 1680, 1079, {639, 349, false}},
        {"tall: the bar above", {0, 32, 1280, 960}, 640, 350, 100, 31, {50, 0, false}},
        {"tall: the bar below", {0, 32, 1280, 960}, 640, 350, 100, 992, {50, 349, false}},
        {"far past the window (a drag)", {0, 0, 1280, 960}, 640, 350, -5000, 90000, {0, 349, false}},
        {"strict scaling cut off: the window's corner", {-170, -75, 640, 350}, 640, 350, 0, 0, {170, 75, true}},
        {"no picture", {0, 0, 0, 0}, 640, 350, 10, 10, {0, 0, false}},
        {"no limits", {0, 0, 640, 350}, 0, 0, 10, 10, {0, 0, false}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PointOnPicture(c.picture, c.limitW, c.limitH, c.px, c.py), c.expected) << c.what;
}

// Every scale, shape and mode, through the rectangle the picture is drawn
// in: each mode pixel is reached from the middle of the window pixels that
// show it, the picture's columns and rows go through the mode's in order
// from the first to the last, and the pixel just past the picture is
// outside, at the nearest edge.
TEST(WindowPointer, EveryScaleMapsThePictureAndNotItsBars) {
    const struct {
        int w, h;
    } outputs[] = {{640, 480},   {1280, 960}, {1920, 1440}, {2560, 1920}, {1920, 1080},
                   {1000, 1200}, {800, 600},  {1280, 1050}, {3840, 2160}};
    const struct {
        int frameW, frameH, limitW, limitH;
    } modes[] = {{640, 200, 640, 200}, {640, 350, 640, 350}, {640, 480, 640, 480}, {640, 400, 640, 200}};
    for (const auto& out : outputs)
        for (const auto& mode : modes)
            for (const bool aspect : {true, false})
                for (const bool strict : {false, true}) {
                    const ViewRect r = PictureRect(out.w, out.h, mode.frameW, mode.frameH, aspect, strict);
                    const std::string what = std::to_string(out.w) + "x" + std::to_string(out.h) + " frame " +
                                             std::to_string(mode.frameW) + "x" + std::to_string(mode.frameH) +
                                             (aspect ? " 4:3" : " square") + (strict ? " strict" : "");
                    ASSERT_GT(r.w, 0) << what;
                    const int y = r.y + r.h / 2, x = r.x + r.w / 2;
                    if (r.w >= mode.limitW)
                        for (int u = 0; u < mode.limitW; ++u) {
                            const int px = r.x + int((2 * int64_t(u) + 1) * r.w / (2 * int64_t(mode.limitW)));
                            const PicturePoint p = PointOnPicture(r, mode.limitW, mode.limitH, px, y);
                            ASSERT_TRUE(p.inside && p.x == u) << what << ": pixel " << u << " at column " << px;
                        }
                    int last = -1;
                    for (int px = std::max(r.x, 0); px < std::min(r.x + r.w, out.w); ++px) {
                        const PicturePoint p = PointOnPicture(r, mode.limitW, mode.limitH, px, y);
                        ASSERT_TRUE(p.inside) << what << " column " << px;
                        ASSERT_GE(p.x, last) << what << " column " << px;
                        ASSERT_LE(p.x, last + 1 + mode.limitW / std::max(1, r.w)) << what << " column " << px;
                        last = p.x;
                    }
                    if (r.x >= 0 && r.x + r.w <= out.w) {
                        EXPECT_EQ(last, mode.limitW - 1) << what;
                    }
                    last = -1;
                    for (int py = std::max(r.y, 0); py < std::min(r.y + r.h, out.h); ++py) {
                        const PicturePoint p = PointOnPicture(r, mode.limitW, mode.limitH, x, py);
                        ASSERT_TRUE(p.inside && p.y >= last) << what << " row " << py;
                        last = p.y;
                    }
                    if (r.y >= 0 && r.y + r.h <= out.h) {
                        EXPECT_EQ(last, mode.limitH - 1) << what;
                    }
                    if (r.x > 0) {
                        PicturePoint edge = PointOnPicture(r, mode.limitW, mode.limitH, r.x, y);
                        edge.inside = false;
                        EXPECT_EQ(PointOnPicture(r, mode.limitW, mode.limitH, r.x - 1, y), edge) << what;
                        EXPECT_EQ(edge.x, 0) << what;
                        EXPECT_FALSE(PointOnPicture(r, mode.limitW, mode.limitH, r.x + r.w, y).inside) << what;
                        EXPECT_EQ(PointOnPicture(r, mode.limitW, mode.limitH, r.x + r.w, y).x, mode.limitW - 1) << what;
                    }
                    if (r.y > 0) {
                        EXPECT_FALSE(PointOnPicture(r, mode.limitW, mode.limitH, x, r.y - 1).inside) << what;
                        EXPECT_EQ(PointOnPicture(r, mode.limitW, mode.limitH, x, r.y + r.h).y, mode.limitH - 1) << what;
                    }
                }
}

// The picture the pointer is mapped through is the one drawn.
TEST(WindowPointer, PictureRectIsTheDrawnOne) {
    EXPECT_EQ(PictureRect(1920, 1080, 640, 350, true, false), AspectRect(1920, 1080, 640, 350, true));
    EXPECT_EQ(PictureRect(1920, 1080, 640, 350, true, true), StrictRect(1920, 1080, 640, 350, true));
}

}  // namespace
}  // namespace dorven::frontend
