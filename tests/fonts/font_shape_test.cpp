// Changes to a font as a whole: glyph counts within what each format holds,
// the cell resized on each anchor (padded and cropped, pictures drawn here
// by hand), shifts, typed Unicode values (good and bad), and a glyph's
// values as each format keeps them, read back from the file written.
#include "fonts/font_shape.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fonts/font_baseline.hpp"
#include "fonts/font_files.hpp"
#include "tests/fonts/font_fixtures.hpp"

namespace dorven::fonts {
namespace {

using testing::Text;

// A glyph as rows of '#' (on) and '.' (off).
using Picture = std::vector<std::string>;

void Draw(Font& f, size_t g, const Picture& p) {
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) f.setPixel(g, x, y, p[size_t(y)][size_t(x)] == '#');
}

Picture PictureOf(const Font& f, size_t g) {
    Picture p;
    for (int y = 0; y < f.height; ++y) {
        std::string row;
        for (int x = 0; x < f.width; ++x) row += f.pixel(g, x, y) ? '#' : '.';
        p.push_back(row);
    }
    return p;
}

Font Reread(const Font& f, FontFormat format) {
    std::vector<uint8_t> bytes;
    std::string error;
    Font back;
    EXPECT_TRUE(EncodeFont(f, format, bytes, error)) << error;
    EXPECT_TRUE(DecodeFont(bytes, back, error)) << error;
    return back;
}

// A 4 x 4 BDF cell, one row below the baseline, two glyphs: a frame whose
// every row differs, and a dot on the baseline.
const std::string kSmallBdf =
    "STARTFONT 2.1\n"
    "FONT -Test-Small-Medium-R-Normal--4-40-75-75-C-40-ISO10646-1\n"
    "SIZE 4 75 75\n"
    "FONTBOUNDINGBOX 4 4 0 -1\n"
    "STARTPROPERTIES 5\n"
    "FONT_ASCENT 3\n"
    "FONT_DESCENT 1\n"
    "AVERAGE_WIDTH 40\n"
    "CHARSET_REGISTRY \"ISO10646\"\n"
    "CHARSET_ENCODING \"1\"\n"
    "ENDPROPERTIES\n"
    "CHARS 2\n"
    "STARTCHAR A\nENCODING 65\nSWIDTH 720 0\nDWIDTH 4 0\nBBX 4 4 0 -1\nBITMAP\nF0\n90\nB0\n80\nENDCHAR\n"
    "STARTCHAR period\nENCODING 46\nSWIDTH 720 0\nDWIDTH 4 0\nBBX 1 1 1 0\nBITMAP\n80\nENDCHAR\n"
    "ENDFONT\n";

Font SmallBdf() {
    Font f;
    std::string error;
    EXPECT_TRUE(ReadBdf(Text(kSmallBdf), f, error)) << error;
    return f;
}

struct ResizeCase {
    const char* name;
    int width, height;
    CellAnchor anchor;
    Picture want;  // glyph 0 (the frame, rows "####" "#..#" "#.##" "#...")
};

class ResizeTest : public ::testing::TestWithParam<ResizeCase> {};

TEST_P(ResizeTest, PadsOrCropsEveryGlyphOnItsAnchor) {
    const ResizeCase& c = GetParam();
    Font f = SmallBdf();
    std::string error;
    ASSERT_TRUE(ResizeCell(f, c.width, c.height, c.anchor, error)) << error;
    EXPECT_EQ(f.width, c.width);
    EXPECT_EQ(f.height, c.height);
    EXPECT_EQ(PictureOf(f, 0), c.want);
    // What is written is read back the same, by its new box.
    const Font back = Reread(f, FontFormat::Bdf);
    EXPECT_EQ(back.width, c.width);
    EXPECT_EQ(back.height, c.height);
    EXPECT_EQ(PictureOf(back, 0), c.want);
    EXPECT_EQ(PictureOf(back, 1), PictureOf(f, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cells, ResizeTest,
    ::testing::Values(ResizeCase{"taller_top", 4, 6, CellAnchor::Top, {"####", "#..#", "#.##", "#...", "....", "...."}},
                      ResizeCase{
                          "taller_bottom", 4, 6, CellAnchor::Bottom, {"....", "....", "####", "#..#", "#.##", "#..."}},
                      // Three rows above the baseline to one below: of four more rows,
                      // three go above.
                      ResizeCase{"taller_baseline",
                                 4,
                                 8,
                                 CellAnchor::Baseline,
                                 {"....", "....", "....", "####", "#..#", "#.##", "#...", "...."}},
                      ResizeCase{"shorter_top", 4, 2, CellAnchor::Top, {"####", "#..#"}},
                      ResizeCase{"shorter_bottom", 4, 2, CellAnchor::Bottom, {"#.##", "#..."}},
                      ResizeCase{"shorter_baseline", 4, 2, CellAnchor::Baseline, {"#..#", "#.##"}},
                      ResizeCase{"wider", 6, 4, CellAnchor::Top, {"####..", "#..#..", "#.##..", "#....."}},
                      ResizeCase{"narrower", 2, 4, CellAnchor::Top, {"##", "#.", "#.", "#."}},
                      ResizeCase{"one_pixel", 1, 1, CellAnchor::Top, {"#"}},
                      ResizeCase{"largest", 16, 32, CellAnchor::Top,
                                 [] {
                                     Picture p(32, std::string(16, '.'));
                                     p[0].replace(0, 4, "####");
                                     p[1].replace(0, 4, "#..#");
                                     p[2].replace(0, 4, "#.##");
                                     p[3].replace(0, 4, "#...");
                                     return p;
                                 }()}),
    [](const auto& info) { return std::string(info.param.name); });

// The BDF file says the new cell: bounding box, ascent and descent, the
// pixel size (which FontForge checks against them), each glyph's box (the
// whole cell stays the whole cell, an ink box an ink box) and advance, so
// that other readers place the glyphs as we do.
TEST(ResizeBdf, TheFileSaysTheNewCell) {
    Font f = SmallBdf();
    std::string error;
    ASSERT_TRUE(ResizeCell(f, 6, 8, CellAnchor::Baseline, error)) << error;
    EXPECT_EQ(BaselineRow(f), 6);  // three rows more above the baseline, one below
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(EncodeFont(f, FontFormat::Bdf, bytes, error)) << error;
    const std::string text(bytes.begin(), bytes.end());
    for (const char* line :
         {"\nFONT -Test-Small-Medium-R-Normal--8-80-75-75-C-60-ISO10646-1\n", "\nSIZE 8 75 75\n",
          "\nFONTBOUNDINGBOX 6 8 0 -2\n", "\nFONT_ASCENT 6\n", "\nFONT_DESCENT 2\n", "\nAVERAGE_WIDTH 60\n",
          "\nDWIDTH 6 0\n", "\nSWIDTH 1080 0\n", "\nBBX 6 8 0 -2\n", "\nBBX 1 1 1 0\n", "\nCHARS 2\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    EXPECT_EQ(text.find("DWIDTH 4"), std::string::npos) << text;
    EXPECT_EQ(text.find("BBX 4 4"), std::string::npos) << text;
}

TEST(ResizeCell, TheSameCellChangesNothing) {
    Font f = SmallBdf();
    std::string error;
    ASSERT_TRUE(ResizeCell(f, 4, 4, CellAnchor::Bottom, error)) << error;
    EXPECT_TRUE(f == SmallBdf());
}

TEST(ResizeCell, RefusesWhatTheFormatCannotHold) {
    struct Case {
        FontFormat origin;
        int width, height;
        CellAnchor anchor;
        const char* reason;  // nullptr: taken
    };
    const Case cases[] = {
        {FontFormat::Psf1, 9, 16, CellAnchor::Top, "8 pixels wide"},
        {FontFormat::Raw, 7, 16, CellAnchor::Top, "8 pixels wide"},
        {FontFormat::Psf1, 8, 20, CellAnchor::Bottom, nullptr},
        {FontFormat::Raw, 8, 8, CellAnchor::Top, nullptr},
        {FontFormat::Psf2, 17, 16, CellAnchor::Top, "1 to 16 wide"},
        {FontFormat::Psf2, 8, 33, CellAnchor::Top, "1 to 32 high"},
        {FontFormat::Psf2, 0, 16, CellAnchor::Top, "1 to 16 wide"},
        {FontFormat::Psf2, 8, 18, CellAnchor::Baseline, "no baseline"},
    };
    for (const Case& c : cases) {
        Font f = MakeBlankFont(8, 16, 256, c.origin);
        f.setPixel(3, 1, 1, true);
        const Font before = f;
        std::string error;
        const bool taken = ResizeCell(f, c.width, c.height, c.anchor, error);
        EXPECT_EQ(taken, c.reason == nullptr) << c.width << "x" << c.height << ": " << error;
        if (c.reason) {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
            EXPECT_TRUE(f == before);
        }
    }
}

TEST(GlyphCount, EachFormatHoldsWhatItHolds) {
    struct Case {
        FontFormat origin;
        size_t count;
        int add;  // or remove, fewer than none
        const char* reason;
    };
    const Case cases[] = {
        {FontFormat::Psf1, 256, 256, nullptr},
        {FontFormat::Psf1, 512, -256, nullptr},
        {FontFormat::Psf1, 256, 1, "256 or 512"},
        {FontFormat::Psf1, 512, -1, "256 or 512"},
        {FontFormat::Raw, 256, 1, "256 glyphs"},
        {FontFormat::Raw, 256, -1, "256 glyphs"},
        {FontFormat::Psf2, 256, 1, nullptr},
        {FontFormat::Psf2, 2, -1, nullptr},
        {FontFormat::Psf2, 1, -1, "not 0"},
        {FontFormat::Psf2, kMaxGlyphs - 1, 1, nullptr},
        {FontFormat::Psf2, kMaxGlyphs, 1, "not 65537"},
        {FontFormat::Bdf, 10, 100, nullptr},
        {FontFormat::Psf2, 10, 0, "no glyphs"},
    };
    for (const Case& c : cases) {
        Font f = MakeBlankFont(8, 2, c.count, c.origin);
        const Font before = f;
        std::string error;
        const bool taken = c.add >= 0 ? AddGlyphs(f, size_t(c.add), error) : RemoveGlyphs(f, 0, size_t(-c.add), error);
        EXPECT_EQ(taken, c.reason == nullptr) << c.count << " " << c.add << ": " << error;
        if (c.reason) {
            EXPECT_NE(error.find(c.reason), std::string::npos) << error;
            EXPECT_TRUE(f == before);
        } else {
            EXPECT_EQ(f.glyphCount(), size_t(int64_t(c.count) + c.add));
        }
    }
    // Glyphs added to a BDF font whose glyphs do not advance could not share
    // its cell with them.
    std::string still = kSmallBdf;
    for (size_t at; (at = still.find("DWIDTH 4 0")) != std::string::npos;) still.replace(at, 10, "DWIDTH 0 0");
    Font bdf;
    std::string why;
    ASSERT_TRUE(ReadBdf(Text(still), bdf, why)) << why;
    EXPECT_FALSE(AddGlyphs(bdf, 1, why));
    EXPECT_NE(why.find("advance 0 pixels"), std::string::npos) << why;
    // A run past the end is no run.
    Font f = MakeBlankFont(8, 2, 10, FontFormat::Psf2);
    std::string error;
    EXPECT_FALSE(RemoveGlyphs(f, 8, 3, error));
    EXPECT_NE(error.find("the font has 0 to 9"), std::string::npos) << error;
    EXPECT_FALSE(AddGlyphs(f, size_t(-1), error));
    EXPECT_EQ(f.glyphCount(), 10u);
}

// Removing glyphs keeps the others whole, codes and values and text, so
// they are written back as they were read.
TEST(GlyphCount, RemovedGlyphsTakeNothingOfTheOthers) {
    const std::string three = kSmallBdf.substr(0, kSmallBdf.find("CHARS 2")) + "CHARS 3\n" +
                              kSmallBdf.substr(kSmallBdf.find("STARTCHAR A"))
                                  .insert(0,
                                          "STARTCHAR B\nENCODING 66\nSWIDTH 720 0\nDWIDTH 4 0\nBBX 4 4 0 -1\nBITMAP\n"
                                          "60\n60\n60\n60\nENDCHAR\n");
    Font f;
    std::string error;
    ASSERT_TRUE(ReadBdf(Text(three), f, error)) << error;
    ASSERT_EQ(f.glyphCount(), 3u);
    ASSERT_TRUE(RemoveGlyphs(f, 0, 1, error)) << error;
    EXPECT_EQ(f.codes, (std::vector<int32_t>{65, 46}));
    EXPECT_EQ(f.unicode[0].values, std::vector<char32_t>{U'A'});
    EXPECT_EQ(f.unicode[1].values, std::vector<char32_t>{U'.'});
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(EncodeFont(f, FontFormat::Bdf, bytes, error)) << error;
    // Just as the two-glyph font, which never had B.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), kSmallBdf);
}

TEST(GlyphCount, AddedBdfGlyphsHaveNoCodeInUnicodeFontsAndTheNextCodeInOthers) {
    Font unicode = SmallBdf();
    std::string error;
    ASSERT_TRUE(AddGlyphs(unicode, 2, error)) << error;
    EXPECT_EQ(unicode.codes, (std::vector<int32_t>{65, 46, -1, -1}));
    const Font back = Reread(unicode, FontFormat::Bdf);
    EXPECT_EQ(back.codes, unicode.codes);
    EXPECT_TRUE(back.unicode[2].values.empty());

    std::string latin1Text = kSmallBdf;
    latin1Text.replace(latin1Text.find("\"ISO10646\""), 10, "\"ISO8859\"");
    Font latin1;
    ASSERT_TRUE(ReadBdf(Text(latin1Text), latin1, error)) << error;
    ASSERT_TRUE(AddGlyphs(latin1, 2, error)) << error;
    EXPECT_EQ(latin1.codes, (std::vector<int32_t>{65, 46, 66, 67}));
}

TEST(Shift, EveryGlyphMovesOnePixelAndWhatLeavesIsLost) {
    const Picture frame = {"####", "#..#", "#.##", "#..."};
    const std::pair<ShiftDirection, Picture> cases[] = {
        {ShiftDirection::Up, {"#..#", "#.##", "#...", "...."}},
        {ShiftDirection::Down, {"....", "####", "#..#", "#.##"}},
        {ShiftDirection::Left, {"###.", "..#.", ".##.", "...."}},
        {ShiftDirection::Right, {".###", ".#..", ".#.#", ".#.."}},
    };
    for (const auto& [direction, want] : cases) {
        Font f = MakeBlankFont(4, 4, 3, FontFormat::Psf2);
        Draw(f, 2, frame);
        ShiftGlyphs(f, direction);
        EXPECT_EQ(PictureOf(f, 2), want);
        EXPECT_EQ(PictureOf(f, 1), Picture(4, "...."));
    }
}

TEST(UnicodeValues, TypedAsCodesOrCharacters) {
    struct Case {
        const char* typed;
        std::vector<char32_t> want;
        const char* reason;
    };
    const Case cases[] = {
        {"U+00C4", {0xC4}, nullptr},
        {"u+41  B\tU+10FFFF", {0x41, 0x42, 0x10FFFF}, nullptr},
        {"\xC3\x84\xC3\x96", {0xC4, 0xD6}, nullptr},  // two characters in one word
        {"U+1F600 \xE2\x82\xAC", {0x1F600, 0x20AC}, nullptr},
        {"", {}, nullptr},
        {"U+D800", {}, "surrogate"},
        {"\xED\xA0\x80", {}, "not UTF-8"},  // a surrogate encoded
        {"U+110000", {}, "beyond U+10FFFF"},
        {"U+1000000", {}, "1 to 6 hex digits"},
        {"U+", {}, "1 to 6 hex digits"},
        {"U+12G4", {}, "1 to 6 hex digits"},
        {"U+\x1b[2J", {}, "\"U+\\e[2J\" is not"},  // no control character reaches a terminal
        {"\xC3", {}, "not UTF-8"},
        {"\xC0\x80", {}, "not UTF-8"},  // overlong
    };
    for (const Case& c : cases) {
        std::vector<char32_t> values;
        std::string error;
        const bool taken = ParseUnicodeValues(c.typed, values, error);
        EXPECT_EQ(taken, c.reason == nullptr) << c.typed << ": " << error;
        if (c.reason)
            EXPECT_NE(error.find(c.reason), std::string::npos) << c.typed << ": " << error;
        else
            EXPECT_EQ(values, c.want) << c.typed;
    }
    std::string many;
    for (size_t i = 0; i <= kMaxGlyphValues; ++i) many += "A ";
    std::vector<char32_t> values;
    std::string error;
    EXPECT_FALSE(ParseUnicodeValues(many, values, error));
    EXPECT_NE(error.find("more than"), std::string::npos) << error;
}

// A PSF font without a table gains one, kept in the file; its other glyphs
// have none; sequences stay with the glyph until it is cleared.
TEST(UnicodeValues, APsfFontKeepsThemInItsTable) {
    for (FontFormat format : {FontFormat::Psf1, FontFormat::Psf2}) {
        Font f = MakeBlankFont(8, 8, 256, format);
        std::string error;
        ASSERT_TRUE(SetUnicodeValues(f, 65, {U'A', 0x391}, error)) << error;
        EXPECT_TRUE(f.hasUnicodeTable);
        Font back = Reread(f, format);
        ASSERT_TRUE(back.hasUnicodeTable);
        EXPECT_EQ(back.unicode[65].values, (std::vector<char32_t>{U'A', 0x391}));
        EXPECT_TRUE(back.unicode[66].values.empty());
        back.unicode[65].sequences = {{U'A', 0x301}};
        ASSERT_TRUE(SetUnicodeValues(back, 65, {0xC1}, error)) << error;
        EXPECT_EQ(back.unicode[65].sequences.size(), 1u);
        ASSERT_TRUE(SetUnicodeValues(back, 65, {}, error)) << error;
        EXPECT_EQ(back.unicode[65], GlyphUnicode{});
    }
}

TEST(UnicodeValues, RefusedWhereTheFormatHasNoPlaceForThem) {
    struct Case {
        FontFormat origin;
        std::vector<char32_t> values;
        const char* reason;
    };
    const Case cases[] = {
        {FontFormat::Raw, {U'A'}, "no Unicode table"},
        {FontFormat::Psf1, {0x1F600}, "up to U+FFFD"},
        {FontFormat::Psf1, {0xD800}, "not a character"},
        {FontFormat::Psf2, {0x110000}, "not a character"},
        {FontFormat::Psf2, std::vector<char32_t>(kMaxGlyphValues + 1, U'A'), "more than"},
    };
    for (const Case& c : cases) {
        Font f = MakeBlankFont(8, 8, 256, c.origin);
        std::string error;
        EXPECT_FALSE(SetUnicodeValues(f, 1, c.values, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_FALSE(f.hasUnicodeTable);
    }
}

// A Unicode BDF font: the first value is the glyph's code, more go in its
// Unicode comment, which goes when the code says it all again.
TEST(UnicodeValues, ABdfFontOfUnicodeCodesTakesThemAsCodeAndComment) {
    Font f = SmallBdf();
    std::string error;
    ASSERT_TRUE(SetUnicodeValues(f, 0, {0xC4, 0x410}, error)) << error;
    EXPECT_EQ(f.codes[0], 0xC4);
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(EncodeFont(f, FontFormat::Bdf, bytes, error)) << error;
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("STARTCHAR A\nCOMMENT unicode U+00C4 U+0410\nENCODING 196\n"), std::string::npos) << text;
    Font back = Reread(f, FontFormat::Bdf);
    EXPECT_EQ(back.unicode[0].values, (std::vector<char32_t>{0xC4, 0x410}));
    EXPECT_EQ(back.find(0x410), 0);

    ASSERT_TRUE(SetUnicodeValues(back, 0, {U'B'}, error)) << error;
    ASSERT_TRUE(EncodeFont(back, FontFormat::Bdf, bytes, error)) << error;
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("COMMENT unicode"), std::string::npos);
    ASSERT_TRUE(SetUnicodeValues(back, 0, {}, error)) << error;
    const Font cleared = Reread(back, FontFormat::Bdf);
    EXPECT_EQ(cleared.codes[0], -1);
    EXPECT_TRUE(cleared.unicode[0].values.empty());
    EXPECT_EQ(cleared.find(U'.'), 1);
}

// A glyph read without an ENCODING line has no code; given a value, it
// gets the line, so the code is in the file.
TEST(UnicodeValues, AGlyphWithoutAnEncodingLineGetsOne) {
    std::string text = kSmallBdf;
    text.erase(text.find("ENCODING 65\n"), 12);
    Font f;
    std::string error;
    ASSERT_TRUE(ReadBdf(Text(text), f, error)) << error;
    ASSERT_EQ(f.codes[0], -1);
    ASSERT_TRUE(SetUnicodeValues(f, 0, {U'A', U'B'}, error)) << error;
    const Font back = Reread(f, FontFormat::Bdf);
    EXPECT_EQ(back.codes, (std::vector<int32_t>{65, 46}));
    EXPECT_EQ(back.unicode[0].values, (std::vector<char32_t>{U'A', U'B'}));
}

TEST(UnicodeValues, ABdfFontOfAnEightBitSetTakesTheCodeOfTheCharacter) {
    std::string text = kSmallBdf;
    text.replace(text.find("\"ISO10646\""), 10, "\"ISO8859\"");
    text.replace(text.find("CHARSET_ENCODING \"1\""), 20, "CHARSET_ENCODING \"5\"");
    Font f;
    std::string error;
    ASSERT_TRUE(ReadBdf(Text(text), f, error)) << error;
    ASSERT_TRUE(SetUnicodeValues(f, 0, {0x424}, error)) << error;  // CYRILLIC CAPITAL EF
    EXPECT_EQ(f.codes[0], 0xC4);
    EXPECT_FALSE(SetUnicodeValues(f, 0, {0x424, 0x425}, error));
    EXPECT_NE(error.find("one character"), std::string::npos) << error;
    EXPECT_FALSE(SetUnicodeValues(f, 0, {0xE9}, error));  // no e acute in Cyrillic
    EXPECT_NE(error.find("has no U+00E9"), std::string::npos) << error;
    EXPECT_EQ(f.codes[0], 0xC4);
}

}  // namespace
}  // namespace dorven::fonts
