// Host drawing: exact pixels, clipping, points, circles, and the adapter's
// registers at rest after every operation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <random>
#include <set>
#include <utility>

#include "platform/host_error.hpp"
#include "platform/machine.hpp"

namespace dorven::platform {
namespace {

using Pixels = std::set<std::pair<int, int>>;

class HostDraw : public ::testing::Test {
protected:
    void SetUp() override { host.SetScreenMode(9); }

    // Every pixel that is not colour 0.
    Pixels lit() const {
        Pixels out;
        const DisplayMode& mode = m.adapter.mode();
        for (int y = 0; y < mode.height; ++y)
            for (int x = 0; x < mode.width; ++x)
                if (m.adapter.pixel(x, y) != 0) out.insert({x, y});
        return out;
    }
    static Pixels rectangle(int x1, int y1, int x2, int y2) {
        Pixels out;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) out.insert({x, y});
        return out;
    }
    static Pixels outline(int x1, int y1, int x2, int y2) {
        Pixels out;
        for (int x = x1; x <= x2; ++x) out.insert({x, y1}), out.insert({x, y2});
        for (int y = y1; y <= y2; ++y) out.insert({x1, y}), out.insert({x2, y});
        return out;
    }
    void line(int x1, int y1, int x2, int y2, int colour, int shape = Host::kLine, int style = 0xFFFF) {
        host.SetFirstPoint(x1, y1);
        host.SetSecondPoint(x2, y2);
        host.DrawLine(colour, style, shape);
    }
    void clearAll() { m.adapter.setMode(9); }

