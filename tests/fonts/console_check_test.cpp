// What the console makes of a PSF font: each complaint for the font that
// earns it and for no other, and PSF1 only where it can hold the font.
#include "fonts/console_check.hpp"

#include <gtest/gtest.h>

namespace dorven::fonts {
namespace {

struct ConsoleCase {
    const char* name;
    int width;
    size_t count;
    int psfVersion;
    bool inkedSpace;
    std::vector<std::string> says;  // a word or two of each warning, in order
};

class ConsoleCheckTest : public ::testing::TestWithParam<ConsoleCase> {};

TEST_P(ConsoleCheckTest, WarnsOfWhatTheConsoleComplainsOf) {
    const ConsoleCase& c = GetParam();
    Font f = MakeBlankFont(c.width, 16, c.count);
    f.psf.version = c.psfVersion;
    // Every glyph but the space inked, so only the space's state counts.
    for (size_t g = 0; g < c.count; ++g) f.setPixel(g, 0, 0, g != 32 || c.inkedSpace);
    const std::vector<std::string> warnings = ConsoleWarnings(f);
    ASSERT_EQ(warnings.size(), c.says.size());
    for (size_t i = 0; i < warnings.size(); ++i)
        EXPECT_NE(warnings[i].find(c.says[i]), std::string::npos) << warnings[i];
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, ConsoleCheckTest,
    ::testing::Values(ConsoleCase{"psf2_clean", 8, 256, 2, false, {}}, ConsoleCase{"psf1_clean", 8, 512, 1, false, {}},
                      ConsoleCase{"space_inked", 8, 256, 2, true, {"Glyph 32"}},
                      ConsoleCase{"too_many", 12, 600, 2, false, {"first 512 of the 600"}},
                      ConsoleCase{"psf1_too_wide", 9, 256, 1, false, {"written as PSF2"}},
                      ConsoleCase{"psf1_wrong_count_and_inked", 8, 300, 1, true, {"written as PSF2", "Glyph 32"}},
                      ConsoleCase{"few_glyphs_no_space", 8, 20, 2, true, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Psf1HoldsTest, EightWideAnd256Or512GlyphsOnly) {
    EXPECT_TRUE(Psf1Holds(MakeBlankFont(8, 14, 256)));
    EXPECT_TRUE(Psf1Holds(MakeBlankFont(8, 32, 512)));
    EXPECT_FALSE(Psf1Holds(MakeBlankFont(8, 16, 257)));
    EXPECT_FALSE(Psf1Holds(MakeBlankFont(16, 16, 256)));
}

}  // namespace
}  // namespace dorven::fonts
