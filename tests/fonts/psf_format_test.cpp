// PSF 1 and 2: what is kept from a file, what the writer owns, and the
// files it refuses.
#include <gtest/gtest.h>

#include "fonts/font_files.hpp"
#include "tests/fonts/font_fixtures.hpp"

namespace dorven::fonts {
namespace {

using testing::Psf2Bytes;

std::vector<uint8_t> Encoded(const Font& f, FontFormat format) {
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_TRUE(EncodeFont(f, format, out, error)) << error;
    return out;
}

// PSF1, 512 glyphs, a table with values, sequences (one empty) and an entry
// with nothing, then bytes after the table.
std::vector<uint8_t> Psf1WithSequences() {
    std::vector<uint8_t> b = {0x36, 0x04, 0x07, 3};
    for (int g = 0; g < 512; ++g) b.insert(b.end(), 3, uint8_t(g));
    auto put = [&](uint16_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    };
    for (int g = 0; g < 512; ++g) {
        if (g == 0) {
            put('A'), put(0x391), put(0xFFFE), put('A'), put(0x301), put(0xFFFE);  // then an empty sequence
        } else if (g == 1) {
            put(0xFFFE), put('e'), put(0x300);
        } else if (g != 2) {
            put(uint16_t(0x100 + g));
        }
        put(0xFFFF);
    }
    b.insert(b.end(), {'t', 'a', 'i', 'l'});
    return b;
}

TEST(Psf, Psf1TableWithSequencesIsKeptWhole) {
    const auto bytes = Psf1WithSequences();
    Font f;
    std::string error;
    ASSERT_TRUE(ReadPsf(bytes, f, error)) << error;
    EXPECT_EQ(f.origin, FontFormat::Psf1);
    EXPECT_EQ(f.glyphCount(), 512u);
    EXPECT_EQ(f.height, 3);
    ASSERT_TRUE(f.hasUnicodeTable);
    EXPECT_EQ(f.unicode[0].values, (std::vector<char32_t>{'A', 0x391}));
    EXPECT_EQ(f.unicode[0].sequences, (std::vector<std::vector<char32_t>>{{'A', 0x301}, {}}));
    EXPECT_TRUE(f.unicode[1].values.empty());
    EXPECT_EQ(f.unicode[1].sequences, (std::vector<std::vector<char32_t>>{{'e', 0x300}}));
    EXPECT_EQ(f.unicode[2], GlyphUnicode{});
    EXPECT_EQ(f.find(0x391), 0);
    EXPECT_EQ(f.find(0x300), -1) << "a sequence's member is not the glyph's own value";
    EXPECT_EQ(f.psf.trailing, (std::vector<uint8_t>{'t', 'a', 'i', 'l'}));
    EXPECT_EQ(Encoded(f, FontFormat::Psf1), bytes);
}

TEST(Psf, Psf2KeepsVersionFlagsExtraHeaderAndTrailingBytes) {
    auto bytes = Psf2Bytes(12, 20, 300, 0x1 | 0x40, 40);
    bytes[4] = 7;  // version
    for (uint32_t g = 0; g < 300; ++g) {
        if (g == 5) bytes.insert(bytes.end(), {0xF0, 0x9F, 0x98, 0x80, 0xFE, 'a', 0xCC, 0x81});  // U+1F600, a+acute
        bytes.push_back(0xFF);
    }
    bytes.push_back(0x00);
    Font f;
    std::string error;
    ASSERT_TRUE(ReadPsf(bytes, f, error)) << error;
    EXPECT_EQ(f.width, 12);
    EXPECT_EQ(f.rowBytes(), 2);
    EXPECT_EQ(f.glyphCount(), 300u);
    EXPECT_EQ(f.psf.psf2Version, 7u);
    EXPECT_EQ(f.psf.psf2Flags, 0x41u);
    EXPECT_EQ(f.psf.psf2Extra.size(), 8u);
    EXPECT_EQ(f.unicode[5].values, std::vector<char32_t>{0x1F600});
    EXPECT_EQ(f.unicode[5].sequences, (std::vector<std::vector<char32_t>>{{'a', 0x301}}));
    EXPECT_EQ(f.psf.trailing, std::vector<uint8_t>{0});
    EXPECT_EQ(Encoded(f, FontFormat::Psf2), bytes);
}

TEST(Psf, WriterOwnsTheCountAndTableBits) {
    Font f;
    std::string error;
    ASSERT_TRUE(ReadPsf(Psf1WithSequences(), f, error)) << error;
    f.setGlyphCount(256);
    f.hasUnicodeTable = false;
    auto out = Encoded(f, FontFormat::Psf1);
    EXPECT_EQ(out[2], 0x00) << "256 glyphs and no table: mode 0";
    EXPECT_EQ(out.size(), 4 + 256 * 3 + 4u);

    Font plain = MakeBlankFont(16, 32, 3);
    plain.hasUnicodeTable = true;
    plain.unicode[1].values = {'x'};
    out = Encoded(plain, FontFormat::Psf2);
    EXPECT_EQ(out[12], 1) << "the table flag";
    EXPECT_EQ(out.size(), 32 + 3 * 64 + 4u);

    // Growing a PSF1 font past 512 glyphs saves it as PSF2 under a .psf name.
    f.setGlyphCount(600);
    EXPECT_EQ(FormatForName("x.psf.gz", f), FontFormat::Psf2);
    f.setGlyphCount(512);
    EXPECT_EQ(FormatForName("x.psf.gz", f), FontFormat::Psf1);
}

TEST(Psf, WhatAFormatCannotHoldIsRefusedWithTheReason) {
    struct Case {
        Font font;
        FontFormat format;
        const char* says;
    };
    Font bigValue = MakeBlankFont(8, 8, 256);
    bigValue.hasUnicodeTable = true;
    bigValue.unicode[3].sequences = {{'a', 0x1F600}};
    Font broken = MakeBlankFont(8, 8, 256);
    broken.unicode.pop_back();
    Font looksLikePsf = MakeBlankFont(8, 8, 256, FontFormat::Raw);
    looksLikePsf.bits[0] = 0x36, looksLikePsf.bits[1] = 0x04;
    Font surrogate = MakeBlankFont(8, 8, 256);
    surrogate.hasUnicodeTable = true;
    surrogate.unicode[7].values = {0xD800};
    const Case cases[] = {
        {looksLikePsf, FontFormat::Raw, "begin like a PSF, BDF, PCF or gzip file"},
        {surrogate, FontFormat::Psf2, "glyph 7 has a value UTF-8 cannot hold"},
        {MakeBlankFont(9, 8, 256), FontFormat::Psf1, "256 or 512 glyphs 8 pixels wide"},
        {MakeBlankFont(8, 8, 300), FontFormat::Psf1, "256 or 512 glyphs 8 pixels wide"},
        {bigValue, FontFormat::Psf1, "up to U+FFFD; glyph 3"},
        {MakeBlankFont(8, 8, 0), FontFormat::Psf2, "without glyphs"},
        {MakeBlankFont(17, 8, 1), FontFormat::Psf2, "17 x 8"},
        {MakeBlankFont(8, 8, 257), FontFormat::Raw, "a raw font has 256 glyphs"},
        {broken, FontFormat::Psf2, "one entry a glyph"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> out;
        std::string error;
        EXPECT_FALSE(EncodeFont(c.font, c.format, out, error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(Psf, DamagedAndHostileFilesAreRefusedWithTheReason) {
    auto withTable = Psf2Bytes(8, 8, 2, 1);
    withTable.insert(withTable.end(), {'a', 0xFF, 0xC0, 0x80, 0xFF});  // overlong NUL in glyph 1
    auto unended = Psf2Bytes(8, 8, 2, 1);
    unended.insert(unended.end(), {'a', 0xFF, 'b'});
    auto bigHeader = Psf2Bytes(8, 8, 1, 0);
    bigHeader[8] = 0xFF, bigHeader[9] = 0xFF;
    auto smallHeader = Psf2Bytes(8, 8, 1, 0);
    smallHeader[8] = 16;
    auto manyGlyphs = Psf2Bytes(8, 8, 1, 0);
    manyGlyphs[16] = 0xFF, manyGlyphs[17] = 0xFF, manyGlyphs[18] = 0xFF, manyGlyphs[19] = 0xFF;
    auto lying = Psf2Bytes(8, 8, 1, 0);
    lying[16] = 200;  // 200 glyphs claimed, one there
    auto charSize = Psf2Bytes(8, 8, 1, 0);
    charSize[20] = 9;
    std::vector<uint8_t> psf1Short = {0x36, 0x04, 0x00, 16, 1, 2, 3};
    std::vector<uint8_t> psf1Zero = {0x36, 0x04, 0x00, 0};
    const std::pair<std::vector<uint8_t>, const char*> cases[] = {
        {withTable, "bad UTF-8 in the Unicode table (glyph 1)"},
        {unended, "the file ends inside the Unicode table (glyph 1)"},
        {bigHeader, "beyond the end of the file"},
        {smallHeader, "is too small (a PSF2 header has 32 bytes)"},
        {manyGlyphs, "glyph count 4294967295 is not 1 to 65536"},
        {lying, "the file ends inside the glyphs"},
        {charSize, "9 bytes per glyph do not match"},
        {Psf2Bytes(64, 64, 1, 0), "glyphs of 64 x 64 pixels"},
        {Psf2Bytes(0, 8, 1, 0), "glyphs of 0 x 8 pixels"},
        {psf1Short, "the file ends inside the glyphs"},
        {psf1Zero, "glyphs of 8 x 0 pixels"},
        {{0x72, 0xB5, 0x4A, 0x86, 1}, "the file ends inside the PSF header"},
    };
    for (const auto& [bytes, says] : cases) {
        Font f = MakeBlankFont(4, 4, 1);
        std::string error;
        EXPECT_FALSE(ReadPsf(bytes, f, error)) << says;
        EXPECT_NE(error.find(says), std::string::npos) << error;
        EXPECT_EQ(f, MakeBlankFont(4, 4, 1)) << says << ": the font is left as it was";
    }
}

}  // namespace
}  // namespace dorven::fonts
