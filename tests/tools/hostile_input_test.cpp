// The tools under hostile conditions: writes that fail keep the old file and
// say why, a failed run writes nothing, inputs are capped, crafted PNGs are
// refused without large allocations, and numbers are read exactly.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/mount.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/tools/tool_fixture.hpp"
#include "tools/demo_font.hpp"
#include "tools/file_bytes.hpp"
#include "tools/line_image.hpp"
#include "tools/stroke_font.hpp"
#include "tools/tool_error.hpp"

namespace dorven::tools::test {
namespace {

namespace fs = std::filesystem;

const std::string kSource = std::string(DORVEN_SOURCE_DIR) + "/data/";
const std::string kBuild = std::string(DORVEN_BUILD_DIR) + "/tools/data/";

// The folder's files, less the runner's own output.
std::set<std::string> Listing(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
    names.erase("stdout.txt");
    names.erase("stderr.txt");
    return names;
}

class HostileTools : public ScratchDir {
protected:
    // Each command writes `target` (and maybe more), all bigger than 1 KiB.
    struct Command {
        const char* what;
        std::string line;
        std::string target;
    };
    std::vector<Command> commands() const {
        return {
            {"image decode", std::string(DORVEN_IMAGE_TOOL) + " decode " + kBuild + "logo.dli -o " + path("out"),
             path("out")},
            {"image encode", std::string(DORVEN_IMAGE_TOOL) + " encode " + kSource + "logo.png -o " + path("out"),
             path("out")},
            {"strokec compile",
             std::string(DORVEN_STROKEC_TOOL) + " compile " + kSource + "stroke-font.txt -o " + path("out") +
                 " --figure " + path("fig") + " --preview " + path("pre"),
             path("out")},
            {"strokec decode",
             std::string(DORVEN_STROKEC_TOOL) + " decode " + kBuild + "stroke-font.bin -o " + path("out"), path("out")},
            {"fontc compile",
             std::string(DORVEN_FONTC_TOOL) + " compile " + kSource + "demo-font.txt -o " + path("out"), path("out")},
            {"fontc decode", std::string(DORVEN_FONTC_TOOL) + " decode " + kBuild + "demo-font.bin -o " + path("out"),
             path("out")},
            {"mkbin",
             std::string(DORVEN_MKBIN_TOOL) + " --test-image " + kBuild + "test-image.dli --logo " + kBuild +
                 "logo.dli --stroke-font " + kBuild + "stroke-font.bin --figure " + kBuild + "figure.bin --demo-font " +
                 kBuild + "demo-font.bin -o " + path("out"),
             path("out")},
        };
    }
    void writeOld(const std::string& file) { WriteTextFile(file, "the old file"); }
};

// A file size limit of 1 KiB makes every write past it fail (EFBIG), as a full
// disk would: exit 1, the reason, the old file kept, no temporary file left.
TEST_F(HostileTools, AFailedWriteKeepsTheOldFileAndSaysWhy) {
    for (const Command& c : commands()) {
        SCOPED_TRACE(c.what);
        writeOld(c.target);
        const std::set<std::string> before = Listing(path(""));
        std::string errors;
        EXPECT_EQ(run("trap '' XFSZ; ulimit -f 1; " + c.line, &errors), 1);
        EXPECT_NE(errors.find("cannot write " + c.target + ": File too large"), std::string::npos) << errors;
        EXPECT_EQ(readText(c.target), "the old file");
        EXPECT_EQ(Listing(path("")), before);
        // Without the limit the same command succeeds.
        EXPECT_EQ(run(c.line, &errors), 0) << errors;
        EXPECT_NE(readText(c.target), "the old file");
        fs::remove(c.target);
        fs::remove(path("fig"));
        fs::remove(path("pre"));
    }
}

// A real full disk: a tmpfs of 64 KiB, filled (root only, where mounts work).
TEST_F(HostileTools, AFullDiskKeepsTheOldFileAndSaysWhy) {
    const fs::path disk = path("disk");
    fs::create_directories(disk);
    if (geteuid() != 0 || mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "needs root and tmpfs mounts";
    const std::string target = (disk / "font.bin").string();
    writeOld(target);
    {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), std::streamsize(block.size())) && filler.flush()) {
        }
    }
    std::string errors;
    const int code =
        run(std::string(DORVEN_FONTC_TOOL) + " compile " + kSource + "demo-font.txt -o " + target, &errors);
    const std::string old = readText(target);
    const std::set<std::string> left = Listing(disk);
    umount(disk.c_str());
    EXPECT_EQ(code, 1);
    EXPECT_NE(errors.find("cannot write " + target + ": No space left on device"), std::string::npos) << errors;
    EXPECT_EQ(old, "the old file");
    EXPECT_EQ(left, (std::set<std::string>{"filler", "font.bin"}));
}

