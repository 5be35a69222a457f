// The --rom-font loader: a font file of any format the font library reads,
// put in code page 437 order.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fonts/font_files.hpp"
#include "fonts/rom_font.hpp"
#include "tests/support/rom_font_glyphs.hpp"

namespace dorven::fonts {
namespace {

namespace fs = std::filesystem;
using codepage::RomFont;

using test_support::Blank;
using test_support::Glyph;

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
    ASSERT_TRUE(LoadRomFont(path, 14, f, error)) << error;
    EXPECT_EQ(f.height, 14);
    ASSERT_EQ(f.glyphs.size(), 256u * 14);
    for (int code = 0; code < 256; ++code) EXPECT_EQ(f.glyphs[size_t(code) * 14 + 13], code);
}

TEST_F(PsfLoader, Psf2TableMapsToCodePage437) {
    const std::string path = write("table.psf", psf2(8, 16, 300, true));
    RomFont f;
    std::string error;
    ASSERT_TRUE(LoadRomFont(path, 16, f, error)) << error;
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
    ASSERT_TRUE(LoadRomFont(path, 8, f, error)) << error;
    EXPECT_EQ(Glyph(f, 'A'), std::vector<uint8_t>(8, 65));
    EXPECT_EQ(Glyph(f, 0x1A), std::vector<uint8_t>(8, 7));
    EXPECT_EQ(Glyph(f, 0x10), std::vector<uint8_t>(8, 9));
}

// An 8-bit X font (here Latin-1, glyphs out of code order) has no Unicode
// table, but its codes say its characters: each lands on its CP437 code.
TEST_F(PsfLoader, ALatin1BdfFontTakesItsCharactersFromItsCodes) {
    auto glyph = [](const char* name, int code, const char* row) {
        std::string g = std::string("STARTCHAR ") + name + "\nENCODING " + std::to_string(code) +
                        "\nSWIDTH 500 0\nDWIDTH 8 0\nBBX 8 16 0 -4\nBITMAP\n";
        for (int y = 0; y < 16; ++y) g += std::string(row) + "\n";
        return g + "ENDCHAR\n";
    };
    const std::string bdf =
        "STARTFONT 2.1\nFONT -x-test-medium-r-normal--16-160-75-75-c-80-iso8859-1\n"
        "SIZE 16 75 75\nFONTBOUNDINGBOX 8 16 0 -4\nSTARTPROPERTIES 4\n"
        "FONT_ASCENT 12\nFONT_DESCENT 4\nCHARSET_REGISTRY \"ISO8859\"\nCHARSET_ENCODING \"1\"\n"
        "ENDPROPERTIES\nCHARS 2\n" +
        glyph("eacute", 0xE9, "81") + glyph("A", 65, "3C") + "ENDFONT\n";
    const std::string path = (dir_ / "latin1.bdf").string();
    std::ofstream(path) << bdf;
    RomFont f;
    std::string error;
    ASSERT_TRUE(LoadRomFont(path, 16, f, error)) << error;
    EXPECT_EQ(Glyph(f, 'A'), std::vector<uint8_t>(16, 0x3C));
    EXPECT_EQ(Glyph(f, 0x82), std::vector<uint8_t>(16, 0x81));  // CP437's é
    EXPECT_TRUE(Blank(Glyph(f, 'B')));
}

TEST_F(PsfLoader, CommittedConsoleFontLoads) {
    RomFont f;
    std::string error;
    const std::string path = std::string(DORVEN_SOURCE_DIR) + "/data/fonts/Uni2-VGA16.psf.gz";
    ASSERT_TRUE(LoadRomFont(path, 16, f, error)) << error;
    Font font;
    ASSERT_TRUE(LoadFont(path, font, error)) << error;
    const auto a = font.glyph(size_t(font.find(U'A')));
    EXPECT_EQ(Glyph(f, 'A'), std::vector<uint8_t>(a.begin(), a.end()));
}

// A System font as the font editor saves it, in every format it can take.
TEST_F(PsfLoader, ARomFontSavedInAnyFormatLoadsAsItWas) {
    RomFont rom;
    std::string loadError;
    ASSERT_TRUE(LoadRomFont(std::string(DORVEN_SOURCE_DIR) + "/data/fonts/Uni2-VGA14.psf.gz", 14, rom, loadError))
        << loadError;
    Font font = MakeBlankFont(8, 14, 256, FontFormat::Raw);
    font.bits = rom.glyphs;
    for (const char* name : {"rom.f14", "rom.psf", "rom.psf.gz", "rom.bdf", "rom.bdf.gz"}) {
        const std::string path = (dir_ / name).string();
        std::string error;
        ASSERT_TRUE(SaveFont(path, font, error)) << error;
        RomFont back;
        ASSERT_TRUE(LoadRomFont(path, 14, back, error)) << name << ": " << error;
        EXPECT_EQ(back.glyphs, rom.glyphs) << name;
    }
}

TEST_F(PsfLoader, RefusesWhatIsNotAUsableFont) {
    std::vector<uint8_t> truncatedGlyphs = psf1(14, nullptr);
    truncatedGlyphs.resize(4 + 100 * 14);
    std::vector<std::vector<uint16_t>> names(3, std::vector<uint16_t>{'A'});
    std::vector<uint8_t> truncatedTable = psf1(14, &names);
    truncatedTable.resize(truncatedTable.size() - 3);
    std::vector<uint8_t> huge = psf2(8, 14, 256, false);
    huge.resize(kMaxFontFileBytes + 16, 0);  // a gzip bomb: a few kilobytes that expand beyond any font
    std::vector<uint8_t> badMagic = psf1(14, nullptr);
    badMagic[1] = 0x05;
    std::vector<uint8_t> shortHeader = psf2(8, 14, 256, false);
    shortHeader[8] = 16;  // a header size below the header's own 32 bytes
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool gzip;
        int height;
        const char* says;
    };
    const Case cases[] = {
        {"magic.psf", badMagic, false, 14, "not a font"},
        {"empty.psf", {}, false, 14, "not a font"},
        {"height.psf", psf1(16, nullptr), false, 14, "16 lines high"},
        {"glyphs.psf", truncatedGlyphs, false, 14, "the file ends inside the glyphs"},
        {"table.psf.gz", truncatedTable, true, 14, "the file ends inside the Unicode table"},
        {"header.psf", {0x72, 0xB5, 0x4A, 0x86, 0, 0, 0}, false, 14, "the file ends inside the PSF header"},
        {"wide.psf", psf2(9, 14, 256, false), false, 14, "9 pixels wide"},
        {"few.psf", psf2(8, 14, 128, false), false, 14, "fewer than 256"},
        {"huge.psf.gz", huge, true, 14, "too big"},
        {"short.psf", shortHeader, false, 14, "header size 16 is too small"},
    };
    for (const Case& c : cases) {
        const std::string path = write(c.name, c.bytes, c.gzip);
        RomFont f{3, {1, 2, 3}};
        std::string error;
        EXPECT_FALSE(LoadRomFont(path, c.height, f, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(f.height, 3) << c.name << ": the font is left as it was";
    }
    RomFont f;
    std::string error;
    EXPECT_FALSE(LoadRomFont((dir_ / "absent.psf").string(), 8, f, error));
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
        EXPECT_FALSE(LoadRomFont(path, 14, f, error)) << path;
        EXPECT_EQ(error, says) << path;
    }
}

}  // namespace
}  // namespace dorven::fonts
