// The image handling screen on the real BINARY.BIN, and the line-image demo
// inside it on a picture of the test's own: the two-plane copy, the four
// coloured copies, the table, the scan's place in DataBuffer, the XOR
// overlay, the timed drawing and the screen names the snapshots carry.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "formats/run_encoder.hpp"
#include "platform/host_strings.hpp"
#include "programs/demo/furniture.hpp"
#include "programs/demo/screens/screens.hpp"
#include "tests/programs/demo/text_demo_fixture.hpp"

namespace dorven::demo::testing {
namespace {

const std::string kDataFile = std::string(DORVEN_BUILD_DIR) + "/BINARY.BIN";

// The image screen's waits: 0 and 1 its messages, 2..6 the line-image demo,
// then the plane captures (7..11) and the table (12).
constexpr size_t kLineImageKeys = 5;
constexpr size_t kImageKeys = 13;

class ImageScreenFixture : public DemoFixture {
protected:
    void start() {
        startIn(9);
        DrawScreenFrame(d);
        d.dataBufferSegment = m.host.AllocateArray(Demo::kDataBufferBytes);
        m.host.setDataBuffer(d.dataBufferSegment, Demo::kDataBufferWords);
    }

    // Types `count` spaces; false when the screen is left waiting for more.
    bool runWith(void (*screen)(Demo&), size_t count) {
        console.keys.assign(count, kSpace);
        try {
            screen(d);
        } catch (const KeysUsedUp&) {
            return false;
        }
        EXPECT_TRUE(console.keys.empty());
        return true;
    }

    uint8_t bufferByte(uint32_t at) { return m.memory.read8(d.dataBufferSegment, uint16_t(at)); }
};

// --- Image handling, on the program's own data ----------------------------

class ImageHandlingTest : public ImageScreenFixture {
protected:
    void SetUp() override {
        start();
        m.host.LoadMemoryImage(kDataFile, d.dataBufferSegment, 0, Demo::kDataBufferBytes);
        // The test image alone on a screen of its own, at the screen's second place.
        ref.host.SetScreenMode(9);
        const uint16_t seg = ref.host.AllocateArray(Demo::kDataBufferBytes);
        ref.host.LoadMemoryImage(kDataFile, seg, 0, Demo::kDataBufferBytes);
        lib::DIMAGE(ref, 2, 101, 0, seg, 0, 0, lib::kVideoSegment);
        m.host.setScreenName("image-handling");  // as the sequence names it
    }
    int image(int x, int y) const { return ref.adapter.pixel(x, y); }

