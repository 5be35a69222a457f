// The editor's screens: the parts stay apart and on the screen for every
// glyph size in every mode, and what is drawn shows in every mode (the
// monochrome ones included). With DORVEN_FONTED_PICTURES=DIR the screens
// are also written there as PNG, to be looked at.
#include <cstdlib>
#include <utility>

#include "platform/display_modes.hpp"
#include "platform/ega_palette.hpp"
#include "png/indexed_png.hpp"
#include "programs/fonted/editor_layout.hpp"
#include "tests/programs/fonted/editor_fixture.hpp"

namespace dorven::fonted::testing {
namespace {

struct Rect {
    int x1, y1, x2, y2;
    bool overlaps(const Rect& o) const { return x1 <= o.x2 && o.x1 <= x2 && y1 <= o.y2 && o.y1 <= y2; }
};

TEST(LayoutTest, PartsStayApartAndOnTheScreenForEverySize) {
    for (int height : {350, 480})
        for (int w : {1, 5, 8, 9, 12, 13, 16})
            for (int h : {1, 7, 8, 14, 16, 24, 32})
                for (int glyphs : {1, 100, 256}) {
                    const EditorLayout l = LayoutFor(height, w, h, glyphs);
                    const std::string where = std::to_string(w) + "x" + std::to_string(h) + " on " +
                                              std::to_string(height) + " lines, " + std::to_string(glyphs);
                    const Rect grid{l.gridX - 3, l.gridY - 3, l.gridX + w * l.cellWidth + 2,
                                    l.gridY + h * l.cellHeight + 2};
                    const int tableRight = l.tableX + l.pitchX * (l.columns - 1) + w + 3;
                    const Rect table{l.tableX - 4, l.tableY - 2, tableRight,
                                     l.tableY + l.pitchY * (l.visibleRows - 1) + h + 1};
                    // The line with the frame it has while the selection is on it.
                    const Rect sample{2, l.sampleY - 2, 637, l.sampleY + h + 1};
                    const Rect box{l.boxX1, l.boxY, l.boxX2, l.boxY2};
                    const Rect info{2, l.infoY, 637, l.infoY + 13};
                    const Rect parts[] = {grid, table, sample, box, info};
                    for (size_t i = 0; i < 5; ++i) {
                        EXPECT_TRUE(parts[i].x1 >= 1 && parts[i].y1 >= 1 && parts[i].x2 <= 638 &&
                                    parts[i].y2 <= height - 2)
                            << "part " << i << " leaves the screen, " << where;
                        for (size_t j = i + 1; j < 5; ++j)
                            EXPECT_FALSE(parts[i].overlaps(parts[j])) << "parts " << i << " and " << j << ", " << where;
                    }
                    EXPECT_GE(l.cellHeight, 2) << where;
                    EXPECT_LE(l.tableX + l.pitchX * (l.columns - 1) + (w > 8 ? 8 : 0), 632) << where;
                    if (w <= 8 && h <= 14 && height == 350) {
                        EXPECT_TRUE(l.cellsAsText) << where;
                    }
                }
}

// The last of the glyphs the line holds ends inside the frame (the library
// draws a cell of 8 or 16 pixels), one more would not; a click on the line
// or its frame is on it, one beside them is not.
TEST(LayoutTest, TheSampleLineHoldsTheWholeGlyphsThatFitAndTakesItsClicks) {
    for (int height : {350, 480})
        for (int w = 1; w <= 16; ++w)
            for (int h : {1, 8, 16, 32}) {
                const EditorLayout l = LayoutFor(height, w, h, 256);
                const std::string where = std::to_string(w) + "x" + std::to_string(h) + " on " + std::to_string(height);
                const int cell = w > 8 ? 16 : 8, last = l.sampleX + (l.sampleGlyphs - 1) * w;
                EXPECT_LE(last + cell - 1, 637) << where;
                EXPECT_GT(last + w + cell - 1, 637) << where;
                EXPECT_EQ(l.sampleHeight, h) << where;
                for (const auto& [x, y] : {std::pair{2, l.sampleY - 2}, {637, l.sampleY + h + 1}, {320, l.sampleY}})
                    EXPECT_TRUE(OnSampleLine(l, x, y)) << where << " at " << x << "," << y;
                for (const auto& [x, y] : {std::pair{1, l.sampleY},
                                           {638, l.sampleY},
                                           {320, l.sampleY - 3},
                                           {320, l.sampleY + h + 2},
                                           {320, l.boxY + 1}})
                    EXPECT_FALSE(OnSampleLine(l, x, y)) << where << " at " << x << "," << y;
            }
}

TEST(LayoutTest, SixteenByThirtyTwoInMode12HasSmallerCellsAndAScrollingTable) {
    const EditorLayout l = LayoutFor(480, 16, 32, 256);
    EXPECT_FALSE(l.cellsAsText);
    EXPECT_LT(l.cellHeight, 14);
    EXPECT_LT(l.visibleRows, l.pageRows);
}

class ScreenTest : public EditorFixture {
protected:
    void picture(const std::string& name) {
        const char* dir = std::getenv("DORVEN_FONTED_PICTURES");
        if (!dir) return;
        const platform::Frame f = frame();
        png::IndexedPicture p;
        p.width = f.width;
        p.height = f.height;
        p.pixels = f.pixels;
        p.palette = platform::kEgaColours;
        std::string error;
        EXPECT_TRUE(png::WriteIndexedPng(std::string(dir) + "/" + name + ".png", p, error)) << error;
    }
};

// The glyph under the grid's cursor is drawn inverted in the table, and every
// pixel of the screen is one the mode shows, in each monochrome mode.
TEST_F(ScreenTest, MonochromeModesShowTheEditedGlyphInverted) {
    for (int mode : {10, 11}) {
        m = std::make_unique<platform::Machine>();
        m->attach(&console);
        console.beforeKey = [&](size_t k) {
            if (k != 3) return;  // the grid is up, glyph 0 being edited (kEdit is Home, Enter)
            const platform::Frame f = frame();
            const EditorLayout l = LayoutFor(480, 8, 16, 256);
            int lit = 0;
            for (int y = 0; y < 16; ++y)
                for (int x = 0; x < 8; ++x) lit += f.pixels[size_t((l.tableY + y) * 640 + l.tableX + x)] != 0;
            EXPECT_GT(lit, 8 * 16 / 2) << "glyph 0 (blank) inverted in mode " << mode;
            picture("mode" + std::to_string(mode) + "-grid");
        };
        console.typed = 0;
        run(Join({kEdit, {kEnter, kEnter, kEsc}, kQuit}), "", mode);
    }
}

}  // namespace
}  // namespace dorven::fonted::testing
