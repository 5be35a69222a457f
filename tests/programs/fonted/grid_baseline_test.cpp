// The baseline of a BDF font is marked beside the grid in every mode, at
// the row boundary above the descent; a font without one has no marks.
#include "programs/fonted/editor_layout.hpp"
#include "tests/programs/fonted/bdf_fixture.hpp"
#include "tests/programs/fonted/editor_fixture.hpp"

namespace dorven::fonted::testing {
namespace {

struct BaselineCase {
    const char* name;
    int mode, width, height;
    int yOffset;  // the BDF cell's bottom from the baseline; 1: a PSF font, which has none
    int row;      // the marks' row boundary
};

class BaselineTest : public EditorFixture, public ::testing::WithParamInterface<BaselineCase> {};

// Beside the grid, left and right, exactly the two lines of pixels at the
// boundary above the descent are lit, and nothing else.
TEST_P(BaselineTest, MarksBesideTheGridAtTheBoundaryAboveTheDescent) {
    const BaselineCase& c = GetParam();
    std::string file = "font.bdf";
    if (c.yOffset > 0) {
        file = "font.psf";
        Save(file, PatternFont(c.width, c.height, 256));
    } else {
        BdfFont f;
        f.width = c.width;
        f.height = c.height;
        f.yOffset = c.yOffset;
        f.glyphs = {{'A', {0xFFFF}}};
        WriteBdf(file, f);
    }
    const int screenHeight = c.mode <= 10 ? 350 : 480;
    const EditorLayout l = LayoutFor(screenHeight, c.width, c.height, c.yOffset > 0 ? 256 : 1);
    bool checked = false;
    console.beforeKey = [&](size_t k) {
        if (k != 2) return;  // the table is up (kEdit is Home, Enter)
        checked = true;
        const platform::Frame f = frame();
        const int gridRight = l.gridX + c.width * l.cellWidth + 2, y = l.gridY + c.row * l.cellHeight;
        for (int py = l.gridY - 3; py <= l.gridY + c.height * l.cellHeight + 2; ++py) {
            auto expectStrip = [&](int from, int to, int markFrom, int markTo) {
                for (int px = from; px <= to; ++px) {
                    const bool mark = c.row >= 0 && (py == y - 1 || py == y) && px >= markFrom && px <= markTo;
                    EXPECT_EQ(f.pixels[size_t(py * f.width + px)] != 0, mark) << px << "," << py;
                }
            };
            expectStrip(2, l.gridX - 4, l.gridX - 11, l.gridX - 5);
            expectStrip(gridRight + 1, gridRight + 12, gridRight + 2, gridRight + 8);
        }
    };
    run(Join({kEdit, {kEsc}, kQuit}), file, c.mode);
    EXPECT_TRUE(checked);
}

INSTANTIATE_TEST_SUITE_P(Fonts, BaselineTest,
                         ::testing::Values(BaselineCase{"descent_4_mode12", 12, 8, 16, -4, 12},
                                           BaselineCase{"no_descent_mode9", 9, 8, 16, 0, 16},
                                           BaselineCase{"all_descent_mode11", 11, 16, 32, -32, 0},
                                           BaselineCase{"descent_3_mode10", 10, 12, 14, -3, 11},
                                           BaselineCase{"psf_has_none", 12, 8, 16, 1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dorven::fonted::testing