    Machine m;
    Host& host = m.host;
};

TEST_F(HostDraw, BoxOutlineAndFilledBoxLightExactlyTheirPixels) {
    line(10, 20, 30, 27, 12, Host::kBox);
    EXPECT_EQ(lit(), outline(10, 20, 30, 27));
    EXPECT_EQ(m.adapter.pixel(10, 20), 12);
    clearAll();
    // Corners given the other way round make the same box.
    line(37, 27, 3, 20, 9, Host::kFilledBox);
    EXPECT_EQ(lit(), rectangle(3, 20, 37, 27));
    EXPECT_EQ(m.adapter.pixel(20, 24), 9);
}

TEST_F(HostDraw, FilledBoxWritesEachByteOfARowOnce) {
    m.adapter.resetCounters();
    line(4, 0, 123, 9, 5, Host::kFilledBox);  // bytes 0..15 of ten rows
    EXPECT_EQ(m.adapter.counters().writes, 16u * 10u);
    // Only the partial end bytes need the latches.
    EXPECT_EQ(m.adapter.counters().reads, 2u * 10u);
}

TEST_F(HostDraw, LineAndItsReverseLightTheSamePixels) {
    const int ends[][4] = {{0, 0, 639, 349}, {5, 300, 600, 7},  {100, 10, 103, 200}, {17, 40, 630, 41},
                           {50, 50, 50, 80}, {300, 90, 20, 90}, {7, 7, 7, 7},        {13, 200, 200, 13}};
    for (const auto& e : ends) {
        clearAll();
        line(e[0], e[1], e[2], e[3], 15);
        const Pixels forward = lit();
        clearAll();
        line(e[2], e[3], e[0], e[1], 15);
        EXPECT_EQ(lit(), forward) << e[0] << "," << e[1] << " - " << e[2] << "," << e[3];
        EXPECT_TRUE(forward.count({e[0], e[1]}) && forward.count({e[2], e[3]}));
        const size_t steps = size_t(std::max(std::abs(e[2] - e[0]), std::abs(e[3] - e[1]))) + 1;
        EXPECT_EQ(forward.size(), steps);
    }
}

TEST_F(HostDraw, ViewportClipsAndMovesTheOrigin) {
    host.SetViewport(100, 50, 199, 149, -1, -1);
    line(-10, 20, 200, 20, 4);  // across both side edges
    line(30, -5, 30, 500, 4);   // across top and bottom
    Pixels expected;
    for (int x = 100; x <= 199; ++x) expected.insert({x, 70});
    for (int y = 50; y <= 149; ++y) expected.insert({130, y});
    EXPECT_EQ(lit(), expected);

    clearAll();
    line(-20, -20, 10, 10, 2, Host::kFilledBox);
    EXPECT_EQ(lit(), rectangle(100, 50, 110, 60));
    clearAll();
    line(90, 90, 150, 150, 2, Host::kBox);  // only its top-left corner lies inside
    Pixels corner;
    for (int x = 190; x <= 199; ++x) corner.insert({x, 140});
    for (int y = 140; y <= 149; ++y) corner.insert({190, y});
    EXPECT_EQ(lit(), corner);
}

TEST_F(HostDraw, ViewportFillAndBorder) {
    host.SetViewport(10, 10, 20, 15, 1, 4);
    EXPECT_EQ(m.adapter.pixel(15, 12), 1);
    EXPECT_EQ(m.adapter.pixel(9, 9), 4);
    EXPECT_EQ(m.adapter.pixel(21, 16), 4);
    EXPECT_EQ(lit(), rectangle(9, 9, 21, 16));
    // Border at the screen's edge is cut by the screen, not by the viewport.
    const Pixels before = lit();
    host.SetViewport(0, 0, 639, 349, -1, 14);  // its frame lies wholly off the screen
    EXPECT_EQ(lit(), before);
    host.ResetViewport();
    host.SetViewport(1, 1, 638, 348, -1, 14);
    EXPECT_EQ(m.adapter.pixel(0, 0), 14);
    EXPECT_EQ(m.adapter.pixel(639, 349), 14);
    EXPECT_EQ(m.adapter.pixel(1, 1), 0);
}

TEST_F(HostDraw, ViewportOffScreenIsIllegal) {
    try {
        host.SetViewport(0, 0, 640, 100, -1, -1);
        FAIL();
    } catch (const HostError& e) {
        EXPECT_EQ(e.code(), kIllegalFunctionCall);
    }
}

TEST_F(HostDraw, ClearScreenClearsOnlyTheViewport) {
    line(0, 0, 639, 349, 7, Host::kFilledBox);
    host.SetViewport(100, 100, 109, 104, -1, -1);
    host.ClearScreen();
    for (int y = 99; y <= 105; ++y)
        for (int x = 99; x <= 110; ++x)
            EXPECT_EQ(m.adapter.pixel(x, y), (x >= 100 && x <= 109 && y >= 100 && y <= 104) ? 0 : 7);
    host.ResetViewport();
    host.ClearScreen();
    EXPECT_TRUE(lit().empty());
}

TEST_F(HostDraw, RelativePointsContinueFromTheLastPoint) {
    host.SetFirstPoint(10, 10);
    host.SetSecondPoint(20, 10);
    host.DrawLine(3, Host::kLine);
    // No first point since the line: the next one starts where it ended.
    host.SetSecondPoint(0, 5, true);
    host.DrawLine(3, Host::kLine);
    Pixels expected;
    for (int x = 10; x <= 20; ++x) expected.insert({x, 10});
    for (int y = 10; y <= 15; ++y) expected.insert({20, y});
    EXPECT_EQ(lit(), expected);
    // SetPixel plots at a relative first point and makes it the last point.
    host.SetFirstPoint(5, 0, true);
    host.SetPixel(3);
    host.SetSecondPoint(0, 2, true);
    host.DrawLine(3, Host::kLine);
    EXPECT_EQ(m.adapter.pixel(25, 15), 3);
    EXPECT_EQ(m.adapter.pixel(25, 17), 3);
    EXPECT_EQ(m.adapter.pixel(26, 15), 0);
}

TEST_F(HostDraw, RealCoordinatesRoundHalvesToEvenBeforeOffsetsAdd) {
    host.SetFirstPoint(2.5, 3.5);  // (2, 4)
    host.SetPixel(9);
    EXPECT_EQ(m.adapter.pixel(2, 4), 9);
    // Each offset rounds on its own: 0.5 + 0.5 moves nothing, 1.5 moves two.
    host.SetFirstPoint(0.5, 0.5, true);
    host.SetFirstPoint(1.5, -0.5, true);
    host.SetPixel(10);
    EXPECT_EQ(m.adapter.pixel(4, 4), 10);
    host.SetSecondPoint(-2.5, 0, true);  // (2, 4)
    host.DrawLine(11, Host::kLine);
    EXPECT_EQ(m.adapter.pixel(2, 4), 11);
    EXPECT_EQ(m.adapter.pixel(3, 4), 11);
}

TEST_F(HostDraw, SetPixelWithoutColourUsesTheForeground) {
    host.SetFirstPoint(50, 60);
    host.SetPixel();
    EXPECT_EQ(m.adapter.pixel(50, 60), 15);  // the mode's starting foreground
    host.SetColors(6);
    host.SetFirstPoint(51, 60);
    host.SetPixel();
    EXPECT_EQ(m.adapter.pixel(51, 60), 6);
}

TEST_F(HostDraw, PointsAreRelativeToTheViewportCorner) {
    host.SetViewport(60, 240, 300, 262, -1, -1);
    host.SetFirstPoint(0, 0);
    host.SetPixel(5);
    host.SetFirstPoint(-1, 0);  // outside: clipped, but still the last point
    host.SetPixel(5);
    host.SetSecondPoint(3, 0, true);
    host.DrawLine(5, Host::kLine);
    EXPECT_EQ(lit(), (Pixels{{60, 240}, {61, 240}, {62, 240}}));
}

TEST_F(HostDraw, CircleLooksRoundInMode9) {
    host.SetFirstPoint(320, 175);
    host.DrawCircle(100, 14);
    const Pixels p = lit();
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (const auto& [x, y] : p) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
        EXPECT_TRUE(p.count({640 - x, y})) << "mirror in x of " << x << "," << y;
        EXPECT_TRUE(p.count({x, 350 - y})) << "mirror in y of " << x << "," << y;
    }
    EXPECT_EQ(minX, 220);
    EXPECT_EQ(maxX, 420);
    EXPECT_EQ(maxY - 175, 73);  // 100 * 350 / 640 * 4 / 3 = 72.9
    EXPECT_EQ(175 - minY, 73);
    EXPECT_EQ(m.adapter.pixel(320, 102), 14);
    EXPECT_EQ(m.adapter.pixel(220, 175), 14);
}

