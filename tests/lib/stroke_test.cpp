// The stroke font engine on a small font of the test's own in DataBuffer:
// records, pen-up markers, scales and mirroring, the pen's steps in every
// direction, the viewport, and records that lead outside DataBuffer.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "formats/data_buffer_layout.hpp"
#include "tests/lib/image_fixture.hpp"

namespace dorven::lib::testing {
namespace {

constexpr uint16_t kDataSegment = 0x2000;
constexpr int kWords = int(formats::data_buffer::kWords);
constexpr int kLast = formats::data_buffer::kLastElement;
using formats::data_buffer::kStrokeFontElement;

class StrokeTest : public ImageFixture {
protected:
    void SetUp() override {
        ImageFixture::SetUp();
        m.host.setDataBuffer(kDataSegment, kWords);
        next_ = 7256;
        // Every code an "L": down the stem from (0, 6), then the foot to (4, 0).
        const int16_t l = record({0, 6, 0, -6, 4, 0});
        for (int code = 0; code < 256; ++code) setEntry(code, l);
        setEntry('P', record({0, 0, 3, 0, 0, 0, 0, 5}));  // line, pen up, move
        setEntry('1', record({2, 3}));                    // start point only
        setEntry('U', record({1, 1, 0, 0, 4, 0}));        // first pair a pen-up
        setEntry('Z', record({5, 5, 9, 9}, 0));           // N = 0
        setEntry('b', 4000);                              // record past the end
        setEntry('n', -8000);                             // record before the start
    }

    void setWord(int element, int16_t v) { m.memory.write16(kDataSegment, uint16_t(2 * element), uint16_t(v)); }
    void setEntry(int code, int16_t entry) { setWord(kStrokeFontElement + code, entry); }
    // A record at the next free element: N (the pairs' count unless given),
    // then the start pair and the moves. Returns its table entry.
    int16_t record(const std::vector<int16_t>& pairs, int count = -1) {
        const int at = next_;
        setWord(at, int16_t(count >= 0 ? count : int(pairs.size() / 2)));
        for (size_t i = 0; i < pairs.size(); ++i) setWord(at + 1 + int(i), pairs[i]);
        next_ += 1 + int(pairs.size());
        return int16_t(at - kStrokeFontElement);
    }

    void character(int x, int y, char code, int colour = 12, float xs = 1, float ys = 1) {
        DSTROKECHAR(m, int16_t(x), int16_t(y), int16_t(uint8_t(code)), int16_t(colour), xs, ys);
    }
    std::pair<int, int> text(const std::string& s, int x, int y, int rotation, float xs = 1, float ys = 1,
                             int colour = 12) {
        int16_t px = int16_t(x), py = int16_t(y);
        DSTROKETEXT(m, s, px, py, int16_t(colour), int16_t(rotation), xs, ys);
        return {px, py};
    }
    std::set<std::pair<int, int>> lit() const {
        std::set<std::pair<int, int>> s;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (px(x, y) != 0) s.emplace(x, y);
        return s;
    }
    // The pixels of an "L" with its origin at (x, y), stem height h, foot w.
    static std::set<std::pair<int, int>> ell(int x, int y, int h, int w) {
        std::set<std::pair<int, int>> s;
        for (int i = 0; i <= std::abs(h); ++i) s.emplace(x, y - (h > 0 ? i : -i));
        for (int i = 0; i <= std::abs(w); ++i) s.emplace(x + (w > 0 ? i : -i), y);
        return s;
    }

