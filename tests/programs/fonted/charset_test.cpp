// A typed character finds the glyph that shows it through the font's
// charset: BDF fonts in Unicode, Latin-1 and KOI8-R, whose glyphs are not in
// the order of their codes; glyphs without a code come after the others in
// the table and keep having none.
#include "tests/programs/fonted/bdf_fixture.hpp"
#include "tests/programs/fonted/editor_fixture.hpp"

namespace dorven::fonted::testing {
namespace {

// Glyph g's top row marks it; the rest is blank.
BdfFont Marked(const char* registry, const char* encoding, const std::vector<int>& codes) {
    BdfFont f;
    f.registry = registry;
    f.encoding = encoding;
    for (size_t g = 0; g < codes.size(); ++g) f.glyphs.push_back({codes[g], {uint16_t((g + 1) << 8)}});
    return f;
}

bool AllSet(const fonts::Font& f, size_t glyph) {
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (!f.pixel(glyph, x, y)) return false;
    return true;
}

struct TypedCase {
    const char* name;
    const char* registry;
    const char* encoding;
    std::vector<int> codes;
    uint8_t typed;  // as the keyboard gives it: a code page 437 code
    size_t glyph;   // the one it finds
};

class TypedCharacterTest : public EditorFixture, public ::testing::WithParamInterface<TypedCase> {};

// The glyph found is the one Alt+S fills.
TEST_P(TypedCharacterTest, FindsTheGlyphOfItsCodeInTheCharset) {
    const TypedCase& c = GetParam();
    WriteBdf("font.bdf", Marked(c.registry, c.encoding, c.codes));
    run(Join({kEdit, {Ch(char(c.typed)), kEnter, Alt('s'), kEnter, kEsc}, kSave, {kSpace}, kQuit}), "font.bdf");
    const fonts::Font f = Load("font.bdf");
    ASSERT_EQ(f.glyphCount(), c.codes.size());
    for (size_t g = 0; g < f.glyphCount(); ++g) EXPECT_EQ(AllSet(f, g), g == c.glyph) << "glyph " << g;
    EXPECT_EQ(f.codes, std::vector<int32_t>(c.codes.begin(), c.codes.end()));
}

INSTANTIATE_TEST_SUITE_P(Charsets, TypedCharacterTest,
                         ::testing::Values(
                             // é is 82h on the keyboard, U+00E9, and E9h in Latin-1.
                             TypedCase{"unicode_letter", "ISO10646", "1", {0x41, 0x20AC, 0x2500, 0xE9}, 0x82, 3},
                             // The box line is C4h on the keyboard, U+2500, and 80h in KOI8-R.
                             TypedCase{"unicode_box_line", "ISO10646", "1", {0x41, 0x20AC, 0x2500, 0xE9}, 0xC4, 2},
                             TypedCase{"latin1_letter", "ISO8859", "1", {0x41, 0x82, 0xE9}, 0x82, 2},
                             TypedCase{"latin1_ascii", "ISO8859", "1", {0x42, 0x41}, 'A', 1},
                             TypedCase{"koi8r_box_line", "KOI8", "R", {0x41, 0xC4, 0x80}, 0xC4, 2},
                             TypedCase{"koi8r_ascii", "KOI8", "R", {0xC4, 0x41}, 'A', 1},
                             TypedCase{"unknown_charset_by_code", "FontSpecific", "0", {0x20, 0x41}, 'A', 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorFixture, GlyphsWithoutACodeComeAfterTheOthersAndKeepHavingNone) {
    WriteBdf("font.bdf", Marked("ISO10646", "1", {-1, 0x41, -1, 0x42}));
    // The table: 41h, 42h, then the two without a code. The first is set, and
    // two to the right the first without a code.
    run(Join({kEdit,
              {kEnter, Alt('s'), kEnter, kRight, kRight, kEnter, Alt('s'), kEnter, kEsc},
              kSave,
              {kSpace},
              kQuit}),
        "font.bdf");
    const fonts::Font f = Load("font.bdf");
    EXPECT_TRUE(AllSet(f, 1));
    EXPECT_TRUE(AllSet(f, 0));
    EXPECT_FALSE(AllSet(f, 2));
    EXPECT_FALSE(AllSet(f, 3));
    EXPECT_EQ(f.codes, (std::vector<int32_t>{-1, 0x41, -1, 0x42}));
}

}  // namespace
}  // namespace dorven::fonted::testing
