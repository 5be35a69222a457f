#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <sys/stat.h>

#include <bit>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bios.hpp"

namespace dorven::platform {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> Glyph(const RomFont& f, int code) {
    return {f.glyphs.begin() + code * f.height, f.glyphs.begin() + (code + 1) * f.height};
}

bool Blank(const std::vector<uint8_t>& g) {
    for (uint8_t b : g)
        if (b) return false;
    return true;
}

int Runs(uint8_t row) {
    int runs = 0;
    for (int x = 0; x < 8; ++x)
        if ((row & (0x80 >> x)) && (x == 0 || !(row & (0x80 >> (x - 1))))) ++runs;
    return runs;
}

int Column(const std::vector<uint8_t>& g, int x) {
    int n = 0;
    for (uint8_t b : g) n += (b >> (7 - x)) & 1;
    return n;
}

class RomFontHeights : public ::testing::TestWithParam<int> {};

TEST_P(RomFontHeights, EveryCodeHasInkButTheBlankOnes) {
    const RomFont& f = BuiltInRomFont(GetParam());
    ASSERT_EQ(f.height, GetParam());
    ASSERT_EQ(f.glyphs.size(), 256u * f.height);
    for (int code = 0; code < 256; ++code) {
        const bool blankByRight = code == 0x00 || code == 0x20 || code == 0xFF;
        EXPECT_EQ(Blank(Glyph(f, code)), blankByRight) << "code " << std::hex << code;
    }
}

TEST_P(RomFontHeights, LetterAHasAPointBarAndTwoLegs) {
    const std::vector<uint8_t> a = Glyph(BuiltInRomFont(GetParam()), 'A');
    int top = -1, bottom = -1, widest = 0, widestRow = -1;
    for (int r = 0; r < int(a.size()); ++r) {
        if (!a[r]) continue;
        if (top < 0) top = r;
        bottom = r;
        if (std::popcount(a[r]) > widest) {
            widest = std::popcount(a[r]);
            widestRow = r;
        }
    }
    ASSERT_GE(top, 0);
    EXPECT_EQ(Runs(a[top]), 1) << "one point at the top";
    EXPECT_LE(std::popcount(a[top]), 3);
    EXPECT_GE(widest, 6) << "a cross bar";
    EXPECT_GT(widestRow, top + 1);
    EXPECT_LT(widestRow, bottom);
    EXPECT_EQ(Runs(a[bottom]), 2) << "two legs";
}

// 10h and 11h are the solid triangles, not the arrows of 1Ah and 1Bh that
// some fonts file under the triangles' names.
TEST_P(RomFontHeights, TrianglesPointRightAndLeft) {
    const RomFont& f = BuiltInRomFont(GetParam());
    const std::vector<uint8_t> right = Glyph(f, 0x10), left = Glyph(f, 0x11);
    EXPECT_GE(Column(right, 0), 5);
    EXPECT_LE(Column(right, 6), 1);
    EXPECT_GE(Column(left, 6), 5);
    EXPECT_LE(Column(left, 0), 1);
    EXPECT_NE(right, Glyph(f, 0x1A));
}

// Double-line box drawing (CDh ═, BAh ║) is double, not the single line some
// fonts stand in for it.
TEST_P(RomFontHeights, DoubleLinesAreDouble) {
    const RomFont& f = BuiltInRomFont(GetParam());
    const std::vector<uint8_t> horizontal = Glyph(f, 0xCD);
    int lines = 0;
    for (size_t r = 0; r < horizontal.size(); ++r)
        if (horizontal[r] == 0xFF && (r == 0 || horizontal[r - 1] != 0xFF)) ++lines;
    EXPECT_EQ(lines, 2);
    const std::vector<uint8_t> vertical = Glyph(f, 0xBA);
    for (uint8_t row : vertical) EXPECT_EQ(Runs(row), 2);
}

INSTANTIATE_TEST_SUITE_P(Heights, RomFontHeights, ::testing::Values(8, 14, 16));

TEST(RomFont, DrawnEightLineGlyphsArePresent) {
    const RomFont& f = BuiltInRomFont(8);
    const std::vector<uint8_t> peseta = {0xF0, 0xD8, 0xDA, 0xF7, 0xC2, 0xC2, 0xC1, 0x00};
    const std::vector<uint8_t> infinity = {0x00, 0x00, 0x6C, 0x92, 0x92, 0x6C, 0x00, 0x00};
    const std::vector<uint8_t> intersection = {0x38, 0x6C, 0xC6, 0xC6, 0xC6, 0xC6, 0x00, 0x00};
    const std::vector<uint8_t> identical = {0x00, 0xFE, 0x00, 0xFE, 0x00, 0xFE, 0x00, 0x00};
    EXPECT_EQ(Glyph(f, 0x9E), peseta);
    EXPECT_EQ(Glyph(f, 0xEC), infinity);
    EXPECT_EQ(Glyph(f, 0xEF), intersection);
    EXPECT_EQ(Glyph(f, 0xF0), identical);
    // Reversed not sign: the font's own not sign (AAh) mirrored in its seven columns.
    const std::vector<uint8_t> notSign = Glyph(f, 0xAA), reversed = Glyph(f, 0xA9);
    for (int r = 0; r < 8; ++r) {
        uint8_t mirrored = 0;
        for (int x = 0; x < 7; ++x)
            if (notSign[r] & (0x80 >> x)) mirrored |= uint8_t(0x80 >> (6 - x));
        EXPECT_EQ(reversed[r], mirrored) << "row " << r;
    }
}

TEST(RomFont, OtherHeightsHaveNoFont) {
    EXPECT_TRUE(BuiltInRomFont(12).glyphs.empty());
    EXPECT_EQ(BuiltInRomFont(0).height, 0);
}

// PSF fixtures written by the tests.
class PsfLoader : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("dorven-psf-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string write(const std::string& name, const std::vector<uint8_t>& bytes, bool gzip = false) {
        const std::string path = (dir_ / name).string();
        if (gzip) {
            gzFile f = gzopen(path.c_str(), "wb");
            gzwrite(f, bytes.data(), unsigned(bytes.size()));
            gzclose(f);
        } else {
            std::FILE* f = std::fopen(path.c_str(), "wb");
            if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        return path;
    }

    // PSF1, 256 glyphs of `height` rows, glyph g filled with byte g; with a
    // table filing glyph g under the characters of `names[g]`.
    static std::vector<uint8_t> psf1(int height, const std::vector<std::vector<uint16_t>>* names) {
        std::vector<uint8_t> b = {0x36, 0x04, uint8_t(names ? 0x02 : 0x00), uint8_t(height)};
        for (int g = 0; g < 256; ++g) b.insert(b.end(), size_t(height), uint8_t(g));
        if (names) {
            for (int g = 0; g < 256; ++g) {
                if (size_t(g) < names->size())
                    for (uint16_t c : (*names)[size_t(g)]) {
                        b.push_back(uint8_t(c));
                        b.push_back(uint8_t(c >> 8));
                    }
                b.push_back(0xFF);
                b.push_back(0xFF);
            }
        }
        return b;
    }

    static void le32(std::vector<uint8_t>& b, uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
    }

    static std::vector<uint8_t> psf2(uint32_t width, uint32_t height, uint32_t count, bool table) {
        std::vector<uint8_t> b = {0x72, 0xB5, 0x4A, 0x86};
        const uint32_t charSize = height * ((width + 7) / 8);
        le32(b, 0);
        le32(b, 32);
        le32(b, table ? 1 : 0);
        le32(b, count);
        le32(b, charSize);
        le32(b, height);
        le32(b, width);
        for (uint32_t g = 0; g < count; ++g) b.insert(b.end(), charSize, uint8_t(g));
        if (table) {
            for (uint32_t g = 0; g < count; ++g) {
                if (g == 1) {  // U+2261 in UTF-8, then a sequence to skip
                    b.insert(b.end(), {0xE2, 0x89, 0xA1, 0xFE, 'A', 0xCC, 0x81});
                } else if (g == 2) {
                    b.push_back('A');
                }
                b.push_back(0xFF);
            }
        }
        return b;
    }

    fs::path dir_;
};

TEST_F(PsfLoader, Psf2WithoutTableIsTakenInCodeOrder) {
    const std::string path = write("plain.psf", psf2(8, 14, 256, false));
    RomFont f;
    std::string error;
    ASSERT_TRUE(LoadPsfRomFont(path, 14, f, error)) << error;
    EXPECT_EQ(f.height, 14);
    ASSERT_EQ(f.glyphs.size(), 256u * 14);
    for (int code = 0; code < 256; ++code) EXPECT_EQ(f.glyphs[size_t(code) * 14 + 13], code);
}

TEST_F(PsfLoader, Psf2TableMapsToCodePage437) {
    const std::string path = write("table.psf", psf2(8, 16, 300, true));
    RomFont f;
    std::string error;
    ASSERT_TRUE(LoadPsfRomFont(path, 16, f, error)) << error;
    EXPECT_EQ(Glyph(f, 0xF0), std::vector<uint8_t>(16, 1)) << "U+2261 is F0h";
    EXPECT_EQ(Glyph(f, 'A'), std::vector<uint8_t>(16, 2)) << "sequences are not names";
    EXPECT_TRUE(Blank(Glyph(f, 'B'))) << "codes the font lacks stay blank";
}

TEST_F(PsfLoader, GzipPsf1WithTable) {
    // Glyph 7 is the arrow, also filed under the triangle's name; glyph 9 is
    // a triangle of its own. The triangle's own glyph wins.
    std::vector<std::vector<uint16_t>> names(256);
    names[7] = {0x2192, 0x25B6};
    names[9] = {0x25B6};
    names[65] = {'A', 0x0391};
    const std::string path = write("font.psf.gz", psf1(8, &names), true);
    RomFont f;
    std::string error;
    ASSERT_TRUE(LoadPsfRomFont(path, 8, f, error)) << error;
    EXPECT_EQ(Glyph(f, 'A'), std::vector<uint8_t>(8, 65));
    EXPECT_EQ(Glyph(f, 0x1A), std::vector<uint8_t>(8, 7));
    EXPECT_EQ(Glyph(f, 0x10), std::vector<uint8_t>(8, 9));
}

TEST_F(PsfLoader, CommittedConsoleFontLoads) {
    RomFont f;
    std::string error;
    ASSERT_TRUE(LoadPsfRomFont(std::string(DORVEN_SOURCE_DIR) + "/data/fonts/Uni2-VGA16.psf.gz", 16, f, error))
        << error;
    EXPECT_EQ(Glyph(f, 'A'), Glyph(BuiltInRomFont(16), 'A'));
}

TEST_F(PsfLoader, RefusesWhatIsNotAUsableFont) {
    std::vector<uint8_t> truncatedGlyphs = psf1(14, nullptr);
    truncatedGlyphs.resize(4 + 100 * 14);
    std::vector<std::vector<uint16_t>> names(3, std::vector<uint16_t>{'A'});
    std::vector<uint8_t> truncatedTable = psf1(14, &names);
    truncatedTable.resize(truncatedTable.size() - 3);
    std::vector<uint8_t> huge = psf2(8, 14, 256, false);
    huge.resize((1u << 20) + 16, 0);
    std::vector<uint8_t> badMagic = psf1(14, nullptr);
    badMagic[1] = 0x05;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool gzip;
        int height;
        const char* says;
    };
    const Case cases[] = {
        {"magic.psf", badMagic, false, 14, "magic"},
        {"empty.psf", {}, false, 14, "magic"},
        {"height.psf", psf1(16, nullptr), false, 14, "16 lines high"},
        {"glyphs.psf", truncatedGlyphs, false, 14, "truncated"},
        {"table.psf.gz", truncatedTable, true, 14, "truncated"},
        {"header.psf", {0x72, 0xB5, 0x4A, 0x86, 0, 0, 0}, false, 14, "truncated"},
        {"wide.psf", psf2(9, 14, 256, false), false, 14, "9 pixels wide"},
        {"few.psf", psf2(8, 14, 128, false), false, 14, "fewer than 256"},
        {"huge.psf.gz", huge, true, 14, "too big"},
    };
    for (const Case& c : cases) {
        const std::string path = write(c.name, c.bytes, c.gzip);
        RomFont f{3, {1, 2, 3}};
        std::string error;
        EXPECT_FALSE(LoadPsfRomFont(path, c.height, f, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(f.height, 3) << c.name << ": the font is left as it was";
    }
    RomFont f;
    std::string error;
    EXPECT_FALSE(LoadPsfRomFont((dir_ / "absent.psf").string(), 8, f, error));
    EXPECT_EQ(error, "cannot open: No such file or directory");
}

// A pipe would block the start for ever, a folder or device never ends.
TEST_F(PsfLoader, OnlyARegularFileIsRead) {
    const fs::path fifo = dir_ / "font.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::pair<std::string, std::string> cases[] = {
        {fifo.string(), "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {dir_.string(), "a folder, not a font file"},
    };
    for (const auto& [path, says] : cases) {
        RomFont f;
        std::string error;
        EXPECT_FALSE(LoadPsfRomFont(path, 14, f, error)) << path;
        EXPECT_EQ(error, says) << path;
    }
}

}  // namespace
}  // namespace dorven::platform
