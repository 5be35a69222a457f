// BDF fonts of one cell: glyphs placed in the cell by their boxes, the
// header and glyph lines kept, proportional fonts refused with the reason.
#include <gtest/gtest.h>

#include "fonts/font_files.hpp"
#include "tests/fonts/font_fixtures.hpp"

namespace dorven::fonts {
namespace {

using testing::Text;

// A 6 x 8 cell with its baseline two lines up: "A" fills the cell, the dot
// is a 2 x 2 box one pixel in from the left, on the baseline.
const std::string kHeader =
    "STARTFONT 2.1\n"
    "COMMENT a small font\n"
    "FONT -Test-Small-Medium-R-Normal--8-80-75-75-C-60-ISO10646-1\n"
    "SIZE 8 75 75\n"
    "FONTBOUNDINGBOX 6 8 0 -2\n"
    "STARTPROPERTIES 2\n"
    "CHARSET_REGISTRY \"ISO10646\"\n"
    "CHARSET_ENCODING \"1\"\n"
    "ENDPROPERTIES\n";

std::string Glyph(const std::string& name, int encoding, int dwidth, const std::string& bbx, const std::string& rows) {
    return "STARTCHAR " + name + "\nENCODING " + std::to_string(encoding) + "\nSWIDTH 750 0\nDWIDTH " +
           std::to_string(dwidth) + " 0\nBBX " + bbx + "\nBITMAP\n" + rows + "ENDCHAR\n";
}

std::string SmallFont(int dotAdvance = 6) {
    return kHeader + "CHARS 2\n" + Glyph("A", 65, 6, "6 8 0 -2", "30\n48\n84\nFC\n84\n84\n00\n00\n") +
           Glyph("period", 46, dotAdvance, "2 2 1 0", "c0\nc0\n") + "ENDFONT\n";
}

TEST(Bdf, GlyphsArePlacedInTheCellAndNamedByTheirEncoding) {
    Font f;
    std::string error;
    ASSERT_TRUE(ReadBdf(Text(SmallFont()), f, error)) << error;
    EXPECT_EQ(f.origin, FontFormat::Bdf);
    EXPECT_EQ(f.width, 6);
    EXPECT_EQ(f.height, 8);
    ASSERT_EQ(f.glyphCount(), 2u);
    EXPECT_EQ(f.glyph(0)[0], 0x30);
    // The dot: rows 4 and 5 from the top (the baseline is row 6), columns 1-2.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(f.pixel(1, x, y), (y == 4 || y == 5) && (x == 1 || x == 2)) << x << "," << y;
    EXPECT_TRUE(f.hasUnicodeTable);
    EXPECT_EQ(f.find('A'), 0);
    EXPECT_EQ(f.find('.'), 1);
    EXPECT_EQ(f.bdf.glyphNames, (std::vector<std::string>{"A", "period"}));
}

TEST(Bdf, AnUnchangedFontIsWrittenBackAsItWasAndAnEditedGlyphInItsBox) {
    Font f;
    std::string error;
    ASSERT_TRUE(ReadBdf(Text(SmallFont()), f, error)) << error;
    std::vector<uint8_t> out;
    ASSERT_TRUE(EncodeFont(f, FontFormat::Bdf, out, error)) << error;
    EXPECT_EQ(std::string(out.begin(), out.end()), SmallFont());
    // One more pixel on the dot: its lines stay, its box grows to the ink;
    // the glyph that fills the cell is as it was.
    f.setPixel(1, 3, 5, true);
    ASSERT_TRUE(EncodeFont(f, FontFormat::Bdf, out, error)) << error;
    const std::string expected = kHeader + "CHARS 2\n" +
                                 Glyph("A", 65, 6, "6 8 0 -2", "30\n48\n84\nFC\n84\n84\n00\n00\n") +
                                 Glyph("period", 46, 6, "3 2 1 0", "C0\nE0\n") + "ENDFONT\n";
    EXPECT_EQ(std::string(out.begin(), out.end()), expected);
    Font again;
    ASSERT_TRUE(ReadBdf(out, again, error)) << error;
    EXPECT_EQ(again.bits, f.bits);
    std::vector<uint8_t> twice;
    ASSERT_TRUE(EncodeFont(again, FontFormat::Bdf, twice, error)) << error;
    EXPECT_EQ(twice, out) << "a file this writer made comes back byte for byte";
}

TEST(Bdf, GlyphsThatReachPastTheirAdvanceKeepItAndTheirBoxes) {
    // Every glyph advances 5 in a cell 6 wide: the cell is the font's box.
    std::string text = SmallFont(5);
    text.replace(text.find("DWIDTH 6"), 8, "DWIDTH 5");
    Font f;
    std::string error;
    ASSERT_TRUE(ReadBdf(Text(text), f, error)) << error;
    EXPECT_EQ(f.width, 6);
    EXPECT_EQ(f.bdf.advance, 5);
    f.setPixel(0, 5, 7, true);
    f.setGlyphCount(3);
    f.setPixel(2, 0, 0, true);
    std::vector<uint8_t> out;
    ASSERT_TRUE(EncodeFont(f, FontFormat::Bdf, out, error)) << error;
    const std::string written(out.begin(), out.end());
    EXPECT_NE(written.find("STARTCHAR A\nENCODING 65\nSWIDTH 750 0\nDWIDTH 5 0\nBBX 6 8 0 -2\n"), std::string::npos)
        << written;
    // A new glyph: the next code, the font's advance, an ink box as the
    // file has some, SWIDTH from the file's size and resolution.
    EXPECT_NE(written.find("ENCODING 66\nSWIDTH 600 0\nDWIDTH 5 0\nBBX 1 1 0 5\n"), std::string::npos) << written;
    Font back;
    ASSERT_TRUE(ReadBdf(out, back, error)) << error;
    EXPECT_EQ(back.bits, f.bits);
}

TEST(Bdf, AFontWithoutUnicodeRegistryKeepsItsCodesAndHasNoTable) {
    std::string text = SmallFont();
    text.replace(text.find("ISO10646\""), 9, "FontSpecific\"");
    Font f;
    std::string error;
    ASSERT_TRUE(ReadBdf(Text(text), f, error)) << error;
    EXPECT_FALSE(f.hasUnicodeTable);
    std::vector<uint8_t> out;
    ASSERT_TRUE(EncodeFont(f, FontFormat::Bdf, out, error)) << error;
    EXPECT_NE(std::string(out.begin(), out.end()).find("STARTCHAR A\nENCODING 65\n"), std::string::npos);
}

TEST(Bdf, ProportionalAndDamagedFontsAreRefusedWithTheReason) {
    std::string outside = SmallFont();
    outside.replace(outside.find("BBX 2 2 1 0"), 11, "BBX 2 2 5 0");
    std::string shortRow = SmallFont();
    shortRow.replace(shortRow.find("c0\nc0\n"), 6, "c\nc0\n");
    std::string badHex = SmallFont();
    badHex.replace(badHex.find("c0\nc0\n"), 6, "zz\nc0\n");
    std::string wide = SmallFont();
    wide.replace(wide.find("FONTBOUNDINGBOX 6 8"), 19, "FONTBOUNDINGBOX 40 8");
    std::string manyChars = SmallFont();
    manyChars.replace(manyChars.find("CHARS 2"), 7, "CHARS 99999999");
    std::string noBox = SmallFont();
    noBox.erase(noBox.find("FONTBOUNDINGBOX"), 25);
    // A glyph whose name would set the terminal's title and clear it.
    const std::string forging = kHeader + "CHARS 2\n" +
                                Glyph("A", 65, 6, "6 8 0 -2", "30\n48\n84\nFC\n84\n84\n00\n00\n") +
                                Glyph("\x1b]0;PWNED\a\x1b[2J", 46, 3, "2 2 1 0", "c0\nc0\n") + "ENDFONT\n";
    const std::pair<std::string, const char*> cases[] = {
        {SmallFont(3), "a proportional font: glyph \"period\" advances 3 pixels, glyph \"A\" 6"},
        {forging, "glyph \"\\e]0;PWNED\\x07\\e[2J\" advances 3 pixels"},
        {outside, "glyph \"period\" lies outside the font's bounding box"},
        {shortRow, "glyph \"period\": a bitmap row of 1 hexadecimal bytes expected"},
        {badHex, "a bitmap row"},
        {wide, "glyphs of 40 x 8 pixels"},
        {manyChars, "more than 65536 glyphs"},
        {noBox, "no FONTBOUNDINGBOX"},
        {SmallFont().substr(0, 200), "the file ends"},
        {kHeader + "CHARS 0\nENDFONT\n", "a font without glyphs"},
        {"STARTFONT 2.1\n", "the file ends before CHARS"},
    };
    for (const auto& [text, says] : cases) {
        Font f;
        std::string error;
        EXPECT_FALSE(ReadBdf(Text(text), f, error)) << says;
        EXPECT_NE(error.find(says), std::string::npos) << says << ": " << error;
        EXPECT_EQ(error.rfind("line ", 0), 0u) << "the line is named: " << error;
        EXPECT_EQ(error.find_first_of("\x1b\a"), std::string::npos) << "no control character: " << error;
    }
}

TEST(Bdf, APsfFontCarriesItsTableAndHeaderThroughBdf) {
    Font f = MakeBlankFont(8, 16, 256, FontFormat::Psf1);
    f.psf.version = 1;
    f.psf.psf1Mode = 0x06;
    f.psf.trailing = {1, 2, 3};
    f.hasUnicodeTable = true;
    f.unicode[1].values = {0x263A, 0x1F600};
    f.unicode[2].sequences = {{'a', 0x301}, {}};
    f.setPixel(1, 3, 4, true);
    std::vector<uint8_t> bdf, psf, original;
    std::string error;
    ASSERT_TRUE(EncodeFont(f, FontFormat::Psf2, original, error)) << error;
    ASSERT_TRUE(EncodeFont(f, FontFormat::Bdf, bdf, error)) << error;
    Font back;
    ASSERT_TRUE(ReadBdf(bdf, back, error)) << error;
    EXPECT_EQ(back.unicode, f.unicode);
    EXPECT_EQ(back.psf, f.psf);
    EXPECT_EQ(back.bits, f.bits);
    EXPECT_EQ(FormatForName("font.psf", back), FontFormat::Psf1);
    ASSERT_TRUE(EncodeFont(back, FontFormat::Psf2, psf, error)) << error;
    EXPECT_EQ(psf, original);
}

}  // namespace
}  // namespace dorven::fonts
