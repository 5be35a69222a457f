// DLINE: which pixels a line lights, that each is written exactly once, the
// Bit Masks of horizontal spans and the accesses per byte.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/lib/image_fixture.hpp"

namespace dorven::lib::testing {
namespace {

// Draws lines with DLINE on an emulated planar screen and checks the outcome two ways: by reading
// pixels back, and by counting the memory accesses and register loads each line costs. The tests
// built on lit() need a black screen and a non-zero colour, because it reports whatever is not
// black, so they clear the screen before each line that they measure. Counters are reset after
// that clearing, so that only the line itself is counted. One table of segments feeds the shape,
// reversal, XOR and cost tests.
class LineTest : public ImageFixture {
protected:
    void line(int x1, int y1, int x2, int y2, int colour, int mode) {
        DLINE(m, int16_t(x1), int16_t(y1), int16_t(x2), int16_t(y2), int16_t(colour), int16_t(mode), kVideoSegment);
    }
    // The pixels a line changed from an all-black screen.
    std::set<std::pair<int, int>> lit() const {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (px(x, y) != 0) s.emplace(x, y);
        return s;
    }
};

struct Segment {
    int x1, y1, x2, y2;
};

// Both ends of every entry are on the screen and non-negative, since a negative coordinate makes
// DLINE draw nothing. Between them the entries cover both vertical directions and each choice of
// major axis.
const Segment kSegments[] = {
    {10, 10, 10, 10},                        // one point
    {3, 5, 12, 5},                           // horizontal across a byte edge
    {0, 7, 639, 7},                          // full width
    {100, 20, 100, 90},                      // vertical
    {20, 30, 220, 37},                       // shallow, down
    {20, 60, 220, 53},                       // shallow, up
    {300, 10, 310, 200},                     // steep, down
    {330, 200, 335, 10},                     // steep, up
    {50, 100, 90, 140},                      // 45 degrees
    {400, 300, 401, 301}, {7, 200, 8, 250},  // steep, crossing a byte edge
    {600, 149, 639, 150},
};

TEST_F(LineTest, EachLineLightsOnePixelPerMajorStepWithinHalfAPixelOfTheTrueLine) {
    for (const Segment& s : kSegments) {
        SCOPED_TRACE(::testing::Message() << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2);
        fillRect(0, 0, kWidth - 1, kHeight - 1, 0);
        line(s.x1, s.y1, s.x2, s.y2, 14, 0);
        const auto pixels = lit();
        const int dx = std::abs(s.x2 - s.x1), dy = std::abs(s.y2 - s.y1);
        // One pixel per step along the longer axis, both ends included: 20,30 to 220,37 has dx =
        // 200 and dy = 7, so 201 pixels. A gap or a doubled step changes the count.
        ASSERT_EQ(pixels.size(), size_t(std::max(dx, dy) + 1));
        EXPECT_TRUE(pixels.count({s.x1, s.y1}));
        EXPECT_TRUE(pixels.count({s.x2, s.y2}));
        for (const auto& [x, y] : pixels) {
            EXPECT_EQ(px(x, y), 14);
            // Distance along the minor axis from the exact line.
            if (dx >= dy && dx > 0) {
                // The signed differences let one formula serve rising and falling lines. For 20,60
                // to 220,53 at x = 120 the ideal row is 60 - 7 * 100 / 200 = 56.5, so rows 56 and
                // 57 both pass. A single point enters neither branch, which avoids dividing by
                // zero.
                const double ideal = s.y1 + double(s.y2 - s.y1) * (x - s.x1) / (s.x2 - s.x1);
                EXPECT_LE(std::abs(y - ideal), 0.5) << x << "," << y;
            } else if (dy > 0) {
                const double ideal = s.x1 + double(s.x2 - s.x1) * (y - s.y1) / (s.y2 - s.y1);
                EXPECT_LE(std::abs(x - ideal), 0.5) << x << "," << y;
            }
        }
        expectAtRest();
    }
}

TEST_F(LineTest, BresenhamStepsWhenTheErrorIsNotNegative) {
    // e = 2 * 2 - 4 = 0 at the start: the first step is taken at once.
    line(0, 0, 4, 2, 1, 0);
    // This pins down the tie rule, which the half-pixel tolerance cannot. Stepping at e = 0 lowers
    // e to 0 + 4 - 8 = -4, the next column brings it back to 0, and so on. Stepping only on a
    // positive e would light (1,0) and (3,1) instead.
    const std::set<std::pair<int, int>> expected{{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}};
    EXPECT_EQ(lit(), expected);
}

TEST_F(LineTest, FortyFiveDegreesStepsARowAtEveryPixel) {
    line(50, 100, 90, 140, 3, 0);
    line(200, 140, 240, 100, 3, 0);
    for (int i = 0; i <= 40; ++i) {
        EXPECT_EQ(px(50 + i, 100 + i), 3);
        EXPECT_EQ(px(200 + i, 140 - i), 3);
    }
    // Each diagonal has 41 pixels and the two share no column, so 82 in total rules out extra
    // pixels beside them.
    EXPECT_EQ(lit().size(), 82u);
}

// Ties make this more than a formality: 20,30 to 220,37 passes exactly through row 33.5 at x =
// 120, where a walk from the other end could choose the other row.
TEST_F(LineTest, ReversedLinesLightTheSamePixels) {
    for (const Segment& s : kSegments) {
        SCOPED_TRACE(::testing::Message() << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2);
        fillRect(0, 0, kWidth - 1, kHeight - 1, 0);
        line(s.x1, s.y1, s.x2, s.y2, 5, 0);
        const auto forward = lit();
        fillRect(0, 0, kWidth - 1, kHeight - 1, 0);
        line(s.x2, s.y2, s.x1, s.y1, 5, 0);
        EXPECT_EQ(lit(), forward);
    }
}

TEST_F(LineTest, XorTwiceLeavesTheScreenAsItWas) {
    fillPattern();
    const Screen pattern = screen();
    for (const Segment& s : kSegments) {
        SCOPED_TRACE(::testing::Message() << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2);
        line(s.x1, s.y1, s.x2, s.y2, 11, 3);
        // Every pixel written once: each one lit is the pattern XOR 11.
        const Screen once = screen();
        // Colour 11 is not zero, so a pixel XORed once must differ from the pattern. The second
        // call restores the screen, which keeps the pattern valid as the reference for the next
        // segment.
        for (size_t i = 0; i < once.size(); ++i)
            if (once[i] != pattern[i]) {
                ASSERT_EQ(once[i], pattern[i] ^ 11);
            }
        line(s.x1, s.y1, s.x2, s.y2, 11, 3);
        ASSERT_EQ(differences(pattern, screen()), 0);
    }
}

TEST_F(LineTest, SpansAndShallowLinesTakeOneAccessPerByteSteepOnesOnePerPixel) {
    for (const Segment& s : kSegments) {
        SCOPED_TRACE(::testing::Message() << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2);
        fillRect(0, 0, kWidth - 1, kHeight - 1, 0);
        m.adapter.resetCounters();
        line(s.x1, s.y1, s.x2, s.y2, 9, 0);
        std::set<std::pair<int, int>> bytes;
        for (const auto& [x, y] : lit()) bytes.emplace(x >> 3, y);
        const bool steep = std::abs(s.y2 - s.y1) > std::abs(s.x2 - s.x1);
        const uint64_t expected = steep ? lit().size() : bytes.size();
        EXPECT_EQ(counters().reads, expected);
        EXPECT_EQ(counters().writes, expected);
        EXPECT_EQ(gcWrites(0), 2u);  // the colour, then 0 at rest
        // Enable Set/Reset and the function select also take two writes each whatever the line's
        // length, so neither may be loaded again inside the drawing loop.
        EXPECT_EQ(gcWrites(1), 2u);
        EXPECT_EQ(gcWrites(3), 2u);
    }
}

TEST_F(LineTest, HorizontalSpansUseTheEdgeMasks) {
    struct Case {
        int x1, x2;
        std::vector<std::string> masks;  // Bit Mask loads before the rest value
    };
    // The leftmost pixel of a byte is bit 7. For 3..12 the first byte keeps pixels 3 to 7 (1f) and
    // the second pixels 8 to 12 (f8); 2..5 needs both edges in one mask, 3f & fc = 3c. In 6..25
    // the two whole bytes share a single load of ff.
    const Case cases[] = {
        {8, 15, {"gc 8 ff"}},
        {3, 12, {"gc 8 1f", "gc 8 f8"}},
        {2, 5, {"gc 8 3c"}},
        {6, 25, {"gc 8 03", "gc 8 ff", "gc 8 c0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x1 << ".." << c.x2);
        // The ends are passed right to left, yet the masks are expected from left to right.
        const auto lines = trace([&] { line(c.x2, 40, c.x1, 40, 2, 0); });
        std::vector<std::string> masks;
        for (const auto& l : lines)
            if (l.rfind("gc 8 ", 0) == 0) masks.push_back(l);
        ASSERT_FALSE(masks.empty());
        // The final load is the rest value, not part of the span. It is removed before comparing,
        // so 8..15, whose own mask is also ff, must load ff twice.
        EXPECT_EQ(masks.back(), "gc 8 ff");
        masks.pop_back();
        EXPECT_EQ(masks, c.masks);
        for (int x = c.x1 - 1; x <= c.x2 + 1; ++x) EXPECT_EQ(px(x, 40), x >= c.x1 && x <= c.x2 ? 2 : 0);
        fillRect(0, 40, kWidth - 1, 40, 0);
    }
}

TEST_F(LineTest, ANegativeCoordinateDrawsNothingButStillRestores) {
    fillPattern();
    const Screen pattern = screen();
    // One negative coordinate at either end drops the whole line, even for -1,5 to 20,5, which
    // would cross visible columns. There is no clipping to the screen edge.
    const Segment cases[] = {{-1, 5, 20, 5}, {5, -1, 5, 20}, {0, 0, -3, 9}, {9, 9, 30, -30}};
    for (const Segment& s : cases) {
        m.adapter.resetCounters();
        line(s.x1, s.y1, s.x2, s.y2, 15, 0);
        EXPECT_EQ(counters().reads + counters().writes, 0u);
        EXPECT_EQ(gcWrites(0), 2u);
        expectAtRest();
    }
    EXPECT_EQ(differences(pattern, screen()), 0);
}

TEST_F(LineTest, ModesCombineWithTheScreen) {
    fillRect(0, 50, 100, 50, 6);
    line(0, 50, 30, 50, 3, 1);    // AND
    line(31, 50, 60, 50, 9, 2);   // OR
    line(61, 50, 100, 50, 0, 0);  // replace with black
    // 6 & 3 = 2 and 6 | 9 = 15, results that differ from both the old pixel and the drawn colour,
    // so a plain replace would be noticed. Drawing 0 in mode 0 must still overwrite the 6.
    EXPECT_EQ(px(10, 50), 6 & 3);
    EXPECT_EQ(px(40, 50), 6 | 9);
    EXPECT_EQ(px(80, 50), 0);
}

}  // namespace
}  // namespace dorven::lib::testing
