// Fonts kept whole: each glyph by its code in the font's charset, a BDF
// file unchanged written back byte for byte and an edited glyph in the
// file's own convention, saves that can be read again, Unicode tables of
// bounded size, raw fonts that say what they were taken to be, and the
// console's warnings for PSF saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "fonts/charset.hpp"
#include "fonts/font_files.hpp"
#include "tests/fonts/font_fixtures.hpp"

namespace dorven::fonts {
namespace {

using testing::Text;

std::string Glyph(const std::string& name, int encoding, int swidth, const std::string& bbx, const std::string& rows) {
    return "STARTCHAR " + name + "\nENCODING " + std::to_string(encoding) + "\nSWIDTH " + std::to_string(swidth) +
           " 0\nDWIDTH 4 0\nBBX " + bbx + "\nBITMAP\n" + rows + "ENDCHAR\n";
}

// A 4 x 4 Cyrillic font at 72 dpi with gaps in its codes and a glyph of no
// code; glyphs in their ink boxes as FontForge writes them, with comments
// and blank lines between them and a line after ENDFONT.
const std::string kHeader =
    "STARTFONT 2.1\n"
    "FONT -Test-Gaps-Medium-R-Normal--4-40-72-72-C-40-ISO8859-5\n"
    "SIZE 4 72 72\n"
    "FONTBOUNDINGBOX 4 4 0 -1\n"
    "STARTPROPERTIES 4\n"
    "POINT_SIZE 40\n"
    "RESOLUTION_X 72\n"
    "CHARSET_REGISTRY \"ISO8859\"\n"
    "CHARSET_ENCODING \"5\"\n"
    "ENDPROPERTIES\n";
const std::string kGlyphs[] = {
    Glyph("space", 32, 1000, "1 1 0 -1", "00\n"),
    Glyph("A", 65, 1000, "3 3 0 0", "40\nA0\nE0\n"),
    Glyph("afii10017", 0xB0, 990, "4 4 0 -1", "60\n90\nF0\n90\n"),  // U+0410
    Glyph("logo", -1, 1000, "2 2 1 0", "C0\n40\n"),
};
std::string GapsFont() {
    return kHeader + "CHARS 4\n" + kGlyphs[0] + "COMMENT the letters\n" + kGlyphs[1] + "\n" + kGlyphs[2] + "\n\n" +
           kGlyphs[3] + "ENDFONT\nwritten by hand\n";
}

std::string Save(const Font& f) {
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_TRUE(EncodeFont(f, FontFormat::Bdf, out, error)) << error;
    return {out.begin(), out.end()};
}

// PSF has positions, not codes: saved as PSF, an 8-bit X font puts each
// glyph at its code, as the console takes an 8-bit font (blanks in the
// gaps, glyphs of no code after the 256), with a Unicode table from the
// codes, so every glyph still shows its character.
TEST(WholeFonts, ASavedPsfShowsEachGlyphAsTheCharsetDid) {
    Font f;
    std::string error;
    ASSERT_TRUE(ReadBdf(Text(GapsFont()), f, error)) << error;
    std::vector<uint8_t> psf;
    ASSERT_TRUE(EncodeFont(f, FontFormat::Psf2, psf, error)) << error;
    Font back;
    ASSERT_TRUE(DecodeFont(psf, back, error)) << error;
    ASSERT_TRUE(back.hasUnicodeTable);
    ASSERT_EQ(back.glyphCount(), 257u);
    EXPECT_EQ(back.find(U'A'), 65);
    EXPECT_EQ(back.find(U'\u0410'), 0xB0);          // ISO 8859-5's B0h
    EXPECT_EQ(back.find(char32_t(0xB0)), -1);       // not the degree sign of its code's value
    EXPECT_TRUE(back.unicode[256].values.empty());  // the glyph of no code: after the 256, no character
    for (const auto& [from, to] : {std::pair<size_t, size_t>{1, 65}, {2, 0xB0}, {3, 256}})
        EXPECT_TRUE(std::equal(f.glyph(from).begin(), f.glyph(from).end(), back.glyph(to).begin())) << from;
    const auto gap = back.glyph(66);  // no glyph of that code: blank
    EXPECT_TRUE(std::all_of(gap.begin(), gap.end(), [](uint8_t b) { return b == 0; }));
}

TEST(WholeFonts, GlyphsAreFoundByTheirCodeInTheFontsCharset) {
    Font f;
    std::string error;
    ASSERT_TRUE(ReadBdf(Text(GapsFont()), f, error)) << error;
    EXPECT_EQ(f.codes, (std::vector<int32_t>{32, 65, 0xB0, -1}));
    EXPECT_EQ(f.charset, (Charset{CharsetKind::Iso8859, 5}));
    EXPECT_FALSE(f.hasUnicodeTable);
    EXPECT_EQ(GlyphForCharacter(f, U'\u0410'), 2);
    EXPECT_EQ(GlyphForCharacter(f, 'A'), 1);
    EXPECT_EQ(GlyphForCharacter(f, ' '), 0);
    EXPECT_EQ(GlyphForCharacter(f, 'B'), -1);
    EXPECT_EQ(GlyphForCharacter(f, char32_t(0xB0)), -1) << "the byte is not the character";
    EXPECT_TRUE(f.unencoded(3));
    EXPECT_FALSE(f.unencoded(2));
    // An edit of the unencoded glyph keeps it unencoded.
    f.setPixel(3, 0, 0, true);
    EXPECT_NE(Save(f).find("STARTCHAR logo\nENCODING -1\n"), std::string::npos);
}

TEST(WholeFonts, CharsetsMapTheirCodesToUnicode) {
    const struct {
        const char* registry;
        const char* encoding;
        int32_t code;
        char32_t unicode;
    } cases[] = {
        {"ISO8859", "1", 0xE9, U'\u00E9'},    {"ISO8859", "5", 0xB0, U'\u0410'}, {"iso8859", "15", 0xA4, U'\u20AC'},
        {"ISO8859", "7", 0xC1, U'\u0391'},    {"KOI8", "R", 0xC1, U'\u0430'},    {"IBM", "CP437", 0xB0, U'\u2591'},
        {"ISO10646", "1", 0x263A, U'\u263A'}, {"ISO8859", "1", 0x41, U'A'},
    };
    for (const auto& c : cases) {
        const Charset cs = CharsetOfXlfd(c.registry, c.encoding);
        EXPECT_NE(cs.kind, CharsetKind::ByCode) << c.registry << "-" << c.encoding;
        EXPECT_EQ(UnicodeOfCode(cs, c.code), c.unicode) << c.registry << "-" << c.encoding;
        EXPECT_EQ(CodeOfUnicode(cs, c.unicode), c.code) << c.registry << "-" << c.encoding;
    }
    const Charset other = CharsetOfXlfd("FontSpecific", "0");
    EXPECT_EQ(other.kind, CharsetKind::ByCode);
    EXPECT_EQ(UnicodeOfCode(other, 65), 0u);
    EXPECT_EQ(CodeOfUnicode(other, 65), 65);
    EXPECT_EQ(CharsetOfXlfd("ISO8859", "12").kind, CharsetKind::ByCode) << "there is no part 12";
    // A PSF font without a table: the position is the code.
    Font psf = MakeBlankFont(8, 8, 256);
    EXPECT_EQ(GlyphForCharacter(psf, 'A'), 65);
    EXPECT_EQ(GlyphForCharacter(psf, U'\u0410'), -1);
}

TEST(WholeFonts, AnUnchangedBdfFileIsWrittenBackByteForByte) {
    const std::string texts[] = {
        GapsFont(),
        // Lines ended by CR LF, and no end of line after ENDFONT.
        kHeader + "CHARS 1\r\n" + kGlyphs[1] + "ENDFONT",
    };
    for (const std::string& text : texts) {
        Font f;
        std::string error;
        ASSERT_TRUE(ReadBdf(Text(text), f, error)) << error;
        EXPECT_EQ(Save(f), text);
    }
}

TEST(WholeFonts, AnEditedGlyphKeepsItsCodeNameAndWidthsAndNothingElseChanges) {
    Font f;
    std::string error;
    ASSERT_TRUE(ReadBdf(Text(GapsFont()), f, error)) << error;
    // The A in its ink box loses its bottom row: the box shrinks with it.
    for (int x = 0; x < 3; ++x) f.setPixel(1, x, 2, false);
    // The cyrillic A fills the cell: it stays so, its foot cut off.
    f.setPixel(2, 3, 3, false);
    const std::string a = Glyph("A", 65, 1000, "3 2 0 1", "40\nA0\n");
    const std::string cyrillicA = Glyph("afii10017", 0xB0, 990, "4 4 0 -1", "60\n90\nF0\n80\n");
    EXPECT_EQ(Save(f), kHeader + "CHARS 4\n" + kGlyphs[0] + "COMMENT the letters\n" + a + "\n" + cyrillicA + "\n\n" +
                           kGlyphs[3] + "ENDFONT\nwritten by hand\n");
    // A new glyph: the next code, the file's 72 dpi in its SWIDTH, an ink box.
    f.setGlyphCount(5);
    f.setPixel(4, 1, 1, true);
    const std::string text = Save(f);
    EXPECT_NE(text.find("CHARS 5\n"), std::string::npos);
    EXPECT_NE(text.find("STARTCHAR glyph4\nENCODING 177\nSWIDTH 1000 0\nDWIDTH 4 0\nBBX 1 1 1 1\nBITMAP\n80\n"),
              std::string::npos)
        << text;
    Font back;
    ASSERT_TRUE(ReadBdf(Text(text), back, error)) << error;
    EXPECT_EQ(back.bits, f.bits);
    EXPECT_EQ(back.codes, f.codes);
}

class BigFonts : public testing::ScratchFolder {};

TEST_F(BigFonts, WhatIsSavedCanBeOpenedAgain) {
    // The largest font there may be: as BDF it is over 16 MiB.
    Font f = MakeBlankFont(16, 32, kMaxGlyphs);
    f.hasUnicodeTable = true;
    for (size_t g = 0; g < kMaxGlyphs; ++g) f.unicode[g].values = {char32_t(g), char32_t(0x10000 + g)};
    for (size_t g = 0; g < kMaxGlyphs; g += 97) f.setPixel(g, int(g % 16), int(g % 32), true);
    std::string error;
    const std::string path = (dir_ / "big.bdf").string();
    ASSERT_TRUE(SaveFont(path, f, error)) << error;
    EXPECT_GT(read(path).size(), size_t(16) << 20);
    Font back;
    ASSERT_TRUE(LoadFont(path, back, error)) << error;
    EXPECT_EQ(back.bits, f.bits);
    // A file over the cap is not written at all.
    f.bdf.lines = {"STARTFONT 2.1", "COMMENT " + std::string(kMaxFontFileBytes, 'x'), "FONTBOUNDINGBOX 16 32 0 -8"};
    const std::string over = (dir_ / "over.bdf").string();
    EXPECT_FALSE(SaveFont(over, f, error));
    EXPECT_NE(error.find("more than a font file may have"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(over));
}

TEST_F(BigFonts, HostileUnicodeTablesAreRefusedWithTheReason) {
    // One glyph and sixteen million empty sequences: 16 KB compressed.
    std::vector<uint8_t> psf2 = testing::Psf2Bytes(8, 8, 1, 1);
    psf2.insert(psf2.end(), size_t(16) << 20, 0xFE);
    psf2.push_back(0xFF);
    std::vector<uint8_t> psf1 = {0x36, 0x04, 0x02, 1};
    psf1.resize(4 + 256, 0);
    for (int g = 0; g < 256; ++g) {  // 300 empty sequences a glyph
        for (int i = 0; i < 300; ++i) psf1.insert(psf1.end(), {0xFE, 0xFF});
        psf1.insert(psf1.end(), {0xFF, 0xFF});
    }
    std::vector<uint8_t> longSequence = testing::Psf2Bytes(8, 8, 1, 1);
    longSequence.push_back(0xFE);
    longSequence.insert(longSequence.end(), 100000, 'a');
    longSequence.push_back(0xFF);
    std::string bdf =
        "STARTFONT 2.1\nFONTBOUNDINGBOX 8 8 0 0\nSTARTPROPERTIES 1\nDORVEN_UNICODE_TABLE 1\nENDPROPERTIES\nCHARS 1\n"
        "STARTCHAR a\nCOMMENT unicode";
    for (int i = 0; i < 2000000; ++i) bdf += " {}";
    bdf += "\nBITMAP\n00\n00\n00\n00\n00\n00\n00\n00\nENDCHAR\nENDFONT\n";
    const std::pair<std::vector<uint8_t>, const char*> cases[] = {
        {Compress(psf2), "more than 1024 Unicode sequences"},
        {Compress(psf1), "more than 65536 sequences"},
        {longSequence, "a Unicode sequence of more than 64 values"},
        {Compress(Text(bdf)), "beyond the bounds of a Unicode table"},
    };
    for (const auto& [bytes, says] : cases) {
        Font f;
        std::string error;
        EXPECT_FALSE(DecodeFont(bytes, f, error)) << says;
        EXPECT_NE(error.find(says), std::string::npos) << says << ": " << error;
    }
}

TEST(WholeFonts, RawFontsSayTheHeightTakenFromTheirSize) {
    for (const int height : {8, 14, 16, 10}) {
        Font f;
        std::string error;
        ASSERT_TRUE(DecodeFont(std::vector<uint8_t>(256 * size_t(height), 0x18), f, error)) << error;
        EXPECT_EQ(f.height, height);
        EXPECT_EQ(f.note, "raw font: 256 glyphs of 8 x " + std::to_string(height) + " assumed from its size");
    }
    Font psf;
    std::string error;
    ASSERT_TRUE(DecodeFont(testing::Psf2Bytes(8, 8, 4, 0), psf, error));
    EXPECT_EQ(psf.note, "") << "a PSF font says its own size";
}

TEST(WholeFonts, TheConsoleCheckWarnsOfWhatTheConsoleMakesOfAFont) {
    Font plain = MakeBlankFont(8, 16, 256);
    Font inkySpace = plain;
    inkySpace.setPixel(32, 0, 0, true);
    const Font wide = MakeBlankFont(9, 16, 256);
    const Font many = MakeBlankFont(8, 16, 600);
    const struct {
        const Font* font;
        FontFormat asked, chosen;
        std::vector<std::string> says;
    } cases[] = {
        {&plain, FontFormat::Psf1, FontFormat::Psf1, {}},
        {&inkySpace, FontFormat::Psf2, FontFormat::Psf2, {"glyph 32 (the space) is not blank"}},
        {&wide, FontFormat::Psf1, FontFormat::Psf2, {"not 256 of 9: written as PSF version 2"}},
        {&many,
         FontFormat::Psf1,
         FontFormat::Psf2,
         {"not 600 of 8: written as PSF version 2", "600 glyphs; the console uses only the first 512"}},
    };
    for (const auto& c : cases) {
        FontFormat format = c.asked;
        const auto warnings = CheckConsoleFont(*c.font, format);
        EXPECT_EQ(format, c.chosen);
        ASSERT_EQ(warnings.size(), c.says.size());
        for (size_t i = 0; i < warnings.size(); ++i)
            EXPECT_NE(warnings[i].find(c.says[i]), std::string::npos) << warnings[i];
    }
}

}  // namespace
}  // namespace dorven::fonts
