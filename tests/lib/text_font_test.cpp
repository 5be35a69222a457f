// DFONT and DSIZEDTEXT: which ROM font is current before, during and after.
#include <gtest/gtest.h>

#include <string>

#include "tests/lib/text_fixture.hpp"

namespace dorven::lib::testing {
namespace {

// Checks font selection by reading the INT 43h vector, the height word at 40:85h and the pixels
// drawn. Each test starts on a screen of colour 6, which no drawing call here uses, so a drawn
// cell stands out from untouched screen. User fonts lie in segment 2000h, so a return to a ROM
// font shows in the vector's segment. A selected font stays current for the next call, so the
// order of DFONT, installUserFont and DSIZEDTEXT decides what each check expects.
constexpr int kScreen = 6;

struct RomFontPlace {
    int height;
    uint16_t offset;
};
constexpr RomFontPlace kRomFonts[] = {{8, Bios::kFont8Offset}, {14, Bios::kFont14Offset}, {16, Bios::kFont16Offset}};

class FontTest : public TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        fillScreen(kScreen);
    }

    // A height outside kRomFonts gets no offset check, only the height and segment checks, so pass
    // 8, 14 or 16.
    void expectRomFont(int height) {
        EXPECT_EQ(fontHeight(), height);
        EXPECT_EQ(fontSegment(), Bios::kRomSegment);
        for (const auto& f : kRomFonts) {
            if (f.height == height) {
                EXPECT_EQ(fontOffset(), f.offset);
            }
        }
    }

    // A user font unlike any ROM font: every row of every glyph is 0x81.
    void installUserFont(int height) {
        // Going through the BIOS sets vector and height together. The ASSERT below leaves only
        // this helper when it fails; the calling test runs on.
        installFontThroughBios(height, [](int, int) { return uint8_t(0x81); });
        ASSERT_EQ(fontSegment(), kFontSegment);
    }

    // Rows of glyph `code` as drawn at (x, y) in colour 15 on 0, until a row
    // of the screen's own colour.
    std::vector<uint8_t> drawnRows(int x, int y) const {
        std::vector<uint8_t> rows;
        // Only column x is tested for the end of the cell, so the text must be drawn with an
        // opaque background on a freshly filled screen. The limit of 40 stops the scan if no
        // screen colour follows.
        for (int j = 0; px(x, y + j) != kScreen && j < 40; ++j) {
            uint8_t b = 0;
            // The leftmost pixel ends up in bit 7, as in the font: pixels 15,0,0,0,0,0,0,15 give
            // 0x81.
            for (int i = 0; i < 8; ++i) b = uint8_t(b << 1 | (px(x + i, y + j) == 15));
            rows.push_back(b);
        }
        return rows;
    }

    static std::vector<uint8_t> romGlyph(int height, uint8_t code) {
        // Glyphs lie end to end, `height` bytes each: 'M' (77) at height 14 is bytes 1078 to 1091.
        const auto& g = platform::BuiltInRomFont(height).glyphs;
        return {g.begin() + code * height, g.begin() + (code + 1) * height};
    }
};

TEST_F(FontTest, DfontSelectsByTheLowByteOfTheHeight) {
    struct Case {
        int16_t height;
        int selected;
    };
    // 264 is 0x108, low byte 8; -240 is 0xFF10, low byte 16.
    const Case cases[] = {{8, 8}, {14, 14}, {16, 16}, {264, 8}, {0x10E, 14}, {-240, 16}};
    for (const Case& c : cases) {
        // Makes another font current first, so that height 14, for instance, has to replace 8
        // instead of finding itself already selected.
        DFONT(m, c.height == 8 ? 16 : 8);
        DFONT(m, c.height);
        SCOPED_TRACE(c.height);
        expectRomFont(c.selected);
    }
}

TEST_F(FontTest, DfontWithAnUnknownHeightChangesNothing) {
    installUserFont(14);
    // -1 has the low byte 0xFF. The user font is installed only once, so a change made by one
    // height would also fail the checks of the later ones.
    for (int16_t h : {int16_t(12), int16_t(0), int16_t(-1), int16_t(9)}) {
        m.adapter.resetCounters();
        DFONT(m, h);
        EXPECT_EQ(fontSegment(), kFontSegment);
        EXPECT_EQ(fontOffset(), kFontOffset);
        EXPECT_EQ(fontHeight(), 14);
    }
}

TEST_F(FontTest, DfontLeavesTheGraphicsControllerAlone) {
    m.adapter.resetCounters();
    DFONT(m, 16);
    EXPECT_EQ(counters().registerWrites(), 0u);
    EXPECT_EQ(counters().accesses(), 0u);
}

TEST_F(FontTest, DsizedtextDrawsInTheAskedHeightThenRestoresTheOldOne) {
    for (int old : {8, 14, 16})
        for (int asked : {8, 14, 16}) {
            // Without a refill, an 8-row cell drawn after a 16-row one would leave old rows below
            // it, and drawnRows would return 16 rows.
            fillScreen(kScreen);
            DFONT(m, int16_t(old));
            DSIZEDTEXT(m, "M", 40, 40, 15, 0, int16_t(asked));
            SCOPED_TRACE(::testing::Message() << "old " << old << " asked " << asked);
            EXPECT_EQ(drawnRows(40, 40), romGlyph(asked, 'M'));
            expectRomFont(old);
            EXPECT_TRUE(m.adapter.atRest());
        }
}