TEST_F(HostDraw, CircleIsAClosedCurveOfSinglePixels) {
    host.SetFirstPoint(100, 100);
    m.adapter.resetCounters();
    host.DrawCircle(40, 2);
    const Pixels p = lit();
    // Pixels sharing a byte are written together; no pixel is written twice.
    EXPECT_LE(m.adapter.counters().writes, p.size());
    for (const auto& [x, y] : p) {
        int neighbours = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if ((dx || dy) && p.count({x + dx, y + dy})) ++neighbours;
        EXPECT_GE(neighbours, 2) << x << "," << y;
    }
}

TEST_F(HostDraw, CircleAspectFollowsTheMode) {
    struct Case {
        int mode;
        int height;
        int yRadius;
    };
    const Case cases[] = {{8, 200, 42}, {9, 350, 73}, {12, 480, 100}};  // radius 100
    for (const Case& c : cases) {
        host.SetScreenMode(c.mode);
        host.SetFirstPoint(320, c.height / 2);
        host.DrawCircle(100, 1);
        int minY = 1000;
        for (const auto& [x, y] : lit()) minY = std::min(minY, y);
        EXPECT_EQ(c.height / 2 - minY, c.yRadius) << "mode " << c.mode;
    }
}

TEST_F(HostDraw, ColourAboveTheHighestIsDrawnAsTheHighest) {
    struct Case {
        int mode;
        int colour;
        int pixel;
    };
    // Mode 10's colours 0..3 light planes 0 and 2 (video, intensity): 3 is 5.
    const Case cases[] = {{9, 20, 15}, {12, 255, 15}, {8, 16, 15}, {11, 7, 1},
                          {10, 7, 5},  {10, 1, 1},    {10, 2, 4},  {9, 12, 12}};
    for (const Case& c : cases) {
        host.SetScreenMode(c.mode);
        host.SetFirstPoint(3, 3);
        host.SetPixel(c.colour);
        EXPECT_EQ(m.adapter.pixel(3, 3), c.pixel) << "mode " << c.mode << " colour " << c.colour;
    }
    try {
        host.SetPixel(-1);
        FAIL();
    } catch (const HostError& e) {
        EXPECT_EQ(e.code(), kIllegalFunctionCall);
    }
}

