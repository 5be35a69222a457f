// A glyph copied in one font and pasted in another of another size is the
// whole of the glyph it lands on: at the top left, or on the baseline where
// both fonts have one, the rest blank, cut where it does not fit.
#include "tests/programs/fonted/bdf_fixture.hpp"
#include "tests/programs/fonted/editor_fixture.hpp"

namespace dorven::fonted::testing {
namespace {

// Ctrl+C on A in the font opened, Load `other`, Ctrl+V on B there, Save.
Keys CopyAPasteOnB(const std::string& other) {
    return Join({kEdit,
                 {Ch('A'), kCtrlC, kEsc},
                 kLoad,
                 Typed(other),
                 {kEnter},
                 kEdit,
                 {Ch('B'), kCtrlV, kEsc},
                 kSave,
                 {kSpace},
                 kQuit});
}

// Pixel (x, y) of glyph B after the paste: A's pixel `shift` rows up, or blank.
void ExpectPasted(const fonts::Font& from, const fonts::Font& onto, int shift) {
    for (int y = 0; y < onto.height; ++y)
        for (int x = 0; x < onto.width; ++x) {
            const int fromY = y - shift;
            const bool want = x < from.width && fromY >= 0 && fromY < from.height && from.pixel('A', x, fromY);
            EXPECT_EQ(onto.pixel('B', x, y), want) << "x " << x << ", y " << y;
        }
}

TEST_F(EditorFixture, ASmallGlyphPastedOnABigOneReplacesItWhole) {
    Save("small.psf", PatternFont(8, 16, 256));
    fonts::Font big = fonts::MakeBlankFont(16, 32, 256);
    std::fill(big.bits.begin(), big.bits.end(), uint8_t(0xFF));
    std::fill(big.glyph(32).begin(), big.glyph(32).end(), uint8_t(0));  // no console warning
    Save("big.psf", big);
    run(CopyAPasteOnB("big.psf"), "small.psf");
    const fonts::Font pasted = Load("big.psf");
    ExpectPasted(Load("small.psf"), pasted, 0);
    for (size_t g : {size_t(0), size_t('A'), size_t('C')})
        EXPECT_TRUE(std::equal(pasted.glyph(g).begin(), pasted.glyph(g).end(), big.glyph(g).begin())) << g;
}

TEST_F(EditorFixture, ABigGlyphPastedOnASmallOneIsCut) {
    Save("big.psf", PatternFont(16, 32, 256));
    Save("small.psf", fonts::MakeBlankFont(8, 16, 256));
    run(CopyAPasteOnB("small.psf"), "big.psf");
    ExpectPasted(Load("big.psf"), Load("small.psf"), 0);
}

// A pattern in every row of A, and B filled, in BDF fonts of `width` x
// `height` whose cells reach `yOffset` below the baseline.
BdfFont Fonts(int width, int height, int yOffset) {
    BdfFont f;
    f.width = width;
    f.height = height;
    f.yOffset = yOffset;
    BdfGlyph a{'A', {}}, b{'B', std::vector<uint16_t>(size_t(height), uint16_t(0xFFFF << (16 - width)))};
    for (int r = 0; r < height; ++r) a.rows.push_back(uint16_t(0x8000 >> (r % width)));
    f.glyphs = {{' ', {}}, a, b};
    return f;
}

struct BaselineCase {
    const char* name;
    BdfFont from, onto;
    int shift;  // baseline row of `onto` less that of `from`
};

class BaselinePasteTest : public EditorFixture, public ::testing::WithParamInterface<BaselineCase> {};

TEST_P(BaselinePasteTest, BdfGlyphsLandOnTheBaseline) {
    const BaselineCase& c = GetParam();
    WriteBdf("from.bdf", c.from);
    WriteBdf("onto.bdf", c.onto);
    run(CopyAPasteOnB("onto.bdf"), "from.bdf");
    const fonts::Font from = Load("from.bdf"), onto = Load("onto.bdf");
    // The fonts' glyphs are in file order: ' ', A, B; ExpectPasted wants them by code.
    fonts::Font byCodeFrom = fonts::MakeBlankFont(from.width, from.height, 'C');
    fonts::Font byCodeOnto = fonts::MakeBlankFont(onto.width, onto.height, 'C');
    for (size_t g = 1; g <= 2; ++g) {
        std::copy(from.glyph(g).begin(), from.glyph(g).end(), byCodeFrom.glyph('@' + g).begin());
        std::copy(onto.glyph(g).begin(), onto.glyph(g).end(), byCodeOnto.glyph('@' + g).begin());
    }
    ExpectPasted(byCodeFrom, byCodeOnto, c.shift);
}

INSTANTIATE_TEST_SUITE_P(Cells, BaselinePasteTest,
                         ::testing::Values(BaselineCase{"small_on_big", Fonts(8, 16, -4), Fonts(16, 32, -6), 14},
                                           BaselineCase{"big_on_small", Fonts(16, 32, -6), Fonts(8, 16, -4), -14},
                                           BaselineCase{"deeper_descent", Fonts(8, 16, -2), Fonts(8, 16, -5), -3}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dorven::fonted::testing
