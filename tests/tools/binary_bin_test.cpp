// Reads the BINARY.BIN of this build region by region and checks each
// region against its format and the rules of its place.
#include <gtest/gtest.h>

#include <set>

#include "tools/demo_font.hpp"
#include "tools/file_bytes.hpp"
#include "tools/line_image.hpp"
#include "tools/memory_image.hpp"
#include "tools/stroke_font.hpp"

namespace dorven::tools::test {
namespace {

class BinaryBin : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        data_ = new std::vector<uint8_t>(
            ReadMemoryImage(ReadFileBytes(std::string(DORVEN_BUILD_DIR) + "/BINARY.BIN")).data);
    }
    static void TearDownTestSuite() {
        delete data_;
        data_ = nullptr;
    }
    static std::vector<uint8_t> bytes(size_t from, size_t to) {
        return std::vector<uint8_t>(data_->begin() + long(from), data_->begin() + long(std::min(to, data_->size())));
    }
    static std::vector<uint8_t>* data_;
};
std::vector<uint8_t>* BinaryBin::data_ = nullptr;

TEST_F(BinaryBin, FitsTheDataBufferAndReachesTheEndOfTheDemoFont) {
    EXPECT_GE(data_->size(), 21384u);
    EXPECT_LE(data_->size(), kDataBufferBytes);
}

TEST_F(BinaryBin, TestImageIsATwoPlanePictureForTheDemoPanel) {
    DecodedLineImage image = DecodeLineImage(bytes(0, 8000));  // runs cover every row, or it throws
    EXPECT_LE(image.bytes, 8000u);
    // Drawn at (8, 101) inside the panel (1, 100)-(638, 332).
    EXPECT_LE(8 + image.picture.width - 1, 637);
    EXPECT_LE(101 + image.picture.height - 1, 331);
    // It must cover the captured and scanned rectangles (96..320 x 110..250).
    EXPECT_GE(2 + image.picture.width - 1, 320);
    EXPECT_GE(101 + image.picture.height - 1, 250);
    EXPECT_FALSE(image.header.transparent);
    std::set<int> colours;
    for (uint8_t c : image.picture.pixels) colours.insert(c);
    EXPECT_EQ(colours, (std::set<int>{0, 1, 2, 3}));
    // Rich in shapes where the demos capture: many runs per row there.
    size_t changes = 0;
    for (int y = 110 - 101; y <= 250 - 101; ++y)
        for (int x = 100 - 8 + 1; x <= 320 - 8; ++x) changes += image.picture.at(x, y) != image.picture.at(x - 1, y);
    EXPECT_GT(changes, 141u * 10u);
    // The line image demo scans (96, 110)-(320, 250) of it, drawn at (8, 101), into the buffer
    // from byte 8000; the scan has to end inside the buffer.
    Picture scanned(225, 141);
    for (int y = 0; y < 141; ++y)
        for (int x = 0; x < 225; ++x) scanned.pixels[size_t(y) * 225 + x] = image.picture.at(96 - 8 + x, 110 - 101 + y);
    EXPECT_LE(EncodeLineImage(scanned, 96, 110).size(), kDataBufferBytes - 8000);
}

TEST_F(BinaryBin, LogoFillsTheTitleField) {
    DecodedLineImage image = DecodeLineImage(bytes(8000, 14000));
    EXPECT_LE(image.bytes, 6000u);
    EXPECT_EQ(image.picture.width, 439);
    EXPECT_EQ(image.picture.height, 141);
    EXPECT_FALSE(image.header.transparent);
    // Its field is the title screen's colour 7, so the corners are 7.
    EXPECT_EQ(image.picture.at(0, 0), 7);
    EXPECT_EQ(image.picture.at(438, 140), 7);
}

TEST_F(BinaryBin, StrokeFontRecordsLieInTheirElementsAroundTheFigure) {
    DecodedStrokeFont font = DecodeStrokeFont(bytes(14000, 17800));  // offsets inside, records complete
    for (const StrokeRecordPlace& r : font.records) {
        int first = 7000 + r.first, last = 7000 + r.first + r.words - 1;
        EXPECT_GE(first, 7256);
        EXPECT_LE(last, 8899);
        EXPECT_TRUE(last < 7937 || first > 7958) << "record at elements " << first << ".." << last;
    }
    // Codes 33..126 each have a character of their own.
    std::set<int> glyphs;
    for (int c = 33; c <= 126; ++c) glyphs.insert(font.font.glyphOf[size_t(c)]);
    EXPECT_EQ(glyphs.size(), 94u);
    // Letters stand on their origin, within the 9 x 14 cell.
    for (int c = 33; c <= 126; ++c)
        for (const Stroke& s : font.font.glyphs[size_t(font.font.glyphOf[size_t(c)])].strokes)
            for (const StrokePoint& p : s) {
                EXPECT_GE(p.x, 0) << "code " << c;
                EXPECT_LE(p.x, 8) << "code " << c;
                EXPECT_GE(p.y, -3) << "code " << c;
                EXPECT_LE(p.y, 11) << "code " << c;
            }
}

TEST_F(BinaryBin, FigureIsTenMovesOfOneClosedShape) {
    std::vector<uint8_t> figure = bytes(15874, 15918);
    DecodedStrokeFont font = DecodeStrokeFont(bytes(14000, 17800), figure);
    ASSERT_EQ(font.font.figure.size(), 11u);
    EXPECT_EQ(font.font.figure.front(), font.font.figure.back());
    // The start point is turned unlike the moves; on the x axis it turns right.
    EXPECT_EQ(font.font.figure.front().y, 0);
}

TEST_F(BinaryBin, DemoFontFillsItsPlace) {
    std::vector<uint8_t> font = bytes(17800, 21384);
    ASSERT_EQ(font.size(), kDemoFontBytes);
    // Every printable code has pixels, the screen's samples, symbols and alphabets among them.
    std::vector<int> drawn;
    for (int c = 33; c <= 255; ++c) drawn.push_back(c);
    for (int c : drawn) {
        int on = 0;
        for (int r = 0; r < 14; ++r) on |= font[size_t(c) * 14 + size_t(r)];
        EXPECT_NE(on, 0) << "code " << c << " is blank";
    }
}

}  // namespace
}  // namespace dorven::tools::test