    Machine ref;
};

TEST_F(ImageHandlingTest, TheCopyFromTheBlueAndTheGreenCaptureEqualsTheRectangle) {
    ASSERT_FALSE(runWith(ImageHandlingScreen, 10));  // waiting after the green plane
    int coloured = 0;
    for (int dy = 0; dy <= 140; ++dy)
        for (int dx = 0; dx <= 220; ++dx) {
            const int want = image(100 + dx, 110 + dy);
            coloured += want != 0;
            ASSERT_EQ(px(392 + dx, 110 + dy), want) << dx << "," << dy;
            ASSERT_EQ(px(100 + dx, 110 + dy), want) << dx << "," << dy;
        }
    EXPECT_GT(coloured, 10000);
}

TEST_F(ImageHandlingTest, TheFourCopiesDifferOnlyInThePlaneThatHoldsTheShape) {
    ASSERT_FALSE(runWith(ImageHandlingScreen, 11));  // waiting under the four copies
    int shape = 0;
    for (int dy = 0; dy <= 140; ++dy)
        for (int dx = 0; dx <= 120; ++dx) {
            const int bit = image(100 + dx, 110 + dy) & 1;
            shape += bit;
            const int at[4] = {40, 184, 328, 472};
            for (int p = 0; p < 4; ++p)
                ASSERT_EQ(px(at[p] + dx, 110 + dy), bit << p) << "copy " << p << " " << dx << "," << dy;
        }
    EXPECT_GT(shape, 2000);
    EXPECT_LT(shape, 121 * 141 - 2000);
    // The panel was cleared first: nothing of the test image is left between them.
    EXPECT_EQ(px(170, 200), 0);
    EXPECT_EQ(px(600, 200), 0);
}

TEST_F(ImageHandlingTest, TheTableIsShownAsStoredWithItsHeaderInYellow) {
    std::string header, last, prompt;
    console.beforeKey = [&](size_t key) {
        if (key != kImageKeys - 1) return;
        header = textAt(24, 275, 74, 14);
        last = textAt(24, 315, 74, 2);
    };
    ASSERT_TRUE(runWith(ImageHandlingScreen, kImageKeys));
    EXPECT_EQ(header, "   Image Placement Method      Memory     Savings   Display Time   Savings");
    // The box's gray follows the stored text.
    EXPECT_EQ(last, "            DORVEN's DIMAGE   7430 bytes   82.5%      0.110 sec.    56.5% ");
    EXPECT_EQ(d.MessageColors[1], d.ColorGreen);
}

TEST_F(ImageHandlingTest, TheScanEndsInsideDataBufferAndKeepsTheLogosHeaderBytes) {
    uint8_t logoHeader[6];
    for (int i = 0; i < 6; ++i) logoHeader[i] = bufferByte(8008 + uint32_t(i));
    ASSERT_TRUE(runWith(ImageHandlingScreen, kImageKeys));

    const int corners[4] = {96, 110, 320, 250};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(m.memory.read16(d.dataBufferSegment, uint16_t(8000 + 2 * i)), corners[i]);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bufferByte(8008 + uint32_t(i)), logoHeader[i]) << i;
    // Walk the runs over the 141 rows of 225 pixels: the last group ends
    // within the buffer's 21,402 bytes.
    uint32_t at = 8014;
    int covered = 0, run = 0;
    while (covered < 225 * 141) {
        const uint8_t length = run % 2 == 0 ? bufferByte(at) : bufferByte(at + 2);
        ASSERT_GT(length, 0) << "run " << run;
        covered += length;
        if (run++ % 2 == 1) at += 3;
    }
    if (run % 2 == 1) at += 3;
    EXPECT_LE(at, Demo::kDataBufferBytes);
}

TEST_F(ImageHandlingTest, SnapshotsDuringTheLineImagePartSayLineImage) {
    std::vector<std::string> names;
    console.beforeKey = [&](size_t) { names.push_back(m.host.screenName()); };
    ASSERT_TRUE(runWith(ImageHandlingScreen, kImageKeys));
    std::vector<std::string> want(kImageKeys, "image-handling");
    for (size_t k = 2; k < 2 + kLineImageKeys; ++k) want[k] = "line-image";
    EXPECT_EQ(names, want);
}

// --- The line-image demo on a picture of the test's own -------------------

// Every colour, in diagonal stripes: runs of 1 to 7 pixels, shifted per row.
int Pattern(int x, int y) { return ((x + 2 * y) / 7 + y / 5) % 16; }
// Each pixel a run of its own: far more than DataBuffer can hold.
int Busy(int x, int y) { return (x + 3 * y) % 16; }

class LineImageTest : public ImageScreenFixture {
protected:
    void SetUp() override { start(); }

    // Puts a picture on the scanned rectangle (96,110)-(320,250).
    void paint(int (*colour)(int, int)) {
        // An array of its own: the busy picture needs more than DataBuffer has.
        const uint16_t seg = m.host.AllocateArray(0xFFF0);
        formats::RunEncoder encoder;
        for (int y = 110; y <= 250; ++y) {
            encoder.beginRow();
            for (int x = 96; x <= 320; ++x) encoder.add(uint8_t(colour(x, y)));
        }
        const std::vector<uint8_t> groups = encoder.finish();
        const uint16_t corners[4] = {96, 110, 320, 250};
        for (int i = 0; i < 4; ++i) m.memory.write16(seg, uint16_t(2 * i), corners[i]);
        ASSERT_LT(14 + groups.size(), 0xFFF0u);
        for (size_t i = 0; i < groups.size(); ++i) m.memory.write8(seg, uint16_t(14 + i), groups[i]);
        lib::DIMAGE(m, 96, 110, 0, seg, 0, 0, lib::kVideoSegment);
        m.host.FreeArray(seg);
    }

