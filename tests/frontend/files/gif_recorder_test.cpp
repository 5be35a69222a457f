// Recordings as animated GIFs: read back with giflib, every frame drawn over
// the ones before must be the picture recorded, frames only on change,
// delays from the run's clock, each frame no more than what changed.
#include "frontend/files/gif_recorder.hpp"

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "frontend/core/exit_codes.hpp"
#include "frontend/core/stop_request.hpp"
#include "frontend/files/four_by_three.hpp"
#include "platform/ega_palette.hpp"
#include "png/indexed_png.hpp"

namespace dorven::frontend {
namespace {

namespace fs = std::filesystem;

struct Decoded {
    std::string signature;
    int width = 0, height = 0;
    std::vector<int> delays;                    // centiseconds
    std::vector<std::vector<uint8_t>> screens;  // each frame drawn over the ones before, as EGA colours
    std::vector<std::array<int, 4>> images;     // left, top, width, height
    std::vector<int> transparent;
    std::vector<std::vector<uint8_t>> loopBlocks;  // the NETSCAPE2.0 blocks' data
    int totalCs() const {
        int t = 0;
        for (int d : delays) t += d;
        return t;
    }
};

int EgaIndex(const GifColorType& c) {
    for (int i = 0; i < 16; ++i) {
        const uint32_t e = platform::kEgaColours[size_t(i)];
        if (GifByteType(e >> 16) == c.Red && GifByteType(e >> 8) == c.Green && GifByteType(e) == c.Blue) return i;
    }
    return -1;
}

// A frame's pixel through its colour table, or the screen's, to the EGA
// colour; -1 for an index past the table.
bool Decode(const std::string& path, Decoded& out) {
    std::ifstream file(path, std::ios::binary);
    char signature[6] = {};
    file.read(signature, 6);
    out.signature.assign(signature, 6);
    int code = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &code);
    if (!gif) return false;
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &code);
        return false;
    }
    out.width = gif->SWidth;
    out.height = gif->SHeight;
    std::vector<uint8_t> screen(size_t(out.width) * size_t(out.height), 0);
    bool ok = true;
    for (int i = 0; i < gif->ImageCount; ++i) {
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, i, &control);
        out.delays.push_back(control.DelayTime);
        out.transparent.push_back(control.TransparentColor);
        const SavedImage& image = gif->SavedImages[i];
        for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e)
            if (image.ExtensionBlocks[e].Function == APPLICATION_EXT_FUNC_CODE &&
                image.ExtensionBlocks[e].ByteCount == 11 &&
                std::string(reinterpret_cast<const char*>(image.ExtensionBlocks[e].Bytes), 11) == "NETSCAPE2.0") {
                const ExtensionBlock& data = image.ExtensionBlocks[e + 1];
                out.loopBlocks.emplace_back(data.Bytes, data.Bytes + data.ByteCount);
            }
        const GifImageDesc& d = image.ImageDesc;
        out.images.push_back({d.Left, d.Top, d.Width, d.Height});
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const int index = image.RasterBits[size_t(y) * size_t(d.Width) + size_t(x)];
                if (index == control.TransparentColor) continue;
                if (index >= map->ColorCount || d.Left + x >= out.width || d.Top + y >= out.height) {
                    ok = false;
                    continue;
                }
                screen[size_t(d.Top + y) * size_t(out.width) + size_t(d.Left + x)] =
                    uint8_t(EgaIndex(map->Colors[index]));
            }
        out.screens.push_back(screen);
    }
    DGifCloseFile(gif, &code);
    return ok;
}

platform::Frame Filled(uint8_t colour, int height = 350) {
    platform::Frame f;
    f.mode = 9;
    f.width = 640;
    f.height = height;
    f.pixels.assign(size_t(640) * size_t(height), colour);
    return f;
}

void Box(platform::Frame& f, int left, int top, int width, int height, uint8_t colour) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) f.pixels[size_t(y) * size_t(f.width) + size_t(x)] = colour;
}

class Gif : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = (fs::temp_directory_path() / ("dorven-gif-" + std::to_string(getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".gif"))
                    .string();
    }
    void TearDown() override {
        fs::remove(path_);
        fs::remove_all(path_ + ".d");
    }
    // Records `pictures`, one every `step` seconds, and reads the file back.
    Decoded Record(const std::vector<platform::Frame>& pictures, double step = 0.5, int plays = 0,
                   bool fourByThree = false) {
        GifRecorder gif;
        gif.setPlays(plays);
        gif.setFourByThree(fourByThree);
        std::string error;
        EXPECT_TRUE(gif.start(path_, error)) << error;
        double t = 100.0;
        for (const platform::Frame& f : pictures) {
            gif.frame(f, t);
            t += step;
        }
        EXPECT_TRUE(gif.stop(t - step, error)) << error;
        Decoded d;
        EXPECT_TRUE(Decode(path_, d));
        return d;
    }
    std::string path_;
};