TEST_F(HostDraw, ReadPixelReadsEachPlaneAndIsMinusOneOutside) {
    for (int c = 0; c < 16; ++c) m.adapter.setPixel(c * 3, 7, c);
    for (int c = 0; c < 16; ++c) EXPECT_EQ(host.ReadPixel(c * 3, 7), c);
    EXPECT_EQ(host.ReadPixel(-1, 0), -1);
    EXPECT_EQ(host.ReadPixel(640, 0), -1);
    EXPECT_EQ(host.ReadPixel(0, 350), -1);
    host.SetViewport(30, 5, 40, 9, -1, -1);
    EXPECT_EQ(host.ReadPixel(3, 2), 11);  // (33, 7)
    EXPECT_EQ(host.ReadPixel(11, 0), -1);
    EXPECT_EQ(host.ReadPixel(-1, 2), -1);
}

TEST_F(HostDraw, EveryDrawingLeavesTheRegistersAtRest) {
    const std::pair<const char*, std::function<void()>> ops[] = {
        {"line", [&] { line(3, 4, 200, 90, 13); }},
        {"box", [&] { line(3, 4, 200, 90, 13, Host::kBox); }},
        {"filled box", [&] { line(3, 4, 200, 90, 13, Host::kFilledBox); }},
        {"styled line",
         [&] {
             host.SetFirstPoint(0, 0);
             host.SetSecondPoint(99, 0);
             host.DrawLine(4, 0xF0F0, 0);
         }},
        {"pixel",
         [&] {
             host.SetFirstPoint(9, 9);
             host.SetPixel(3);
         }},
        {"circle",
         [&] {
             host.SetFirstPoint(300, 100);
             host.DrawCircle(50.5, 6);
         }},
        {"viewport", [&] { host.SetViewport(10, 10, 300, 200, 2, 4); }},
        {"clear", [&] { host.ClearScreen(); }},
        {"read pixel", [&] { host.ReadPixel(20, 20); }},
        {"print", [&] { host.PrintText("Hello"); }},
    };
    for (const auto& [name, op] : ops) {
        op();
        EXPECT_TRUE(m.adapter.atRest()) << name;
        EXPECT_EQ(m.adapter.graphics(), GraphicsRegisters{}) << name;
        EXPECT_EQ(m.adapter.sequencer(), SequencerRegisters{}) << name;
    }
}

TEST_F(HostDraw, StyledLineFollowsItsPattern) {
    host.SetFirstPoint(0, 0);
    host.SetSecondPoint(31, 0);
    host.DrawLine(15, 0xF0F0, Host::kLine);
    for (int x = 0; x < 32; ++x) EXPECT_EQ(m.adapter.pixel(x, 0), (x & 4) ? 0 : 15) << x;
}

TEST_F(HostDraw, DrawingInTextModeIsIllegal) {
    host.SetScreenMode(0);
    try {
        line(0, 0, 5, 5, 1);
        FAIL();
    } catch (const HostError& e) {
        EXPECT_EQ(e.code(), kIllegalFunctionCall);
    }
}

