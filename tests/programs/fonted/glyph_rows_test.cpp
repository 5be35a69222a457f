// A font's glyph as the editing model's rows and back: the pixels of every
// width land in the right bits, the bits past the width stay as the file had
// them, and a glyph pasted into another size is cut or padded from the top left.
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

TEST(GlyphRowsTest, APastedGlyphIsCutOrPaddedFromTheTopLeft) {
    glyph_editing::CharacterRows big;
    big.width = 16;
    big.height = 32;
    glyph_editing::TransformCharacter(big, glyph_editing::Transform::Set);
    glyph_editing::CharacterRows small;
    small.width = 5;
    small.height = 7;
    const glyph_editing::CharacterRows cut = FitRows(big, small);
    EXPECT_EQ(cut.width, 5);
    EXPECT_EQ(cut.height, 7);
    for (int r = 0; r < 7; ++r) EXPECT_EQ(cut.row[size_t(r)], glyph_editing::RowMask(5));
    EXPECT_EQ(cut.row[7], 0);

    glyph_editing::CharacterRows onto = big;  // all set
    glyph_editing::CharacterRows blank = small;
    const glyph_editing::CharacterRows padded = FitRows(blank, onto);
    for (int r = 0; r < 32; ++r)
        for (int c = 0; c < 16; ++c) EXPECT_EQ(glyph_editing::PixelOn(padded, r, c), r >= 7 || c >= 5) << r << "," << c;
}

}  // namespace
}  // namespace dorven::fonted