    std::string timeLine() const { return textAt(24, 315, 42, 2); }
};

TEST_F(LineImageTest, TheTimedDrawingReproducesTheScannedRectangleOnTheClearedPanel) {
    paint(Pattern);
    ASSERT_FALSE(runWith(LineImageScreen, 1));  // waiting under the measured time
    for (int y = 100; y <= 260; ++y)
        for (int x = 1; x <= 638; ++x) {
            const bool inside = x >= 96 && x <= 320 && y >= 110 && y <= 250;
            ASSERT_EQ(px(x, y), inside ? Pattern(x, y) : 0) << x << "," << y;
        }
}

TEST_F(LineImageTest, TheXorCopyShowsTheXorOfOverlapsAndTheImagesOwnColoursAtItsEdges) {
    paint(Pattern);
    ASSERT_FALSE(runWith(LineImageScreen, 4));  // waiting after the XOR copy
    auto I = [](int dx, int dy) { return Pattern(96 + dx, 110 + dy); };
    for (int dy = 0; dy <= 141; ++dy)
        for (int dx = 0; dx <= 225; ++dx) {
            const bool first = dx <= 224 && dy <= 140, second = dx >= 1 && dy >= 1;
            const int want = (first ? I(dx, dy) : 0) ^ (second ? I(dx - 1, dy - 1) : 0);
            ASSERT_EQ(px(384 + dx, 110 + dy), want) << dx << "," << dy;
        }
    // The copy the XOR went over sits on black: its left and top edges show.
    EXPECT_EQ(px(383, 150), 0);
    EXPECT_EQ(px(610, 150), 0);
}

TEST_F(LineImageTest, AScanTooBusyForDataBufferStopsAtItsEndAndKeepsTheHeaderBytes) {
    paint(Busy);
    // Bytes 8 to 13 as the logo left them, and marks after DataBuffer.
    const uint8_t header[6] = {1, 7, 0xDE, 0xAD, 0xBE, 0xEF};
    for (int i = 0; i < 6; ++i) m.memory.write8(d.dataBufferSegment, uint16_t(8008 + i), header[i]);
    for (uint32_t at = Demo::kDataBufferBytes; at < 0x10000; ++at)
        m.memory.write8(d.dataBufferSegment, uint16_t(at), 0xA5);
    ASSERT_TRUE(runWith(LineImageScreen, kLineImageKeys));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(bufferByte(8008 + uint32_t(i)), header[i]);
    for (uint32_t at = Demo::kDataBufferBytes; at < 0x10000; ++at) ASSERT_EQ(bufferByte(at), 0xA5) << at;
    // Up to the end of the buffer the image is the true one.
    EXPECT_EQ(bufferByte(8014), 1);
    EXPECT_EQ(bufferByte(8015), uint8_t(Busy(96, 110) << 4 | Busy(97, 110)));
}

TEST_F(LineImageTest, OnAFastMachineTheTimeIsZeroAfterItsBlank) {
    m.costs = {0, 0, 0};
    paint(Pattern);
    ASSERT_FALSE(runWith(LineImageScreen, 1));
    EXPECT_EQ(timeLine(), "Time to overlay image: 0 seconds          ");
    // The four lines above it stay from the showing before.
    EXPECT_EQ(textAt(24, 305, 10, 2), "image.  Pr");
}

// The time shown is whole DOS ticks of the virtual clock: t2 - t1 for the
// readings before and after the drawing, whose cost is the same whatever
// the screen holds.
class LineImageTimeTest : public LineImageTest, public ::testing::WithParamInterface<double> {};

TEST_P(LineImageTimeTest, TheShownTimeIsTheTicksBetweenTheReadingsInTheHostsForm) {
    m.costs = platform::BusCosts::period();
    const double startAt = GetParam();
    platform::Clock clock;  // as it was when the drawing started
    uint64_t busAtT1 = 0;
    console.beforeKey = [&](size_t key) {
        if (key != 0) return;
        // The clock then reads startAt when the drawing starts.
        m.clock.configure(platform::Clock::Kind::Virtual, startAt - double(m.busNs()) / 1e9);
        busAtT1 = m.busNs();
        clock = m.clock;
    };
    paint(Pattern);
    ASSERT_FALSE(runWith(LineImageScreen, 1));
    const std::string shown = timeLine();

    const uint64_t before = m.busNs();
    lib::DIMAGE(m, 96, 110, 0, d.dataBufferSegment, 8000, 0, lib::kVideoSegment);
    const uint64_t cost = m.busNs() - before;
    double elapsed = clock.ticks(busAtT1 + cost) - clock.ticks(busAtT1);
    if (elapsed < 0) elapsed += platform::Clock::kSecondsPerDay;
    EXPECT_GT(elapsed, 0);
    EXPECT_LT(elapsed, 0.2);
    const std::string number = platform::TrimRight(platform::NumberToString(elapsed));
    EXPECT_EQ(shown, ("Time to overlay image:" + number + " seconds          ").substr(0, 42));
}

// A millisecond before the first tick after nine o'clock, and a start just
// before midnight that the drawing runs past.
const double kTick = platform::Clock::kTickSeconds;
INSTANTIATE_TEST_SUITE_P(StartTimes, LineImageTimeTest,
                         ::testing::Values(std::ceil(9 * 3600.0 / kTick) * kTick - 0.001, 86399.99));

}  // namespace
}  // namespace dorven::demo::testing