// Pictures that change in every way a screen does: a pixel, far corners,
// a box of few colours, every colour at once, nothing, noise.
std::vector<platform::Frame> Changes() {
    std::vector<platform::Frame> frames;
    platform::Frame f = Filled(1);
    frames.push_back(f);
    f.pixels[640 * 349 + 639] = 14;  // one pixel at the far corner
    frames.push_back(f);
    f.pixels[0] = 2;
    f.pixels[640 * 349 + 639] = 1;  // two corners
    frames.push_back(f);
    Box(f, 100, 50, 200, 100, 0);
    Box(f, 120, 60, 50, 20, 3);
    frames.push_back(f);
    for (int c = 0; c < 16; ++c) Box(f, 10 + c * 30, 200, 25, 100, uint8_t(c));  // all 16 colours change
    frames.push_back(f);
    frames.push_back(f);  // unchanged: the frame before is held longer
    std::mt19937 random(7);
    for (int i = 0; i < 3; ++i) {
        for (int k = 0; k < 5000; ++k) f.pixels[random() % f.pixels.size()] = uint8_t(random() % 16);
        frames.push_back(f);
    }
    for (uint8_t& p : f.pixels) p = uint8_t(random() % 16);
    frames.push_back(f);
    Box(f, 0, 0, 640, 350, 9);
    frames.push_back(f);
    // Stripes of a period no row shares: the string table fills with long
    // strings, and is kept full rather than learnt again.
    for (size_t i = 0; i < f.pixels.size(); ++i) f.pixels[i] = uint8_t((i * 7 / 3 + i / 641) % 11);
    frames.push_back(f);
    for (size_t i = 0; i < f.pixels.size(); i += 2) f.pixels[i] = 3;  // few colours: fewer bits a code
    frames.push_back(f);
    // Noise of two colours past the first eight, then new noise of them,
    // half its pixels unchanged: long enough that a table of the frame's
    // own pays for itself.
    for (int i = 0; i < 2; ++i) {
        for (uint8_t& p : f.pixels) p = random() % 2 ? 9 : 13;
        frames.push_back(f);
    }
    return frames;
}

