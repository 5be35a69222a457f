#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "platform/bios.hpp"
#include "tests/support/rom_font_glyphs.hpp"

namespace dorven::platform {
namespace {

using test_support::Blank;
using test_support::Glyph;

int Runs(uint8_t row) {
    int runs = 0;
    for (int x = 0; x < 8; ++x)
        if ((row & (0x80 >> x)) && (x == 0 || !(row & (0x80 >> (x - 1))))) ++runs;
    return runs;
}

int Column(const std::vector<uint8_t>& g, int x) {
    int n = 0;
    for (uint8_t b : g) n += (b >> (7 - x)) & 1;
    return n;
}

class RomFontHeights : public ::testing::TestWithParam<int> {};

TEST_P(RomFontHeights, EveryCodeHasInkButTheBlankOnes) {
    const codepage::RomFont& f = BuiltInRomFont(GetParam());
    ASSERT_EQ(f.height, GetParam());
    ASSERT_EQ(f.glyphs.size(), 256u * f.height);
    for (int code = 0; code < 256; ++code) {
        const bool blankByRight = code == 0x00 || code == 0x20 || code == 0xFF;
        EXPECT_EQ(Blank(Glyph(f, code)), blankByRight) << "code " << std::hex << code;
    }
}

TEST_P(RomFontHeights, LetterAHasAPointBarAndTwoLegs) {
    const std::vector<uint8_t> a = Glyph(BuiltInRomFont(GetParam()), 'A');
    int top = -1, bottom = -1, widest = 0, widestRow = -1;
    for (int r = 0; r < int(a.size()); ++r) {
        if (!a[r]) continue;
        if (top < 0) top = r;
        bottom = r;
        if (std::popcount(a[r]) > widest) {
            widest = std::popcount(a[r]);
            widestRow = r;
        }
    }
    ASSERT_GE(top, 0);
    EXPECT_EQ(Runs(a[top]), 1) << "one point at the top";
    EXPECT_LE(std::popcount(a[top]), 3);
    EXPECT_GE(widest, 6) << "a cross bar";
    EXPECT_GT(widestRow, top + 1);
    EXPECT_LT(widestRow, bottom);
    EXPECT_EQ(Runs(a[bottom]), 2) << "two legs";
}

// 10h and 11h are the solid triangles, not the arrows of 1Ah and 1Bh that
// some fonts file under the triangles' names.
TEST_P(RomFontHeights, TrianglesPointRightAndLeft) {
    const codepage::RomFont& f = BuiltInRomFont(GetParam());
    const std::vector<uint8_t> right = Glyph(f, 0x10), left = Glyph(f, 0x11);
    EXPECT_GE(Column(right, 0), 5);
    EXPECT_LE(Column(right, 6), 1);
    EXPECT_GE(Column(left, 6), 5);
    EXPECT_LE(Column(left, 0), 1);
    EXPECT_NE(right, Glyph(f, 0x1A));
}

// Double-line box drawing (CDh ═, BAh ║) is double, not the single line some
// fonts stand in for it.
TEST_P(RomFontHeights, DoubleLinesAreDouble) {
    const codepage::RomFont& f = BuiltInRomFont(GetParam());
    const std::vector<uint8_t> horizontal = Glyph(f, 0xCD);
    int lines = 0;
    for (size_t r = 0; r < horizontal.size(); ++r)
        if (horizontal[r] == 0xFF && (r == 0 || horizontal[r - 1] != 0xFF)) ++lines;
    EXPECT_EQ(lines, 2);
    const std::vector<uint8_t> vertical = Glyph(f, 0xBA);
    for (uint8_t row : vertical) EXPECT_EQ(Runs(row), 2);
}

INSTANTIATE_TEST_SUITE_P(Heights, RomFontHeights, ::testing::Values(8, 14, 16));

TEST(RomFont, DrawnEightLineGlyphsArePresent) {
    const codepage::RomFont& f = BuiltInRomFont(8);
    const std::vector<uint8_t> peseta = {0xF0, 0xD8, 0xDA, 0xF7, 0xC2, 0xC2, 0xC1, 0x00};
    const std::vector<uint8_t> infinity = {0x00, 0x00, 0x6C, 0x92, 0x92, 0x6C, 0x00, 0x00};
    const std::vector<uint8_t> intersection = {0x38, 0x6C, 0xC6, 0xC6, 0xC6, 0xC6, 0x00, 0x00};
    const std::vector<uint8_t> identical = {0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00, 0x00};
    EXPECT_EQ(Glyph(f, 0x9E), peseta);
    EXPECT_EQ(Glyph(f, 0xEC), infinity);
    EXPECT_EQ(Glyph(f, 0xEF), intersection);
    EXPECT_EQ(Glyph(f, 0xF0), identical);
    // Reversed not sign: the font's own not sign (AAh) mirrored in its seven columns.
    const std::vector<uint8_t> notSign = Glyph(f, 0xAA), reversed = Glyph(f, 0xA9);
    for (int r = 0; r < 8; ++r) {
        uint8_t mirrored = 0;
        for (int x = 0; x < 7; ++x)
            if (notSign[r] & (0x80 >> x)) mirrored |= uint8_t(0x80 >> (6 - x));
        EXPECT_EQ(reversed[r], mirrored) << "row " << r;
    }
}

TEST(RomFont, OtherHeightsHaveNoFont) {
    EXPECT_TRUE(BuiltInRomFont(12).glyphs.empty());
    EXPECT_EQ(BuiltInRomFont(0).height, 0);
}

}  // namespace
}  // namespace dorven::platform