TEST_F(HostileTools, AFailedRunWritesNothing) {
    WriteTextFile(path("nofigure.txt"), "code 0-255\n  0,0 1,1\n");
    WriteTextFile(path("hex.txt"), "code 0x41\n");
    struct Case {
        const char* what;
        std::string line;
        const char* says;
    };
    const Case cases[] = {
        {"strokec compile without a figure",
         std::string(DORVEN_STROKEC_TOOL) + " compile " + path("nofigure.txt") + " -o " + path("out") + " --figure " +
             path("fig") + " --preview " + path("pre"),
         "the source has no figure"},
        {"fontc compile with a bad code",
         std::string(DORVEN_FONTC_TOOL) + " compile " + path("hex.txt") + " -o " + path("out") + " --preview " +
             path("pre"),
         "line 1: code '0x41' is not a decimal number 0..255"},
        {"mkbin with a hexadecimal place",
         std::string(DORVEN_MKBIN_TOOL) + " --test-image " + kBuild + "test-image.dli --logo " + kBuild +
             "logo.dli --stroke-font " + kBuild + "stroke-font.bin --figure " + kBuild + "figure.bin --demo-font " +
             kBuild + "demo-font.bin --place 0x10:" + path("hex.txt") + " -o " + path("out"),
         "--place wants OFFSET:FILE with a decimal byte offset, got '0x10:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string errors;
        EXPECT_EQ(run(c.line, &errors), 1);
        EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
        EXPECT_FALSE(fs::exists(path("out")));
        EXPECT_FALSE(fs::exists(path("fig")));
        EXPECT_FALSE(fs::exists(path("pre")));
    }
}

TEST(FontArtNumbers, OnlyDecimalCodes) {
    for (const char* header : {"code 0x41", "code 5.5", "code 1e2", "code +5", "code 0256"}) {
        try {
            ParseFontArt(std::string(header) + "\n");
            ADD_FAILURE() << header << ": accepted";
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find("line 1: code"), std::string::npos) << e.what();
        }
    }
}

TEST_F(HostileTools, InputsAreCapped) {
    std::string errors;
    EXPECT_EQ(run(std::string(DORVEN_IMAGE_TOOL) + " decode /dev/zero -o " + path("out"), &errors), 1);
    EXPECT_NE(errors.find("/dev/zero is too large"), std::string::npos) << errors;
    EXPECT_EQ(run(std::string(DORVEN_STROKEC_TOOL) + " decode " + path("") + " -o " + path("out"), &errors), 1);
    EXPECT_NE(errors.find("is a folder"), std::string::npos) << errors;
    EXPECT_FALSE(fs::exists(path("out")));
}

