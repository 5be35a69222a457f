#include <png.h>

#include <cstring>

#include "formats/line_image_layout.hpp"
#include "formats/run_encoder.hpp"
#include "tests/tools/tool_fixture.hpp"
#include "tools/file_bytes.hpp"
#include "tools/line_image.hpp"
#include "tools/tool_error.hpp"

namespace dorven::tools::test {
namespace {

// Writes an RGB PNG straight from pixels, to feed the converter colours of any kind.
void WriteRgbPng(const std::string& file, int width, int height, const std::vector<uint32_t>& rgb) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> bytes;
    for (uint32_t c : rgb) {
        bytes.push_back(uint8_t(c >> 16));
        bytes.push_back(uint8_t(c >> 8));
        bytes.push_back(uint8_t(c));
    }
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, bytes.data(), 0, nullptr));
}

TEST(LineImage, HeaderHoldsTheCornersAndNoTransparency) {
    std::vector<uint8_t> image = EncodeLineImage(Picture(10, 4, 3), 96, 110);
    EXPECT_EQ(GetWord(image, 0), 96);
    EXPECT_EQ(GetWord(image, 2), 110);
    EXPECT_EQ(GetWord(image, 4), 105);
    EXPECT_EQ(GetWord(image, 6), 113);
    for (size_t i = 8; i < 14; ++i) EXPECT_EQ(image[i], 0) << "byte " << i;
    // One run per row: 4 runs, 2 groups.
    EXPECT_EQ(image.size(), 14u + 6u);
    EXPECT_EQ(std::vector<uint8_t>(image.begin() + 14, image.end()),
              (std::vector<uint8_t>{10, 0x33, 10, 10, 0x33, 10}));
}

TEST(LineImage, LongRunsAreSplitAndRowsAlwaysStartARun) {
    Picture p(600, 2, 5);
    std::vector<uint8_t> image = EncodeLineImage(p);
    // Each row: 255 + 255 + 90; six runs in three groups.
    EXPECT_EQ(std::vector<uint8_t>(image.begin() + 14, image.end()),
              (std::vector<uint8_t>{255, 0x55, 255, 90, 0x55, 255, 255, 0x55, 90}));
    DecodedLineImage back = DecodeLineImage(image);
    EXPECT_EQ(back.runs, 6u);
    EXPECT_EQ(back.picture, p);
}

TEST(LineImage, OddRunCountEndsWithAnEmptyHalf) {
    Picture p(3, 1, 2);
    p.pixels[2] = 9;
    p.pixels[1] = 4;
    std::vector<uint8_t> image = EncodeLineImage(p);
    ASSERT_EQ(image.size(), 14u + 6u);
    EXPECT_EQ(image[14 + 5], 0);         // second length of the last group
    EXPECT_EQ(image[14 + 4] & 0x0F, 9);  // repeats the last run's colour
    EXPECT_EQ(DecodeLineImage(image).picture, p);
}

TEST(LineImage, DecodeReproducesEveryPixelAndReportsTheSize) {
    Picture p = SamplePicture();
    std::vector<uint8_t> image = EncodeLineImage(p, 2, 101);
    DecodedLineImage back = DecodeLineImage(image);
    EXPECT_EQ(back.picture, p);
    EXPECT_EQ(back.bytes, image.size());
    EXPECT_EQ(back.bytes, formats::line_image::ImageBytes(back.runs));
    // Bytes after the image do not belong to it.
    image.insert(image.end(), 50, 0xEE);
    EXPECT_EQ(DecodeLineImage(image).picture, p);
}

TEST(LineImage, DamagedImagesAreRefused) {
    std::vector<uint8_t> good = EncodeLineImage(SamplePicture(40, 3));
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* message;
    };
    std::vector<uint8_t> truncated(good.begin(), good.end() - 3);
    std::vector<uint8_t> zero = good;
    zero[14] = 0;
    std::vector<uint8_t> crossing = good;
    crossing[14] = 200;
    std::vector<uint8_t> inverted = good;
    inverted[4] = 0xF0;
    inverted[5] = 0xFF;  // x2 = -16
    const Case cases[] = {
        {"header only part", std::vector<uint8_t>(good.begin(), good.begin() + 9), "too short"},
        {"runs stop early", truncated, "before the image is complete"},
        {"zero-length run", zero, "length 0"},
        {"run past the row's end", crossing, "crosses the end of row 0"},
        {"right corner left of the left one", inverted, "no usable size"},
    };
    for (const Case& c : cases) {
        try {
            DecodeLineImage(c.bytes);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const InputError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

class ImageTool : public ScratchDir {};

TEST_F(ImageTool, PngToImageToPngIsIdentical) {
    Picture p = SamplePicture();
    WriteEgaPng(path("in.png"), p);
    ASSERT_EQ(run(std::string(DORVEN_IMAGE_TOOL) + " encode " + path("in.png") + " -o " + path("in.dli")), 0);
    ASSERT_EQ(run(std::string(DORVEN_IMAGE_TOOL) + " decode " + path("in.dli") + " -o " + path("out.png")), 0);
    EXPECT_EQ(ReadEgaPng(path("out.png")), p);
    EXPECT_EQ(ReadFileBytes(path("in.dli")), EncodeLineImage(p));
    // The size in bytes is reported.
    EXPECT_NE(readText(path("stdout.txt")).find(std::to_string(ReadFileBytes(path("in.dli")).size()) + " bytes"),
              std::string::npos);
}

TEST_F(ImageTool, RgbPngInTheSixteenColoursIsAccepted) {
    std::vector<uint32_t> rgb;
    for (int i = 0; i < 32; ++i) rgb.push_back(kEgaColours[size_t(i % 16)]);
    WriteRgbPng(path("rgb.png"), 16, 2, rgb);
    Picture p = ReadEgaPng(path("rgb.png"));
    for (int i = 0; i < 32; ++i) EXPECT_EQ(p.pixels[size_t(i)], i % 16);
}

TEST_F(ImageTool, AnotherColourIsRefusedNamingThePixel) {
    std::vector<uint32_t> rgb(5 * 4, 0x0000AA);
    rgb[2 * 5 + 3] = 0x123456;
    WriteRgbPng(path("odd.png"), 5, 4, rgb);
    std::string errors;
    EXPECT_EQ(run(std::string(DORVEN_IMAGE_TOOL) + " encode " + path("odd.png") + " -o " + path("x.dli"), &errors), 1);
    EXPECT_NE(errors.find("pixel 3,2"), std::string::npos) << errors;
    EXPECT_NE(errors.find("123456"), std::string::npos) << errors;
}

TEST_F(ImageTool, UsageErrorsBadInputAndHelpHaveTheirExitCodes) {
    std::string tool = DORVEN_IMAGE_TOOL;
    WriteFileBytes(path("junk.dli"), {1, 2, 3});
    EXPECT_EQ(run(tool), 64);
    EXPECT_EQ(run(tool + " encode"), 64);
    EXPECT_EQ(run(tool + " frobnicate x"), 64);
    EXPECT_EQ(run(tool + " --help"), 0);
    EXPECT_EQ(run(tool + " encode " + path("missing.png") + " -o " + path("x.dli")), 1);
    std::string errors;
    EXPECT_EQ(run(tool + " decode " + path("junk.dli") + " -o " + path("x.png"), &errors), 1);
    EXPECT_NE(errors.find("too short"), std::string::npos) << errors;
}

}  // namespace
}  // namespace dorven::tools::test
