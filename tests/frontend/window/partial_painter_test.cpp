// The surface path's painter: the whole target when asked or when the
// layout changed, else only the changed rectangles, and always the same pixels a
// whole paint gives.

#include "frontend/window/partial_painter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace dorven::frontend {
namespace {

struct Target {
    int w, h;
    std::vector<uint32_t> pixels;
    Target(int width, int height) : w(width), h(height), pixels(size_t(width) * size_t(height), 0x12345678u) {}
    PaintTarget view() { return {pixels.data(), w, w, h}; }
};

std::vector<uint32_t> Frame(int w, int h) {
    std::vector<uint32_t> f(size_t(w) * size_t(h));
    for (size_t i = 0; i < f.size(); ++i) f[i] = 0xFF000000u | uint32_t(i * 2654435761u >> 8);
    return f;
}

TEST(PartialPainter, PaintsOnlyTheChangedRowsAndTheSamePixelsAsAWholePaint) {
    const int fw = 64, fh = 35;
    const ViewRect rect{8, 6, 128, 96};  // 2 across, 96 / 35 down: rows of 2 and 3
    Target partial(144, 108), whole(144, 108);
    PartialPainter painter, fresh;
    std::vector<uint32_t> frame = Frame(fw, fh);

    const std::vector<ViewRect> first = painter.paint(frame.data(), fw, fh, rect, partial.view(), false);
    EXPECT_EQ(first, std::vector<ViewRect>{(ViewRect{0, 0, 144, 108})});  // nothing painted before: all
    EXPECT_EQ(partial.pixels[0], 0xFF000000u);                            // black around the picture
    EXPECT_TRUE(painter.paint(frame.data(), fw, fh, rect, partial.view(), false).empty());  // nothing changed

    // Rows 3 and 4 change, and row 30: two bands over the picture's columns.
    for (int x = 0; x < fw; ++x) {
        frame[size_t(3 * fw + x)] ^= 0xFF;
        frame[size_t(4 * fw + x)] ^= 0xFF00;
        frame[size_t(30 * fw + x)] ^= 0xFF0000;
    }
    const std::vector<ViewRect> bands = painter.paint(frame.data(), fw, fh, rect, partial.view(), false);
    ASSERT_EQ(bands.size(), 2u);
    // The bands are the target rows that show rows 3..4 and row 30, alone
    // or blended with a neighbour.
    const auto rows = PartialPainter::SharpSamples(fh, rect.h);
    auto band = [&](int fy0, int fy1) {
        int y0 = rect.h, y1 = 0;
        for (int y = 0; y < rect.h; ++y) {
            const auto& s = rows[size_t(y)];
            if (s.from < fy1 && std::max(s.from, s.to) >= fy0) y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
        }
        return ViewRect{8, 6 + y0, 128, y1 - y0};
    };
    EXPECT_EQ(bands[0], band(3, 5));
    EXPECT_EQ(bands[1], band(30, 31));
    fresh.paint(frame.data(), fw, fh, rect, whole.view(), true);
    EXPECT_EQ(partial.pixels, whole.pixels);
}

// Sharp at any size: by a whole multiple every pixel is copied; between
// multiples each frame pixel still covers the same width, within a sixth of
// a target pixel (only where two meet is a target pixel blended), where
// nearest sampling would make some two target pixels wide and others three.
TEST(PartialPainter, EveryFramePixelIsAsWideAsTheNext) {
    for (const auto& [source, size] : {std::pair{640, 1280}, std::pair{350, 700}}) {
        const auto samples = PartialPainter::SharpSamples(source, size);
        for (int t = 0; t < size; ++t) {
            EXPECT_EQ(samples[size_t(t)].weight, 0) << t;
            EXPECT_EQ(samples[size_t(t)].from, t * source / size) << t;
        }
    }
    for (const auto& [source, size] : {std::pair{640, 1500}, std::pair{350, 657}, std::pair{480, 1013}}) {
        const auto samples = PartialPainter::SharpSamples(source, size);
        std::vector<double> covered(static_cast<size_t>(source), 0.0);
        for (const auto& s : samples) {
            covered[size_t(s.from)] += (256 - s.weight) / 256.0;
            covered[size_t(s.to)] += s.weight / 256.0;
        }
        const double width = double(size) / source;
        for (int i = 1; i + 1 < source; ++i)
            EXPECT_NEAR(covered[size_t(i)], width, 0.15) << source << " into " << size << ": pixel " << i;
    }
}

TEST(PartialPainter, ANewLayoutOrAskingPaintsItAllAndManyBandsGoAsOne) {
    const int fw = 40, fh = 20;
    Target t(100, 60);
    PartialPainter painter;
    std::vector<uint32_t> frame = Frame(fw, fh);
    painter.paint(frame.data(), fw, fh, {10, 10, 80, 40}, t.view(), false);
    EXPECT_EQ(painter.paint(frame.data(), fw, fh, {10, 10, 80, 40}, t.view(), true).size(), 1u);  // asked
    const auto moved = painter.paint(frame.data(), fw, fh, {0, 0, 100, 60}, t.view(), false);     // new rectangle
    EXPECT_EQ(moved, std::vector<ViewRect>{(ViewRect{0, 0, 100, 60})});
    for (int y = 0; y < fh; y += 2) frame[size_t(y * fw)] ^= 1;  // ten runs of one row
    const auto many = painter.paint(frame.data(), fw, fh, {0, 0, 100, 60}, t.view(), false);
    ASSERT_EQ(many.size(), 1u);
    EXPECT_EQ(many[0].y, 0);
    EXPECT_EQ(many[0].h, 57);  // to the last changed row (18 of 20) inclusive
    // A picture larger than the target is cut at its edges.
    Target small(30, 10);
    PartialPainter cut;
    EXPECT_EQ(cut.paint(frame.data(), fw, fh, {-5, -5, 40, 20}, small.view(), false).size(), 1u);
    EXPECT_EQ(small.pixels[0], frame[size_t(5 * fw + 5)]);  // target 0,0 shows frame 5,5
    EXPECT_EQ(small.pixels[size_t(9 * 30 + 29)], frame[size_t(14 * fw + 34)]);
}

// A change in a few columns paints only the target columns that show them
// (the page's canvas sends no more than that to the browser), and what is
// painted is always what a whole paint gives; nothing outside the returned
// rectangles moves.
TEST(PartialPainter, PaintsOnlyTheChangedColumnsAndNothingOutsideItsRectangles) {
    struct Case {
        int fw, fh;
        ViewRect rect;
        int tw, th;
    };
    for (const Case& c : {Case{64, 35, {0, 0, 128, 105}, 128, 105},     // whole multiples
                          Case{64, 35, {5, 3, 183, 137}, 190, 143},     // between them, with a border
                          Case{40, 30, {-7, -4, 120, 90}, 100, 80}}) {  // cut at the edges
        Target partial(c.tw, c.th);
        PartialPainter painter;
        std::vector<uint32_t> frame = Frame(c.fw, c.fh);
        painter.paint(frame.data(), c.fw, c.fh, c.rect, partial.view(), false);
        uint32_t seed = 1;
        for (int round = 0; round < 12; ++round) {
            // A rectangle of the frame changes (one column wide in round 0).
            seed = seed * 1103515245u + 12345u;
            const int x0 = int(seed >> 8) % c.fw, y0 = int(seed >> 16) % c.fh;
            const int x1 = std::min(c.fw, x0 + (round == 0 ? 1 : 1 + int(seed >> 4) % 9));
            const int y1 = std::min(c.fh, y0 + 1 + int(seed >> 12) % 7);
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) frame[size_t(y * c.fw + x)] ^= 0x00A5A5A5u;
            const std::vector<uint32_t> before = partial.pixels;
            const std::vector<ViewRect> bands = painter.paint(frame.data(), c.fw, c.fh, c.rect, partial.view(), false);
            ASSERT_LE(bands.size(), 1u) << round;  // none when the change is off the target
            const ViewRect b = bands.empty() ? ViewRect{} : bands[0];
            // At most the columns showing x0 - 1 .. x1 (the blends at each side).
            const double across = double(c.rect.w) / c.fw;
            if (!bands.empty()) {
                EXPECT_LE(b.w, int((x1 - x0 + 2) * across) + 2) << round;
                EXPECT_GE(b.x, std::max(0, c.rect.x + int((x0 - 1) * across) - 1)) << round;
            }
            Target whole(c.tw, c.th);
            PartialPainter fresh;
            fresh.paint(frame.data(), c.fw, c.fh, c.rect, whole.view(), true);
            for (int y = 0; y < c.th; ++y)
                for (int x = 0; x < c.tw; ++x) {
                    const size_t i = size_t(y * c.tw + x);
                    const bool inside = x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h;
                    ASSERT_EQ(partial.pixels[i], whole.pixels[i]) << round << " at " << x << "," << y;
                    if (!inside) {
                        ASSERT_EQ(partial.pixels[i], before[i]) << round << " at " << x << "," << y;
                    }
                }
        }
    }
}

}  // namespace
}  // namespace dorven::frontend
