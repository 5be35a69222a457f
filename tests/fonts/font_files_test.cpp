// Font files on disk: the format by content and by name, gzip both ways,
// saves that keep the old file when they fail, and files that are not fonts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zlib.h>

#include "fonts/font_files.hpp"
#include "tests/fonts/font_fixtures.hpp"

namespace dorven::fonts {
namespace {

using testing::Psf2Bytes;

class FontFiles : public testing::ScratchFolder {};

TEST_F(FontFiles, FormatIsFoundFromTheContentsAndNameChoosesTheWrite) {
    std::vector<uint8_t> raw(256 * 14);
    for (size_t i = 0; i < raw.size(); ++i) raw[i] = uint8_t(i * 7);
    Font f;
    std::string error;
    ASSERT_TRUE(LoadFont(write("DEMO.FNT", raw), f, error)) << error;
    EXPECT_EQ(f.origin, FontFormat::Raw);
    EXPECT_EQ(f.width, 8);
    EXPECT_EQ(f.height, 14);
    EXPECT_EQ(f.bits, raw);
    EXPECT_FALSE(f.compressed);

    // The same glyphs under each name: the format each name asks for.
    const std::pair<const char*, FontFormat> names[] = {
        {"a.psf", FontFormat::Psf2},   {"a.psfu.gz", FontFormat::Psf2}, {"a.bdf", FontFormat::Bdf},
        {"a.BDF.gz", FontFormat::Bdf}, {"a.f14", FontFormat::Raw},      {"a", FontFormat::Raw},
    };
    for (const auto& [name, format] : names) {
        const std::string path = (dir_ / name).string();
        ASSERT_TRUE(SaveFont(path, f, error)) << error;
        EXPECT_EQ(FormatForName(path, f), format) << name;
        const auto bytes = read(path);
        EXPECT_EQ(bytes.size() >= 2 && bytes[0] == 0x1F && bytes[1] == 0x8B, CompressedName(path)) << name;
        Font back;
        ASSERT_TRUE(LoadFont(path, back, error)) << error;
        EXPECT_EQ(back.origin, format) << name;
        EXPECT_EQ(back.compressed, CompressedName(path)) << name;
        EXPECT_EQ(back.bits, raw) << name;
    }
}

// Padded with zeros too, as a tape or a block-sized copy leaves a file.
TEST_F(FontFiles, GzipFilesOfSeveralMembersAndPlainOnesGiveTheSameFont) {
    const auto psf = Psf2Bytes(8, 8, 4, 0);
    std::vector<uint8_t> twoMembers = Compress({psf.data(), 10});
    const auto rest = Compress({psf.data() + 10, psf.size() - 10});
    twoMembers.insert(twoMembers.end(), rest.begin(), rest.end());
    std::vector<uint8_t> padded = twoMembers;
    padded.resize(padded.size() + 512, 0);
    Font plain;
    std::string error;
    ASSERT_TRUE(LoadFont(write("plain.psf", psf), plain, error)) << error;
    for (const auto& [name, bytes] : {std::pair{"packed.psf.gz", twoMembers}, std::pair{"padded.psf.gz", padded}}) {
        Font packed;
        ASSERT_TRUE(LoadFont(write(name, bytes), packed, error)) << name << ": " << error;
        EXPECT_TRUE(packed.compressed);
        packed.compressed = false;
        EXPECT_EQ(packed, plain) << name;
    }
}

TEST_F(FontFiles, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    const auto psf = Psf2Bytes(8, 8, 4, 0);
    const std::string path = write("old.psf", psf);
    Font wide = MakeBlankFont(9, 8, 256);
    std::string error;
    // A format that cannot hold the font.
    EXPECT_FALSE(SaveFont((dir_ / "old.raw").string(), wide, error));
    EXPECT_EQ(error, "cannot write " + (dir_ / "old.raw").string() +
                         ": a raw font has 256 glyphs 8 pixels wide, not 256 of 9");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "old.raw"));
    // A folder where the file would go: the rename fails, nothing is left.
    std::filesystem::create_directory(dir_ / "taken.psf");
    EXPECT_FALSE(SaveFont((dir_ / "taken.psf").string(), wide, error));
    EXPECT_EQ(error.rfind("cannot write " + (dir_ / "taken.psf").string() + ": ", 0), 0u) << error;
    EXPECT_TRUE(std::filesystem::is_directory(dir_ / "taken.psf"));
    // A folder that is not there.
    EXPECT_FALSE(SaveFont((dir_ / "none/x.psf").string(), wide, error));
    EXPECT_EQ(read(path), psf);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_), {}), 2) << "no temporary file is left";
}

