#include "tools/memory_image.hpp"
#include "tests/tools/tool_fixture.hpp"
#include "tools/file_bytes.hpp"
#include "tools/line_image.hpp"
#include "tools/stroke_font.hpp"
#include "tools/tool_error.hpp"

namespace dorven::tools::test {
namespace {

// A small but complete set of regions.
struct Regions {
    std::vector<uint8_t> testImage = EncodeLineImage(Picture(40, 20, 2));
    std::vector<uint8_t> logo = EncodeLineImage(SamplePicture(100, 30));
    std::vector<uint8_t> strokes;
    std::vector<uint8_t> figure;
    std::vector<uint8_t> font = std::vector<uint8_t>(3584, 0x5A);

    explicit Regions(const std::string& extraStrokes = "") {
        CompiledStrokeFont compiled = CompileStrokeFont(ParseStrokeSource(
            extraStrokes +
            "code 250\n  0,0 1,1\ncode 0-249 = 250\ncode 251-255 = 250\nfigure 0,0 1,0 2,0 3,0 4,0 5,0 "
            "6,0 7,0 8,0 9,0 10,0\n"));
        strokes = compiled.region;
        figure = compiled.figure;
    }
    std::vector<Placement> placements() const {
        return {TestImagePlacement(testImage), LogoPlacement(logo), FigurePlacement(figure),
                StrokeFontPlacement(strokes), DemoFontPlacement(font)};
    }
};

void ExpectRefused(const std::function<void()>& build, const std::string& message) {
    try {
        build();
        ADD_FAILURE() << "accepted; expected: " << message;
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
    }
}

TEST(MemoryImage, RegionsLandAtTheirOffsetsBehindTheHeader) {
    Regions r;
    std::vector<uint8_t> file = BuildMemoryImage(r.placements(), 0x1234, 0x0010);
    ASSERT_EQ(file.size(), 7u + 21384u);
    EXPECT_EQ(file[0], 0xFD);
    EXPECT_EQ(GetUWord(file, 1), 0x1234);
    EXPECT_EQ(GetUWord(file, 3), 0x0010);
    EXPECT_EQ(GetUWord(file, 5), 21384);
    MemoryImage image = ReadMemoryImage(file);
    auto at = [&](size_t offset, const std::vector<uint8_t>& bytes) {
        return std::equal(bytes.begin(), bytes.end(), image.data.begin() + long(offset));
    };
    EXPECT_TRUE(at(0, r.testImage));
    EXPECT_TRUE(at(8000, r.logo));
    EXPECT_TRUE(at(14000, std::vector<uint8_t>(r.strokes.begin(), r.strokes.begin() + 512)));
    EXPECT_TRUE(at(15874, r.figure));
    EXPECT_TRUE(at(17800, r.font));
}

TEST(MemoryImage, ARegionPastItsPlaceIsRefused) {
    Regions r;
    r.testImage = EncodeLineImage(NoisyPicture(200, 30));  // 9014 bytes
    ASSERT_GT(r.testImage.size(), 8000u);
    ExpectRefused([&] { BuildMemoryImage(r.placements()); }, "the test image is " + std::to_string(r.testImage.size()) +
                                                                 " bytes and does not fit its place, bytes 0..7999");
    Regions big;
    big.logo = EncodeLineImage(NoisyPicture(200, 25));
    ASSERT_GT(big.logo.size(), 6000u);
    ExpectRefused([&] { BuildMemoryImage(big.placements()); }, "the logo is");
}

TEST(MemoryImage, StrokeRecordsOverTheFigureAreRefused) {
    Regions r;
    // Move the shared record onto the figure's words: offset 940, N = 2.
    std::vector<uint8_t> strokes(960 * 2, 0);
    for (int c = 0; c < 256; ++c) {
        strokes[size_t(c) * 2] = 940 & 0xFF;
        strokes[size_t(c) * 2 + 1] = 940 >> 8;
    }
    strokes[940 * 2] = 2;
    strokes[943 * 2] = 1;
    r.strokes = strokes;
    ExpectRefused([&] { BuildMemoryImage(r.placements()); },
                  "the stroke font (record of code 0) at bytes 15880..15889, elements 7940..7944 overlaps the figure");
}

TEST(MemoryImage, DataPastTheBufferIsRefused) {
    Regions r;
    std::vector<Placement> placements = r.placements();
    Placement extra;
    extra.name = "extra";
    extra.offset = 21390;
    extra.bytes.assign(20, 1);
    placements.push_back(extra);
    ExpectRefused([&] { BuildMemoryImage(placements); }, "the data would be 21410 bytes, more than the 21402");
}

TEST(MemoryImage, EachRegionIsCheckedAgainstItsFormat) {
    ExpectRefused([] { TestImagePlacement(EncodeLineImage(Picture(10, 2, 4))); }, "uses colour 4 at 0,0");
    ExpectRefused([] { LogoPlacement({1, 2, 3}); }, "the logo is not a valid horizontal-line image");
    ExpectRefused([] { FigurePlacement(std::vector<uint8_t>(40)); }, "44 bytes");
    ExpectRefused([] { DemoFontPlacement(std::vector<uint8_t>(3000)); }, "3584 bytes");
    ExpectRefused([] { StrokeFontPlacement(std::vector<uint8_t>(100)); }, "the stroke font is damaged");
    ExpectRefused([] { ReadMemoryImage({0xFE, 0, 0, 0, 0, 0, 0}); }, "not a memory-image file");
    ExpectRefused([] { ReadMemoryImage({0xFD, 0, 0, 0, 0, 9, 0, 1}); }, "promises 9 data bytes");
}

class MkbinTool : public ScratchDir {
protected:
    std::string command(const Regions& r) {
        WriteFileBytes(path("t.dli"), r.testImage);
        WriteFileBytes(path("l.dli"), r.logo);
        WriteFileBytes(path("s.bin"), r.strokes);
        WriteFileBytes(path("f.bin"), r.figure);
        WriteFileBytes(path("d.bin"), r.font);
        return std::string(DORVEN_MKBIN_TOOL) + " --test-image " + path("t.dli") + " --logo " + path("l.dli") +
               " --stroke-font " + path("s.bin") + " --figure " + path("f.bin") + " --demo-font " + path("d.bin") +
               " -o " + path("BINARY.BIN");
    }
};

TEST_F(MkbinTool, WritesTheFileOrFailsWithAMessage) {
    Regions r;
    ASSERT_EQ(run(command(r)), 0);
    EXPECT_EQ(ReadFileBytes(path("BINARY.BIN")), BuildMemoryImage(r.placements()));

    std::string errors;
    WriteFileBytes(path("extra.bin"), std::vector<uint8_t>(30, 7));
    EXPECT_EQ(run(command(r) + " --place 21370:" + path("extra.bin"), &errors), 1);
    EXPECT_NE(errors.find("overlaps"), std::string::npos) << errors;
    EXPECT_EQ(run(command(r) + " --place 21384:" + path("extra.bin"), &errors), 1);
    EXPECT_NE(errors.find("more than the 21402 bytes"), std::string::npos) << errors;
    EXPECT_EQ(run(command(r) + " --place nowhere", &errors), 1);

    Regions big;
    big.testImage = EncodeLineImage(NoisyPicture(200, 30));
    EXPECT_EQ(run(command(big), &errors), 1);
    EXPECT_NE(errors.find("does not fit its place"), std::string::npos) << errors;

    EXPECT_EQ(run(DORVEN_MKBIN_TOOL), 64);
    EXPECT_EQ(run(std::string(DORVEN_MKBIN_TOOL) + " --help"), 0);
}

}  // namespace
}  // namespace dorven::tools::test