    int next_ = 0;
};

TEST_F(StrokeTest, ACharacterIsItsChainOfLinesFromTheStartPoint) {
    character(100, 100, 'A');
    EXPECT_EQ(lit(), ell(100, 100, 6, 4));
    EXPECT_EQ(px(100, 94), 12);  // the start point, covered by the first line
    expectAtRest();
}

TEST_F(StrokeTest, ScalesStretchAndNegativeScalesMirror) {
    struct Case {
        float xs, ys;
        int h, w;
    };
    const Case cases[] = {{2, 1, 6, 8}, {1, 3, 18, 4}, {-1, 1, 6, -4}, {1, -1, -6, 4}, {-2, -2, -12, -8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.xs << " x " << c.ys);
        m.host.ClearScreen();
        character(200, 150, 'A', 12, c.xs, c.ys);
        EXPECT_EQ(lit(), ell(200, 150, c.h, c.w));
    }
}

TEST_F(StrokeTest, APenUpMarkerMovesWithoutALineAndPlotsTheNewPoint) {
    m.host.SetColors(9);
    character(50, 60, 'P', 12);
    const std::set<std::pair<int, int>> expected{{50, 60}, {51, 60}, {52, 60}, {53, 60}, {53, 55}};
    EXPECT_EQ(lit(), expected);
    EXPECT_EQ(px(53, 55), 12);
}

TEST_F(StrokeTest, PointsNotCoveredByALineTakeTheHostsForegroundColour) {
    m.host.SetColors(13);
    character(10, 20, '1');  // N = 1: only the start point
    character(30, 20, 'Z');  // N = 0: the same
    character(50, 20, 'U');  // first pair a pen-up: start point, then the moved point
    const std::set<std::pair<int, int>> expected{{12, 17}, {35, 15}, {51, 19}, {55, 19}};
    EXPECT_EQ(lit(), expected);
    EXPECT_EQ(px(12, 17), 13);
    EXPECT_EQ(px(35, 15), 13);
    EXPECT_EQ(px(51, 19), 13);
    EXPECT_EQ(px(55, 19), 12);
}

TEST_F(StrokeTest, RecordsLeadingOutsideDataBufferDrawNothingPastThatPoint) {
    character(100, 100, 'b');
    character(100, 100, 'n');
    EXPECT_TRUE(lit().empty());

    // A count running past DataBuffer's last element: the moves inside are drawn, then it
    // stops; the word after DataBuffer would draw a line if it were read.
    setWord(kLast - 7, 9);
    setWord(kLast - 6, 0);
    setWord(kLast - 5, 0);
    setWord(kLast - 4, 3);
    setWord(kLast - 3, 0);
    setWord(kLast - 2, 0);  // pen up: its move straddles the end
    setWord(kLast - 1, 0);
    setWord(kLast, 7);
    m.memory.write16(kDataSegment, uint16_t(2 * kWords), 0);
    setEntry('c', int16_t(kLast - 7 - kStrokeFontElement));
    character(300, 200, 'c');
    EXPECT_EQ(lit(), ell(300, 200, 0, 3));

    // A shorter DataBuffer ends the font sooner.
    m.host.ClearScreen();
    m.host.setDataBuffer(kDataSegment, kStrokeFontElement);  // ends where the font begins
    character(100, 100, 'A');
    EXPECT_TRUE(lit().empty());
    m.host.setDataBuffer(kDataSegment, 0);
    character(100, 100, 'A');
    EXPECT_TRUE(lit().empty());
}

TEST_F(StrokeTest, SpaceAndCodesOutsideTheTableDrawNothing) {
    character(100, 100, ' ');
    DSTROKECHAR(m, 100, 100, 256, 12, 1, 1);
    DSTROKECHAR(m, 100, 100, -1, 12, 1, 1);
    EXPECT_TRUE(lit().empty());
    EXPECT_EQ(counters().writes, 0u);
}

TEST_F(StrokeTest, EmptyTextAndSpaces) {
    EXPECT_EQ(text("", 100, 100, 0), std::make_pair(100, 100));
    EXPECT_EQ(text("    ", 100, 100, 0), std::make_pair(136, 100));
    EXPECT_EQ(text("   ", 100, 100, 1, 1, 2), std::make_pair(100, 16));
    EXPECT_EQ(counters().writes, 0u);
}

TEST_F(StrokeTest, TheDirectionCodeMovesThePenOnly) {
    struct Case {
        int rotation, dx, dy;
    };
    const Case cases[] = {
        {0, 9, 0},  {4, 9, 0},  {8, 9, 0},   {1, 0, -14}, {5, 0, -14}, {2, -9, 0},
        {6, -9, 0}, {3, 0, 14}, {-1, 0, 14}, {-2, 0, 14}, {-3, 0, 14}, {-4, 9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rotation);
        m.host.ClearScreen();
        EXPECT_EQ(text("AA", 300, 150, c.rotation), std::make_pair(300 + 2 * c.dx, 150 + 2 * c.dy));
        auto expected = ell(300, 150, 6, 4);
        const auto second = ell(300 + c.dx, 150 + c.dy, 6, 4);
        expected.insert(second.begin(), second.end());
        EXPECT_EQ(lit(), expected);  // upright characters whatever the direction
    }
}

TEST_F(StrokeTest, TheStepUsesTheScalesMagnitudesAndRoundsHalvesToEven) {
    // 4.5 a character: from 310 the pen goes 314, 318 ...; from 311 it goes
    // 316 (315.5 rounds up to even) and then 4 at a time.
    EXPECT_EQ(text(" ", 310, 100, 0, 0.5f, 0.5f).first, 314);
    EXPECT_EQ(text("   ", 310, 100, 0, 0.5f, 0.5f).first, 322);
    EXPECT_EQ(text(" ", 311, 100, 0, 0.5f, 0.5f).first, 316);
    EXPECT_EQ(text("   ", 311, 100, 0, 0.5f, 0.5f).first, 324);
    EXPECT_EQ(text("  ", 100, 100, 0, -1, 1), std::make_pair(118, 100));
    EXPECT_EQ(text("  ", 100, 100, 2, -1, 1), std::make_pair(82, 100));
    EXPECT_EQ(text("  ", 100, 100, 1, 1, -1), std::make_pair(100, 72));
    EXPECT_EQ(text(" ", 100, 100, 3, 1, 2.99f), std::make_pair(100, 142));  // 141.86
}

TEST_F(StrokeTest, MirroredCharactersHangLeftOfTheirOriginsAsTheTextAdvances) {
    text("AA", 100, 100, 0, -1, 1);
    auto expected = ell(100, 100, 6, -4);
    const auto second = ell(109, 100, 6, -4);
    expected.insert(second.begin(), second.end());
    EXPECT_EQ(lit(), expected);
}

TEST_F(StrokeTest, TheViewportCutsCharactersAndCoordinatesAreRelativeToIt) {
    m.host.SetViewport(100, 100, 120, 200, -1, -1);
    // Origins at viewport x -2, 7, 16, 25: the first cut at the left edge,
    // the third at the right (120 = 100 + 20), the fourth wholly outside.
    EXPECT_EQ(text("AAAA", -2, 50, 0), std::make_pair(34, 50));
    m.host.ResetViewport();
    std::set<std::pair<int, int>> expected;
    for (int origin : {98, 107, 116, 125}) {
        for (const auto& p : ell(origin, 150, 6, 4))
            if (p.first >= 100 && p.first <= 120) expected.insert(p);
    }
    EXPECT_EQ(lit(), expected);
}

TEST_F(StrokeTest, FractionalScalesRoundEveryMoveOnItsOwn) {
    // Stem 6 x 0.25 = 1.5 rounds to 2; foot 4 x 0.25 = 1.
    character(100, 100, 'A', 12, 0.25f, 0.25f);
    EXPECT_EQ(lit(), ell(100, 100, 2, 1));
}

}  // namespace
}  // namespace dorven::lib::testing