// Decoding takes back only what the compiler would take: points within
// -16384..16383. A region whose moves run to the 16-bit ends is refused, and
// the largest points that are taken still preview quickly.
TEST(StrokeRegionRange, PointsBeyondTheSourcesRangeAreRefused) {
    auto region = [](int sx, int sy, int mx, int my) {
        std::vector<uint8_t> r;
        for (int c = 0; c < 256; ++c) PutWord(r, 256);
        for (int w : {3, sx, sy, mx, my, -mx, -my}) PutWord(r, w);
        return r;
    };
    EXPECT_THROW(DecodeStrokeFont(region(32767, 0, 1, 0)), InputError);
    EXPECT_THROW(DecodeStrokeFont(region(16383, 0, 1, 0)), InputError);
    EXPECT_THROW(DecodeStrokeFont(region(0, 0, 32767, 32767)), InputError);
    try {
        DecodeStrokeFont(region(0, -16384, 0, -1));
        ADD_FAILURE();
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find("code 0: point 0,-16385 is beyond the source's range"), std::string::npos)
            << e.what();
    }
    const DecodedStrokeFont edge = DecodeStrokeFont(region(-16384, 16383, 32767, -32767));
    EXPECT_EQ(RenderStrokePreview(edge.font).width, 16 * (9 * 3 + 6) + 4);
    // And what is taken back compiles to the same region.
    EXPECT_EQ(CompileStrokeFont(edge.font, {256, 300, 300, 1900}).region.size(), 2u * (256 + 7));
    EXPECT_THROW(DecodeStrokeFont(std::vector<uint8_t>(7404, 0)), InputError);
}

// A PNG of our own making, chunk by chunk, with correct CRCs.
void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data, uint32_t length) {
    for (int s = 24; s >= 0; s -= 8) png.push_back(uint8_t(length >> s));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    const uint32_t crc = uint32_t(crc32(0, body.data(), uInt(body.size())));
    for (int s = 24; s >= 0; s -= 8) png.push_back(uint8_t(crc >> s));
}
std::vector<uint8_t> Ihdr(uint32_t w, uint32_t h, uint8_t depth, uint8_t type) {
    std::vector<uint8_t> d;
    for (uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) d.push_back(uint8_t(v >> s));
    d.insert(d.end(), {depth, type, 0, 0, 0});
    return d;
}

TEST(CraftedPng, HugeSizesAndChunksAreRefusedWithoutAllocating) {
    const std::vector<uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> wide = signature;
    Chunk(wide, "IHDR", Ihdr(30000, 30000, 8, 6), 13);
    Chunk(wide, "IEND", {}, 0);
    // A text chunk announcing 2 GB that is not there, and one of 2 MiB that is.
    std::vector<uint8_t> bigChunk = signature;
    Chunk(bigChunk, "IHDR", Ihdr(2, 2, 8, 2), 13);
    Chunk(bigChunk, "tEXt", {'a', 0, 'b'}, 0x7FFFFF00u);
    std::vector<uint8_t> text(2u << 20, 'x');
    text[1] = 0;
    std::vector<uint8_t> bigText = signature;
    Chunk(bigText, "IHDR", Ihdr(2, 2, 8, 2), 13);
    Chunk(bigText, "tEXt", text, uint32_t(text.size()));
    for (const auto& [what, bytes, says] : {std::tuple{"30000 x 30000", wide, "out of range"},
                                            std::tuple{"a 2 GB chunk", bigChunk, "runs past the end of the file"},
                                            std::tuple{"a 2 MiB chunk", bigText, "too large"}}) {
        try {
            DecodeEgaPng(bytes, "x.png");
            ADD_FAILURE() << what << ": accepted";
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find(says), std::string::npos) << what << ": " << e.what();
        }
    }
}

// 16-bit samples without a gAMA chunk are taken as stored: 0xAAAA is AAh.
TEST(CraftedPng, SixteenBitWithoutGammaKeepsItsColours) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    ASSERT_EQ(setjmp(png_jmpbuf(png)), 0);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            auto* o = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(p));
            o->insert(o->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, 16, 1, 16, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<uint8_t> row;
    for (int c = 0; c < 16; ++c)
        for (int s : {16, 8, 0}) {
            const uint8_t v = uint8_t(kEgaColours[size_t(c)] >> s);
            row.push_back(v), row.push_back(v);  // big-endian 16-bit, v * 257
        }
    png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    const Picture picture = DecodeEgaPng(out, "deep.png");
    for (int c = 0; c < 16; ++c) EXPECT_EQ(picture.at(c, 0), c);
}

}  // namespace
}  // namespace dorven::tools::test