TEST_F(FontFiles, WhatIsNotAFontFileIsRefusedAndTheFontKept) {
    ASSERT_EQ(mkfifo((dir_ / "fifo.psf").c_str(), 0600), 0);
    // A gzip bomb: 33 MiB of zeros in a few kilobytes.
    std::vector<uint8_t> zeros(kMaxFontFileBytes + (1 << 20));
    const auto bomb = Compress(zeros);
    ASSERT_LT(bomb.size(), 100000u);
    auto damaged = Compress(Psf2Bytes(8, 8, 4, 0));
    damaged[damaged.size() / 2] ^= 0x55;
    auto cut = Compress(Psf2Bytes(8, 8, 4, 0));
    cut.resize(cut.size() - 12);
    auto junk = Compress(Psf2Bytes(8, 8, 4, 0));
    junk.push_back('x');
    auto padThenJunk = Compress(Psf2Bytes(8, 8, 4, 0));
    padThenJunk.resize(padThenJunk.size() + 64, 0);
    padThenJunk.push_back('x');
    const std::pair<std::string, const char*> cases[] = {
        {(dir_ / "fifo.psf").string(), "not a regular file"},
        {dir_.string(), "a folder, not a font file"},
        {(dir_ / "absent.psf").string(), "cannot open: No such file or directory"},
        {write("bomb.psf.gz", bomb), "it expands to more than 32 MiB: too big for a font"},
        {write("damaged.psf.gz", damaged), "damaged compressed data"},
        {write("cut.psf.gz", cut), "damaged compressed data (it ends early)"},
        {write("junk.psf.gz", junk), "something other than gzip after its end"},
        {write("pad-junk.psf.gz", padThenJunk), "something other than gzip after its end"},
        {write("text.psf", testing::Text("hello\n")), "not a font: no PSF or BDF header, and 6 bytes"},
        {write("empty.psf", {}), "not a font"},
        {write("tall.raw", std::vector<uint8_t>(256 * 33)), "not a font"},
    };
    for (const auto& [path, says] : cases) {
        Font f = MakeBlankFont(4, 4, 1);
        std::string error;
        EXPECT_FALSE(LoadFont(path, f, error)) << path;
        EXPECT_EQ(error.find(path + ": "), 0u) << error;
        EXPECT_NE(error.find(says), std::string::npos) << says << ": " << error;
        EXPECT_EQ(f, MakeBlankFont(4, 4, 1)) << path << ": the font is left as it was";
    }
    // The same reason in memory, for the web page.
    Font f;
    std::string error;
    EXPECT_FALSE(DecodeFont(bomb, f, error));
    EXPECT_NE(error.find("too big"), std::string::npos) << error;
}

TEST_F(FontFiles, ABigFileIsRefusedBeforeItIsRead) {
    const std::string path = (dir_ / "big.psf").string();
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_EQ(ftruncate(fileno(f), off_t(kMaxFontFileBytes) + 1), 0);  // sparse: no disk used
        std::fclose(f);
    }
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_FALSE(ReadFontFileBytes(path, bytes, error));
    EXPECT_EQ(error, "too big for a font (over 32 MiB)");
}

}  // namespace
}  // namespace dorven::fonts
