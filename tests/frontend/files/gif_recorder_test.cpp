// Recordings as animated GIFs: frames only on change, delays from the run's
// clock, sizes kept, and what the real program writes decodes as expected.
#include "frontend/files/gif_recorder.hpp"

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace dorven::frontend {
namespace {

namespace fs = std::filesystem;

struct Decoded {
    int width = 0, height = 0;
    std::vector<int> delays;  // centiseconds
    std::vector<std::vector<uint8_t>> frames;
    std::vector<std::pair<int, int>> sizes;
    int totalCs() const {
        int t = 0;
        for (int d : delays) t += d;
        return t;
    }
};

bool Decode(const std::string& path, Decoded& out) {
    int code = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &code);
    if (!gif) return false;
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &code);
        return false;
    }
    out.width = gif->SWidth;
    out.height = gif->SHeight;
    for (int i = 0; i < gif->ImageCount; ++i) {
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, i, &control);
        out.delays.push_back(control.DelayTime);
        const SavedImage& image = gif->SavedImages[i];
        out.sizes.emplace_back(image.ImageDesc.Width, image.ImageDesc.Height);
        out.frames.emplace_back(image.RasterBits,
                                image.RasterBits + size_t(image.ImageDesc.Width) * size_t(image.ImageDesc.Height));
    }
    DGifCloseFile(gif, &code);
    return true;
}

Frame Filled(uint8_t colour, int height = 350) {
    Frame f;
    f.mode = 9;
    f.width = 640;
    f.height = height;
    f.pixels.assign(size_t(640) * size_t(height), colour);
    return f;
}

class Gif : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = (fs::temp_directory_path() / ("dorven-gif-" + std::to_string(getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".gif"))
                    .string();
    }
    void TearDown() override { fs::remove(path_); }
    std::string path_;
};

TEST_F(Gif, FramesOnlyOnChangeEachShownAsLongAsTheClockSays) {
    GifRecorder gif;
    std::string error;
    ASSERT_TRUE(gif.start(path_, error)) << error;
    gif.frame(Filled(1), 100.0);
    gif.frame(Filled(1), 100.5);  // unchanged: no frame
    Frame b = Filled(1);
    b.pixels[640 * 349 + 639] = 14;  // one pixel at the far corner
    gif.frame(b, 101.0);
    gif.frame(Filled(4, 480), 101.234);  // another mode: kept at the first size
    ASSERT_TRUE(gif.stop(102.0, error)) << error;

    Decoded d;
    ASSERT_TRUE(Decode(path_, d));
    EXPECT_EQ(d.width, 640);
    EXPECT_EQ(d.height, 350);
    EXPECT_EQ(d.delays, (std::vector<int>{100, 23, 77}));
    ASSERT_EQ(d.frames.size(), 3u);
    EXPECT_EQ(d.frames[0], Filled(1).pixels);
    EXPECT_EQ(d.frames[1], b.pixels);
    EXPECT_EQ(d.frames[2], Filled(4).pixels);
    EXPECT_EQ(fs::status(path_).permissions() & fs::perms::others_read,
              fs::status(fs::temp_directory_path()).permissions() & fs::perms::others_read);
}

TEST_F(Gif, ReportsWhatCannotBeRecorded) {
    GifRecorder gif;
    std::string error;
    EXPECT_FALSE(gif.start("/nonexistent-folder/x.gif", error));
    EXPECT_NE(error.find("/nonexistent-folder/x.gif"), std::string::npos);
    // A recording that saw no frame leaves no file and says so.
    ASSERT_TRUE(gif.start(path_, error));
    EXPECT_FALSE(gif.stop(5.0, error));
    EXPECT_NE(error.find("nothing recorded"), std::string::npos);
    EXPECT_FALSE(fs::exists(path_));
}

// The real program at max speed: the GIF still plays for the run's own time
// (the virtual clock), one size throughout, and starts after the DOS screen.
TEST_F(Gif, AHeadlessRunAtMaxSpeedPlaysAtThePeriodsPace) {
    const std::string command = std::string("'") + DORVEN_BUILD_DIR +
                                "/dorven-demo' --headless --keys wait:3s --record '" + path_ +
                                "' >/dev/null 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);  // the script ran out, as asked
    Decoded d;
    ASSERT_TRUE(Decode(path_, d));
    EXPECT_EQ(d.width, 640);
    EXPECT_EQ(d.height, 350);
    EXPECT_GT(d.frames.size(), 10u);  // the title draws itself bit by bit
    for (const auto& size : d.sizes) EXPECT_EQ(size, std::make_pair(640, 350));
    // Three seconds of the run's clock, less the moment before the first mode set.
    EXPECT_GE(d.totalCs(), 290);
    EXPECT_LE(d.totalCs(), 301);
    for (size_t i = 1; i < d.frames.size(); ++i) EXPECT_NE(d.frames[i], d.frames[i - 1]) << i;
}

}  // namespace
}  // namespace dorven::frontend