TEST_F(Gif, EveryFrameDrawnOverTheOnesBeforeIsThePictureRecorded) {
    const std::vector<platform::Frame> pictures = Changes();
    const Decoded d = Record(pictures);
    EXPECT_EQ(d.signature, "GIF89a");  // delays, transparency and the loop block are GIF89a's
    EXPECT_EQ(d.width, 640);
    EXPECT_EQ(d.height, 350);
    std::vector<const platform::Frame*> expected;
    for (const platform::Frame& f : pictures)
        if (expected.empty() || f.pixels != expected.back()->pixels) expected.push_back(&f);
    ASSERT_EQ(d.screens.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_TRUE(d.screens[i] == expected[i]->pixels) << "frame " << i;
    // Each shown for as long as it stayed; the unchanged one adds to the one before.
    EXPECT_EQ(d.delays[4], 100);
    EXPECT_EQ(d.delays[1], 50);
}

TEST_F(Gif, AFrameIsTheRectangleThatChangedWithTheRestLeftAlone) {
    const Decoded d = Record(Changes());
    ASSERT_GE(d.images.size(), 4u);
    EXPECT_EQ(d.images[0], (std::array<int, 4>{0, 0, 640, 350}));
    EXPECT_EQ(d.images[1], (std::array<int, 4>{639, 349, 1, 1}));
    EXPECT_EQ(d.images[2], (std::array<int, 4>{0, 0, 640, 350}));  // both corners
    EXPECT_EQ(d.images[3], (std::array<int, 4>{100, 50, 200, 100}));

    // Two corners of a noisy screen: a rectangle of the whole screen, the
    // rest transparent, so the frame costs little more than the two pixels.
    platform::Frame noise = Filled(0);
    std::mt19937 random(3);
    for (uint8_t& p : noise.pixels) p = uint8_t(random() % 16);
    Record({noise});
    const auto alone = fs::file_size(path_);
    platform::Frame corners = noise;
    corners.pixels.front() ^= 1;
    corners.pixels.back() ^= 1;
    const Decoded two = Record({noise, corners});
    ASSERT_EQ(two.images.size(), 2u);
    EXPECT_EQ(two.images[1], (std::array<int, 4>{0, 0, 640, 350}));
    EXPECT_NE(two.transparent[1], NO_TRANSPARENT_COLOR);
    EXPECT_LT(fs::file_size(path_) - alone, 2000u);
}

TEST_F(Gif, TheLastFrameIsHeldAndTheLoopIsAsAsked) {
    platform::Frame a = Filled(1), b = Filled(2);
    struct Case {
        int plays;
        std::vector<std::vector<uint8_t>> blocks;
    };
    for (const Case& c : {Case{0, {{1, 0, 0}}}, Case{1, {}}, Case{3, {{1, 2, 0}}}, Case{65535, {{1, 0xFE, 0xFF}}}}) {
        SCOPED_TRACE(c.plays);
        const Decoded d = Record({a, b}, 0.01, c.plays);
        EXPECT_EQ(d.loopBlocks, c.blocks);
        ASSERT_EQ(d.delays.size(), 2u);
        EXPECT_EQ(d.delays[0], 1);
        EXPECT_EQ(d.delays[1], 300);  // ended on a change: held three seconds, not flashed
    }
}

// 4:3: every mode's frames 640 x 480, rows repeated as the monitor drew them.
TEST_F(Gif, FourByThreeFramesAreTheMonitorsPicture) {
    platform::Frame lines350 = Filled(1), lines200 = Filled(0, 200), lines480 = Filled(3, 480);
    for (int y = 0; y < 350; ++y) lines350.pixels[size_t(y) * 640] = uint8_t(y % 16);
    for (int y = 0; y < 200; ++y) lines200.pixels[size_t(y) * 640 + 5] = uint8_t(y % 16);
    const Decoded d = Record({lines350, lines200, lines480}, 0.5, 0, true);
    EXPECT_EQ(d.width, 640);
    EXPECT_EQ(d.height, 480);
    ASSERT_EQ(d.screens.size(), 3u);
    EXPECT_TRUE(d.screens[0] == FourByThree(lines350).pixels);
    EXPECT_TRUE(d.screens[1] == FourByThree(lines200).pixels);
    EXPECT_TRUE(d.screens[2] == lines480.pixels);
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

// At its bound the recording ends whole after the last frame that fitted,
// is kept, says so, and asks the run to end.
TEST_F(Gif, ARecordingEndsWholeAtItsBound) {
    // The whole recording's size, then a bound one byte short of it: every
    // frame but the last is kept, and the file fills the bound that far
    // (frames are measured as encoded, not by the most one could take).
    auto record = [&](uint64_t bound, std::string& error) {
        GifRecorder gif;
        gif.setMaxBytes(bound);
        EXPECT_TRUE(gif.start(path_, error)) << error;
        for (int i = 0; i < 6; ++i) gif.frame(Filled(uint8_t(i)), 100.0 + i);
        return gif.stop(110.0, error);
    };
    std::string error;
    ASSERT_TRUE(record(UINT64_MAX, error)) << error;
    const uint64_t whole = fs::file_size(path_);
    ASSERT_FALSE(record(whole - 1, error));
    EXPECT_EQ(error, path_ + " stopped at the bound of " + std::to_string(whole - 1) +
                         " bytes (--max-output), after 5 frames");
    Decoded d;
    ASSERT_TRUE(Decode(path_, d));
    ASSERT_EQ(d.screens.size(), 5u);
    EXPECT_EQ(d.screens[4], Filled(4).pixels);
    EXPECT_LE(fs::file_size(path_), whole - 1);
    EXPECT_EQ(StopRequested(), kExitOutputsLost);
    ClearStopRequest();
}

// A recording never stopped (the run was ended by a signal) is removed and
// the older file kept.
TEST_F(Gif, AnUnstoppedRecordingLeavesTheOlderFile) {
    std::ofstream(path_) << "an older recording";
    {
        GifRecorder gif;
        std::string error;
        ASSERT_TRUE(gif.start(path_, error)) << error;
        gif.frame(Filled(1), 100.0);
        gif.frame(Filled(2), 101.0);
    }
    std::ifstream in(path_);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "an older recording");
    for (const auto& e : fs::directory_iterator(fs::path(path_).parent_path()))
        EXPECT_NE(e.path().filename().string().rfind("." + fs::path(path_).filename().string().substr(0, 20), 0), 0u)
            << "left behind: " << e.path();
}

// The real program at max speed: the GIF still plays for the run's own time
// (the virtual clock), one size throughout, starts after the DOS screen, and
// its last frame is the screen the run ended on (its exit snapshot).
TEST_F(Gif, AHeadlessRunAtMaxSpeedPlaysAtThePeriodsPace) {
    const std::string shots = path_ + ".d";
    const std::string command = std::string("'") + DORVEN_BUILD_DIR +
                                "/dorven-demo' --headless --keys wait:3s --record '" + path_ + "' --snapshots '" +
                                shots + "' >/dev/null 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);  // the script ran out, as asked
    Decoded d;
    ASSERT_TRUE(Decode(path_, d));
    EXPECT_EQ(d.width, 640);
    EXPECT_EQ(d.height, 350);
    EXPECT_GT(d.screens.size(), 10u);  // the title draws itself bit by bit
    // Three seconds of the run's clock, less the moment before the first
    // mode set; the last frame held three seconds more.
    EXPECT_GE(d.totalCs() - d.delays.back(), 280);
    EXPECT_LE(d.totalCs() - d.delays.back(), 301);
    EXPECT_GE(d.delays.back(), 300);
    for (size_t i = 1; i < d.screens.size(); ++i) EXPECT_NE(d.screens[i], d.screens[i - 1]) << i;
    png::RgbaPicture last;
    std::string error;
    ASSERT_TRUE(png::ReadPngAsRgba(shots + "/001-title-exit.png", 1024, last, error)) << error;
    std::vector<uint8_t> colours;
    for (size_t i = 0; i + 3 < last.rgba.size(); i += 4)
        colours.push_back(uint8_t(EgaIndex({last.rgba[i], last.rgba[i + 1], last.rgba[i + 2]})));
    EXPECT_TRUE(d.screens.back() == colours);
}

}  // namespace
}  // namespace dorven::frontend
