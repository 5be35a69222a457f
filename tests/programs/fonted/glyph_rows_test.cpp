// A font's glyph as the editing model's rows and back: the pixels of every
// width land in the right bits, the bits past the width stay as the file had
// them, and a glyph pasted into another size is the whole of the new glyph:
// on the baseline where both fonts have one, at the top where not, cut
// where it does not fit and blank where it does not reach.
#include "programs/fonted/glyph_rows.hpp"

#include <gtest/gtest.h>

namespace dorven::fonted {
namespace {

TEST(GlyphRowsTest, RowsOfEveryWidthAndBackKeepTheBitsPastTheWidth) {
    for (int width : {1, 5, 8, 9, 12, 16}) {
        fonts::Font f = fonts::MakeBlankFont(width, 3, 2);
        // Every byte all ones: the bits past the width too.
        std::fill(f.bits.begin(), f.bits.end(), uint8_t(0xFF));
        const glyph_editing::CharacterRows rows = RowsOfGlyph(f, 1);
        EXPECT_EQ(rows.width, width);
        for (int r = 0; r < 3; ++r) EXPECT_EQ(rows.row[size_t(r)], glyph_editing::RowMask(width)) << width;

        glyph_editing::CharacterRows cleared = rows;
        glyph_editing::TransformCharacter(cleared, glyph_editing::Transform::Clear);
        glyph_editing::ChangeBlock(cleared, glyph_editing::BlockChange::On, 2,
                                   width - 1);  // the rightmost pixel of the last row
        const std::vector<uint8_t> bytes = GlyphBytesWithRows(f, 1, cleared);
        fonts::Font g = f;
        std::copy(bytes.begin(), bytes.end(), g.glyph(1).begin());
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x) EXPECT_EQ(g.pixel(1, x, y), y == 2 && x == width - 1) << width;
        // Past the width the bytes are as they were.
        const int rb = f.rowBytes();
        const uint8_t past = uint8_t(0xFF >> (width % 8 == 0 ? 8 : width % 8));
        EXPECT_EQ(bytes[size_t(rb - 1)] & past, past) << width;
        EXPECT_TRUE(std::equal(g.glyph(0).begin(), g.glyph(0).end(), f.glyph(0).begin()));
    }
}

struct PasteCase {
    const char* name;
    int fromWidth, fromHeight, fromBaseline;
    int width, height, baseline;
    int shift;  // the target row of the copy's row 0
};

class PasteTest : public ::testing::TestWithParam<PasteCase> {};

// The copy's row r holds one pixel, in column r % width: a row out of place
// or out of order shows.
TEST_P(PasteTest, TheCopyReplacesTheWholeGlyph) {
    const PasteCase& p = GetParam();
    glyph_editing::CharacterRows copy;
    copy.width = p.fromWidth;
    copy.height = p.fromHeight;
    for (int r = 0; r < p.fromHeight; ++r)
        glyph_editing::ChangeBlock(copy, glyph_editing::BlockChange::On, r, r % p.fromWidth);
    const glyph_editing::CharacterRows out = PastedRows(copy, p.fromBaseline, p.width, p.height, p.baseline);
    EXPECT_EQ(out.width, p.width);
    EXPECT_EQ(out.height, p.height);
    for (int r = 0; r < glyph_editing::kMaxRows; ++r)
        for (int c = 0; c < glyph_editing::kMaxColumns; ++c) {
            const int from = r - p.shift;
            const bool want =
                r < p.height && c < p.width && from >= 0 && from < p.fromHeight && c == from % p.fromWidth;
            EXPECT_EQ(glyph_editing::PixelOn(out, r, c), want) << "row " << r << ", column " << c;
        }
    for (int r = p.height; r < glyph_editing::kMaxRows; ++r) EXPECT_EQ(out.row[size_t(r)], 0) << r;
}

INSTANTIATE_TEST_SUITE_P(Sizes, PasteTest,
                         ::testing::Values(PasteCase{"small_on_big_at_the_top", 8, 16, -1, 16, 32, -1, 0},
                                           PasteCase{"big_on_small_cut", 16, 32, -1, 5, 7, -1, 0},
                                           PasteCase{"on_the_baselines", 8, 16, 12, 16, 32, 26, 14},
                                           PasteCase{"baseline_higher_in_the_target_cuts_the_top", 8, 16, 14, 8, 8, 6,
                                                     -8},
                                           PasteCase{"one_baseline_only_is_none", 8, 16, 12, 16, 32, -1, 0},
                                           PasteCase{"same_size_and_baseline", 8, 14, 11, 8, 14, 11, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dorven::fonted