TEST_F(HostDraw, CoordinatesBeyondSixteenBitsSaturate) {
    // Far ends draw the part on screen, and quickly.
    line(-32768, 100, 32767, 100, 1);
    EXPECT_EQ(lit(), rectangle(0, 100, 639, 100));
    clearAll();
    host.SetFirstPoint(1e9, 5);
    host.SetSecondPoint(-1e9, 5);
    host.DrawLine(1, Host::kLine);
    EXPECT_EQ(lit(), rectangle(0, 5, 639, 5));
    // A relative move cannot wrap round from one edge of the range to the other.
    clearAll();
    host.SetFirstPoint(32000, 7);
    host.SetSecondPoint(30000, 0, true);
    host.DrawLine(1, Host::kLine);
    EXPECT_TRUE(lit().empty());
    try {
        host.SetFirstPoint(std::nan(""), 0);
        FAIL();
    } catch (const HostError& e) {
        EXPECT_EQ(e.code(), kIllegalFunctionCall);
    }
}

// Stepping through every point of the line, as the drawing once did: the
// viewport-first drawing must light the same pixels in the same order.
Pixels SteppedLine(int x1, int y1, int x2, int y2, uint16_t style, int cx1, int cy1, int cx2, int cy2) {
    if (x1 > x2 || (x1 == x2 && y1 > y2)) std::swap(x1, x2), std::swap(y1, y2);
    const int dx = x2 - x1, dy = std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx - dy, x = x1, y = y1;
    uint16_t pattern = style;
    Pixels out;
    for (;;) {
        const bool on = pattern & 0x8000;
        pattern = uint16_t((pattern << 1) | (pattern >> 15));
        if (on && x >= cx1 && x <= cx2 && y >= cy1 && y <= cy2) out.insert({x, y});
        if (x == x2 && y == y2) break;
        const int e2 = 2 * err;
        if (e2 > -dy) err -= dy, ++x;
        if (e2 < dx) err += dx, y += sy;
    }
    return out;
}

TEST_F(HostDraw, ClippedLinesLightWhatSteppingEveryPointLit) {
    std::mt19937 random(16);
    auto near = [&](int range) { return int(random() % (2 * range + 1)) - range; };
    for (int i = 0; i < 3000; ++i) {
        clearAll();
        host.ResetViewport();
        int cx1 = 0, cy1 = 0, cx2 = 639, cy2 = 349;
        if (i % 3 == 1) {
            cx1 = int(random() % 300), cy1 = int(random() % 150);
            cx2 = cx1 + int(random() % 300), cy2 = cy1 + int(random() % 150);
            host.SetViewport(cx1, cy1, cx2, cy2, -1, -1);
        }
        // Short lines, lines around the screen and lines across the 16-bit range.
        const int range = i % 4 == 0 ? 40 : i % 4 == 1 ? 900 : 32767;
        int x1 = near(range) + 320, y1 = near(range) + 175, x2 = near(range) + 320, y2 = near(range) + 175;
        if (i % 4 == 0) x2 = x1 + near(40), y2 = y1 + near(40);
        x1 = std::clamp(x1, -32768, 32767), y1 = std::clamp(y1, -32768, 32767);
        x2 = std::clamp(x2, -32768, 32767), y2 = std::clamp(y2, -32768, 32767);
        const uint16_t style = i % 2 ? 0xFFFF : uint16_t(random());
        m.adapter.resetCounters();
        line(x1, y1, x2, y2, 9, Host::kLine, style);
        Pixels expected = SteppedLine(x1 + cx1, y1 + cy1, x2 + cx1, y2 + cy1, style, cx1, cy1, cx2, cy2);
        ASSERT_EQ(lit(), expected) << x1 << "," << y1 << " to " << x2 << "," << y2 << " style " << style << " viewport "
                                   << cx1 << "," << cy1 << "-" << cx2 << "," << cy2;
        // One write a pixel lit; nothing for the points outside.
        EXPECT_LE(m.adapter.counters().writes, expected.size());
    }
}

}  // namespace
}  // namespace dorven::platform
