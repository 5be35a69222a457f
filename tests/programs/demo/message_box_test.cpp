// The image screens' message box: where its lines go, what a showing leaves
// in the program-wide lines and colours, what stays without clearing, and
// mode 8, which has no room for it.
#include <gtest/gtest.h>

#include <string>

#include "programs/demo/message_box.hpp"
#include "tests/programs/demo/text_demo_fixture.hpp"

namespace dorven::demo::testing {
namespace {

class MessageBoxTest : public DemoFixture {
protected:
    void SetUp() override { startIn(9); }

    int lineY(int i) const { return 265 + 10 * i; }
    std::string line(int i, int count, int fg) const { return textAt(24, lineY(i), count, fg); }
};

TEST_F(MessageBoxTest, ShowingDrawsEachLineInItsColourThenEmptiesTheLinesAndResetsTheColours) {
    for (size_t i = 1; i <= 5; ++i) d.MessageLines[i] = "Line " + std::to_string(i);
    d.MessageColors[2] = d.ColorYellow;
    ShowMessages(d, true);

    for (int i = 1; i <= 5; ++i) EXPECT_EQ(line(i, 6, i == 2 ? 14 : 2), "Line " + std::to_string(i)) << i;
    // The box is gray inside its red frame, one pixel outside (21,271)-(619,324).
    EXPECT_EQ(px(20, 270), 4);
    EXPECT_EQ(px(620, 325), 4);
    EXPECT_EQ(px(21, 271), 8);
    EXPECT_EQ(px(619, 324), 8);
    EXPECT_EQ(px(19, 270), 0);
    for (size_t i = 1; i <= 5; ++i) {
        EXPECT_EQ(d.MessageLines[i], "");
        EXPECT_EQ(d.MessageColors[i], d.ColorGreen);
    }
    EXPECT_TRUE(romFontCurrent(8));
    EXPECT_TRUE(m.adapter.atRest());

    // The colour was for that showing only.
    d.MessageLines[2] = "Green";
    ShowMessages(d, true);
    EXPECT_EQ(line(2, 5, 2), "Green");
}

TEST_F(MessageBoxTest, WithoutClearingEarlierLinesStayAndANewLineOverwritesOnlyItsOwnCells) {
    d.MessageLines[1] = "First showing, line one";
    d.MessageLines[2] = "First showing, line two";
    ShowMessages(d, true);
    d.MessageLines[2] = "SECOND";
    d.MessageLines[4] = "Added below";
    ShowMessages(d, false);

    EXPECT_EQ(line(1, 23, 2), "First showing, line one");
    EXPECT_EQ(line(2, 23, 2), "SECONDshowing, line two");
    EXPECT_EQ(line(4, 11, 2), "Added below");

    // Clearing repaints the box: an empty showing leaves it plain gray.
    ShowMessages(d, true);
    for (int y = 271; y <= 324; ++y)
        for (int x = 21; x <= 619; ++x) ASSERT_EQ(px(x, y), 8) << x << "," << y;
}

TEST_F(MessageBoxTest, ReadingTakesTheNextFiveItemsInOrder) {
    d.data = platform::DataBlocks();
    d.data.add("TestData", {"one", "two", "", "four", "five", "after"});
    d.host.RestoreData("TestData");
    ReadMessages(d, true);
    EXPECT_EQ(line(1, 3, 2), "one");
    EXPECT_EQ(line(2, 3, 2), "two");
    EXPECT_EQ(line(3, 3, 2), "   ");  // nothing drawn: the box's gray
    EXPECT_EQ(line(5, 4, 2), "five");
    EXPECT_EQ(d.host.ReadText(), "after");
}

TEST(MessageBoxMode8, DrawsNothingAtAll) {
    Machine m;
    Demo d(m);
    d.ScreenMode = 8;
    m.host.SetScreenMode(8);
    d.MessageLines[1] = "Not shown";
    const uint64_t accesses = m.adapter.counters().accesses();
    ShowMessages(d, true);
    EXPECT_EQ(m.adapter.counters().accesses(), accesses);
}

}  // namespace
}  // namespace dorven::demo::testing
