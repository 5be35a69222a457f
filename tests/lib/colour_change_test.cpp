// DCHANGE1 and DCHANGE2: exactly the selected pixels of the rectangle change,
// rejected rectangles touch nothing, and the costs per byte are exact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/lib/image_fixture.hpp"

namespace dorven::lib::testing {
namespace {

struct Rect {
    int x1, y1, x2, y2;
};

const Rect kRects[] = {
    {77, 30, 77, 30},    // one pixel
    {10, 40, 13, 45},    // both edges in one byte
    {8, 50, 15, 52},     // one whole byte
    {5, 60, 30, 63},     // edge, middle, edge
    {7, 70, 8, 70},      // two bytes, one pixel each
    {0, 100, 639, 103},  // full width
    {600, 340, 639, 349},
};

class ColourChangeTest : public ImageFixture {
protected:
    void change1(const Rect& r, int colour, int plane) {
        DCHANGE1(m, int16_t(r.x1), int16_t(r.y1), int16_t(r.x2), int16_t(r.y2), int16_t(colour), int16_t(plane));
    }
    void change2(const Rect& r, int newColour, int oldColour) {
        DCHANGE2(m, int16_t(r.x1), int16_t(r.y1), int16_t(r.x2), int16_t(r.y2), int16_t(newColour), int16_t(oldColour));
    }
    template <class Rule>
    void expectOnly(const Screen& before, const Rect& r, Rule changed) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const int was = at(before, x, y);
                const bool inside = x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2;
                ASSERT_EQ(px(x, y), inside ? changed(was) : was) << x << "," << y;
            }
    }
    // Bytes of one row of the rectangle, and the costs that follow from them.
    static int rowBytes(const Rect& r) { return (r.x2 >> 3) - (r.x1 >> 3) + 1; }
    void expectCosts(const Rect& r) {
        const uint64_t rows = uint64_t(r.y2 - r.y1 + 1), n = uint64_t(rowBytes(r));
        // Each byte: one Bit Mask and one read-and-write; the edges are read
        // once more for their masks (one byte: twice), the middle bytes once:
        // 2n reads a row, 3 for a single byte.
        EXPECT_EQ(counters().writes, rows * n);
        EXPECT_EQ(counters().reads, rows * (n == 1 ? 3 : 2 * n));
        EXPECT_EQ(gcWrites(8), rows * n + 1);
    }
};

TEST_F(ColourChangeTest, Change2RecoloursOnlyTheOldColourInsideTheRectangle) {
    for (const Rect& r : kRects)
        for (int old : {0, 6, 15}) {
            SCOPED_TRACE(::testing::Message() << r.x1 << "," << r.y1 << " old " << old);
            fillPattern();
            const Screen before = screen();
            m.adapter.resetCounters();
            change2(r, 12, old);
            expectOnly(before, r, [&](int was) { return was == old ? 12 : was; });
            expectCosts(r);
            expectAtRest();
            EXPECT_EQ(m.adapter.graphics().colourCompare, old);
        }
}

TEST_F(ColourChangeTest, Change2WithOldColourAbove15FillsTheRectangle) {
    for (int old : {16, -1, 0x1F0}) {
        SCOPED_TRACE(old);
        for (const Rect& r : kRects) {
            fillPattern();
            const Screen before = screen();
            change2(r, 3, old);
            expectOnly(before, r, [](int) { return 3; });
            expectAtRest();
        }
    }
    // Only the low byte counts: 0x105 compares colour 5.
    fillPattern();
    const Screen before = screen();
    change2(kRects[3], 1, 0x105);
    expectOnly(before, kRects[3], [](int was) { return was == 5 ? 1 : was; });
}

TEST_F(ColourChangeTest, Change2IntoItsOwnColourChangesNothingVisible) {
    fillPattern();
    const Screen before = screen();
    change2(kRects[5], 9, 9);
    EXPECT_EQ(differences(before, screen()), 0);
}

TEST_F(ColourChangeTest, Change1RecoloursThePixelsOnInThePlane) {
    for (const Rect& r : kRects)
        for (int plane = 0; plane < 4; ++plane) {
            SCOPED_TRACE(::testing::Message() << r.x1 << "," << r.y1 << " plane " << plane);
            fillPattern();
            const Screen before = screen();
            m.adapter.resetCounters();
            change1(r, plane == 2 ? 0 : 10, plane);  // colour 0 clears every plane
            expectOnly(before, r, [&](int was) { return (was >> plane) & 1 ? (plane == 2 ? 0 : 10) : was; });
            expectCosts(r);
            expectAtRest();
            EXPECT_EQ(m.adapter.graphics().readMapSelect, plane);
        }
}

TEST_F(ColourChangeTest, EdgeBytesAreReadBeforeAnythingInTheRowChanges) {
    fillPattern();
    const Rect r{5, 60, 30, 60};
    const auto lines = trace([&] { change2(r, 12, 6); });
    std::vector<std::string> access;
    for (const auto& l : lines)
        if (l.rfind("rd ", 0) == 0 || l.rfind("wr ", 0) == 0) access.push_back(l.substr(0, l.rfind(' ')));
    const int row = 60 * 80;
    auto hex = [](int v) {
        char s[8];
        std::snprintf(s, sizeof s, "%x", v);
        return std::string(s);
    };
    const std::vector<std::string> expected{
        "rd " + hex(row),     "rd " + hex(row + 3),  // the two edge bytes
        "rd " + hex(row),     "wr " + hex(row),      // first byte
        "rd " + hex(row + 1), "rd " + hex(row + 1), "wr " + hex(row + 1), "rd " + hex(row + 2),
        "rd " + hex(row + 2), "wr " + hex(row + 2), "rd " + hex(row + 3), "wr " + hex(row + 3),  // last byte
    };
    EXPECT_EQ(access, expected);
}

TEST_F(ColourChangeTest, RejectedRectanglesWriteNoRegisterAndTouchNothing) {
    const Rect rejected[] = {
        {0, 0, 640, 10}, {0, 0, 10, 480}, {-1, 0, 10, 10},  {0, -1, 10, 10},
        {20, 0, 19, 10}, {0, 20, 10, 19}, {-5, -5, -1, -1},
    };
    fillPattern();
    const Screen before = screen();
    const auto registers = m.adapter.graphics();
    for (const Rect& r : rejected) {
        SCOPED_TRACE(::testing::Message() << r.x1 << "," << r.y1 << " - " << r.x2 << "," << r.y2);
        m.adapter.resetCounters();
        change1(r, 5, 0);
        change2(r, 5, 16);
        EXPECT_EQ(counters().accesses(), 0u);
        EXPECT_EQ(m.adapter.graphics(), registers);
    }
    EXPECT_EQ(differences(before, screen()), 0);
    // The largest accepted rectangle reaches row 479, beyond this mode's last.
    m.adapter.resetCounters();
    change2({0, 0, 639, 479}, 1, 16);
    EXPECT_EQ(counters().writes, 480u * 80u);
}

}  // namespace
}  // namespace dorven::lib::testing