TEST_F(FontTest, DsizedtextSelectsTheRomFontEvenWhenTheHeightIsAlreadyCurrent) {
    // Both BIOS calls happen: the user font of height 14 is not drawn, and
    // after the string the ROM font of its height takes its place.
    installUserFont(14);
    DSIZEDTEXT(m, "M", 40, 40, 15, 0, 14);
    EXPECT_EQ(drawnRows(40, 40), romGlyph(14, 'M'));
    expectRomFont(14);
}

TEST_F(FontTest, AUserFontComesBackAsTheRomFontOfItsHeight) {
    installUserFont(14);
    DSIZEDTEXT(m, "abc", 8, 8, 15, 0, 8);
    EXPECT_EQ(drawnRows(8, 8), romGlyph(8, 'a'));
    expectRomFont(14);
}

TEST_F(FontTest, AnOldHeightThatNamesNoRomFontKeepsTheAskedFont) {
    // Stepping back to height 10 matches no ROM font, so that selection does nothing and 16 stays
    // current.
    installUserFont(10);
    DSIZEDTEXT(m, "a", 8, 8, 15, 0, 16);
    expectRomFont(16);
}

TEST_F(FontTest, AnUnknownAskedHeightDrawsInTheCurrentFont) {
    installUserFont(14);
    DSIZEDTEXT(m, "a", 8, 8, 15, 0, 12);
    EXPECT_EQ(drawnRows(8, 8), std::vector<uint8_t>(14, 0x81));
    expectRomFont(14);  // step back to the old height still runs
}

TEST_F(FontTest, NothingDrawnStillSelectsBothFontsAndRestsTheRegisters) {
    struct Case {
        const char* text;
        int16_t x, y;
    };
    const Case cases[] = {{"", 8, 8}, {"abc", -1, 8}, {"abc", 8, -1}};
    for (const Case& c : cases) {
        // Needed in every pass, since the call below leaves the ROM font of height 14 behind.
        installUserFont(14);
        // Upsets the bit mask first, so atRest() can hold only if the call wrote the register
        // again.
        m.adapter.writeGraphics(8, 0x00);
        m.adapter.resetCounters();
        DSIZEDTEXT(m, c.text, c.x, c.y, 15, 0, 8);
        EXPECT_EQ(counters().writes, 0u);
        EXPECT_EQ(counters().registerWrites(), 7u);
        expectRomFont(14);
        EXPECT_TRUE(m.adapter.atRest());
    }
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(px(x, y), kScreen);
}

TEST_F(FontTest, DsizedtextWritesBackground16AsColourZero) {
    DFONT(m, 8);
    DSIZEDTEXT(m, "\x01", 16, 16, 14, 16, 16);
    const auto glyph = romGlyph(16, 1);
    // The screen is 6, so a background of 16 taken as transparent, as DCHAR takes it, would leave
    // 6 here instead of 0.
    for (int j = 0; j < 16; ++j)
        for (int i = 0; i < 8; ++i) ASSERT_EQ(px(16 + i, 16 + j), (glyph[size_t(j)] >> (7 - i)) & 1 ? 14 : 0);
}

TEST_F(FontTest, DsizedtextCostsWhatDprintCosts) {
    DFONT(m, 14);
    m.adapter.resetCounters();
    DSIZEDTEXT(m, "four", 3, 20, 1, 2, 14);
    // Must be a copy: counters() returns a reference, and the reset below would wipe the first
    // result.
    const BusCounters sized = counters();
    m.adapter.resetCounters();
    DPRINT(m, "four", 3, 20, 1, 2);
    EXPECT_EQ(sized.reads, counters().reads);
    EXPECT_EQ(sized.writes, counters().writes);
    EXPECT_EQ(sized.graphicsWrites, counters().graphicsWrites);
    // Four characters of 14 rows; x = 3 splits each row over two bytes, and each byte is read once
    // per colour: 224 reads.
    EXPECT_EQ(counters().reads, 4u * 14 * 4);
}

TEST_F(FontTest, TheFontServicesAreAskedForSixtyTextRows) {
    // BL = 0 with DL = 3Ch: the BIOS records 60 rows (the byte holds rows - 1).
    for (int16_t h : {int16_t(8), int16_t(14), int16_t(16)}) {
        // Zeroed before each call, so that 59 must come from that call and not from the one
        // before.
        m.memory.poke(Bios::kTextRowsByte, 0);
        DFONT(m, h);
        EXPECT_EQ(m.memory.peek(Bios::kTextRowsByte), 59) << h;
        m.memory.poke(Bios::kTextRowsByte, 0);
        DSIZEDTEXT(m, "", 0, 0, 1, 2, h);
        EXPECT_EQ(m.memory.peek(Bios::kTextRowsByte), 59) << h;
    }
}

}  // namespace
}  // namespace dorven::lib::testing
