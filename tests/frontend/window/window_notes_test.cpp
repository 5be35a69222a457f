// The window's small pure parts: how long a note stays over the picture and
// its pixels in the ROM font, the plain window name for X11 tools, and the
// state file kept between runs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "frontend/window/on_screen_message.hpp"
#include "frontend/window/window_state.hpp"
#include "frontend/window/x11_window.hpp"

namespace dorven::frontend {
namespace {

constexpr int64_t kS = 1'000'000'000;

TEST(OnScreenMessage, ANoteStaysAFewSecondsAndEndsOnce) {
    OnScreenMessage m;
    EXPECT_EQ(m.text(0), "");
    EXPECT_FALSE(m.ended(100 * kS));
    m.show("speed max", 10 * kS);
    EXPECT_EQ(m.text(10 * kS), "speed max");
    EXPECT_EQ(m.text(13 * kS - 1), "speed max");
    EXPECT_EQ(m.untilNs(), 13 * kS);
    EXPECT_FALSE(m.ended(13 * kS - 1));
    EXPECT_EQ(m.text(13 * kS), "");
    EXPECT_TRUE(m.ended(13 * kS));  // once: the picture is drawn again without it
    EXPECT_FALSE(m.ended(14 * kS));
    EXPECT_EQ(m.untilNs(), 0);
}

TEST(OnScreenMessage, ALaterNoteReplacesTheFirstAndHasItsOwnTime) {
    OnScreenMessage m;
    m.show("speed clone", 0);
    const uint64_t first = m.serial();
    m.show("speed max", 2 * kS);
    EXPECT_NE(m.serial(), first);  // drawn afresh
    EXPECT_EQ(m.text(4 * kS), "speed max");
    EXPECT_FALSE(m.ended(4 * kS));
    EXPECT_TRUE(m.ended(5 * kS));
    // An empty note (the pause's end) takes the last one away at once.
    m.show("paused", 6 * kS);
    m.show("", 7 * kS, 0);
    EXPECT_EQ(m.text(7 * kS), "");
    EXPECT_FALSE(m.ended(8 * kS));  // nothing was on show to end
}

TEST(OnScreenMessage, PixelsAreTheGlyphsInInkOnTheBandWithinItsLength) {
    // A font whose character c has only bit (c & 7) set in row c & 15.
    const auto glyph = [](uint8_t c, int row) { return uint8_t(row == (c & 15) ? (0x80 >> (c & 7)) : 0); };
    const MessagePixels p = DrawMessagePixels("AB", glyph, 10, 4);
    ASSERT_EQ(p.width, 2 * 8 + 8);
    ASSERT_EQ(p.height, 16 + 8);
    auto at = [&](int x, int y) { return p.argb[size_t(y) * size_t(p.width) + size_t(x)]; };
    int ink = 0;
    for (uint32_t px : p.argb) ink += px == kMessageInk;
    EXPECT_EQ(ink, 2);
    EXPECT_EQ(at(4 + ('A' & 7), 4 + ('A' & 15)), kMessageInk);
    EXPECT_EQ(at(4 + 8 + ('B' & 7), 4 + ('B' & 15)), kMessageInk);
    EXPECT_EQ(at(0, 0), kMessagePaper);
    // Cut to the room there is; nothing for no room or no text.
    EXPECT_EQ(DrawMessagePixels("ABCDEF", glyph, 3, 0).width, 24);
    EXPECT_EQ(DrawMessagePixels("ABC", glyph, 0).width, 0);
    EXPECT_TRUE(DrawMessagePixels("", glyph, 10).argb.empty());
}

TEST(PlainWindowName, TheTitleInAsciiForToolsThatReadWmName) {
    EXPECT_EQ(PlainWindowName("DORVEN Demo \u2014 mode 9 \u2014 speed max"), "DORVEN Demo - mode 9 - speed max");
    EXPECT_EQ(PlainWindowName("caf\u00e9 \u263a!"), "caf? ?!");
    EXPECT_EQ(PlainWindowName(std::string("\xe2\x80", 2)), "?");  // a cut character
}

TEST(WindowState, ReadsWhatItWritesAndForgetsWhatItDoesNotKnow) {
    WindowState s;
    s.x = -20;
    s.y = 40;
    s.width = 1280;
    s.height = 1050;
    s.fullscreen = false;
    s.aspect = true;
    s.strictScaling = true;
    s.speed = "clone";
    EXPECT_EQ(ParseWindowState(FormatWindowState(s)), s);

    const WindowState odd = ParseWindowState(
        "# a comment\r\nwidth=0\nheight = 700 \r\nx=12abc\ny=99999999999\nfullscreen=yes\naspect=false\n"
        "speed=0\nstrict-scaling=true\nunknown=1\nno equals sign\n");
    EXPECT_FALSE(odd.width);  // a window of no size
    EXPECT_EQ(odd.height, 700);
    EXPECT_FALSE(odd.x);
    EXPECT_FALSE(odd.y);
    EXPECT_FALSE(odd.fullscreen);  // only true or false
    EXPECT_EQ(odd.aspect, false);
    EXPECT_FALSE(odd.speed);  // not a speed --speed takes
    EXPECT_EQ(odd.strictScaling, true);
    EXPECT_EQ(ParseWindowState("speed=250").speed, "250");
    EXPECT_EQ(ParseWindowState(""), WindowState{});
}

TEST(WindowState, TheCommandLineAndTheSettingsFileWinOverIt) {
    WindowState s;
    s.fullscreen = true;
    s.aspect = false;
    s.strictScaling = true;
    s.speed = "250";

    Options free;  // nothing given: the state is taken
    ApplyWindowState(s, free);
    EXPECT_TRUE(free.fullscreen);
    EXPECT_TRUE(free.noAspect);
    EXPECT_TRUE(free.strictScaling);
    EXPECT_EQ(free.speed, Speed::Custom);
    EXPECT_EQ(free.customNs, 250u);
    EXPECT_FALSE(free.speedGiven);  // remembered, not given

    Options given;  // each given: the state is not taken
    given.fullscreenGiven = given.aspectGiven = given.strictScalingGiven = given.speedGiven = true;
    given.speed = Speed::Max;
    ApplyWindowState(s, given);
    EXPECT_FALSE(given.fullscreen);
    EXPECT_FALSE(given.noAspect);
    EXPECT_FALSE(given.strictScaling);
    EXPECT_EQ(given.speed, Speed::Max);

    Options none;  // an empty state changes nothing
    ApplyWindowState(WindowState{}, none);
    EXPECT_EQ(none.speed, Speed::Period);
    EXPECT_FALSE(none.fullscreen);
}

class WindowStateFile : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/dorven-state-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    std::filesystem::path dir_;
};

TEST_F(WindowStateFile, WrittenWholeIntoAFolderItMakesAndReadBack) {
    const std::string path = (dir_ / "a" / "dorven" / "window-state").string();
    WindowState none;
    std::string error;
    ASSERT_TRUE(ReadWindowState(path, none, error)) << error;  // no file yet: nothing remembered
    EXPECT_EQ(none, WindowState{});
    WindowState s;
    s.width = 800;
    s.speed = "max";
    ASSERT_TRUE(WriteWindowState(path, s, error)) << error;
    WindowState back;
    ASSERT_TRUE(ReadWindowState(path, back, error)) << error;
    EXPECT_EQ(back, s);
    // Nothing left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "a" / "dorven"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(WindowStateFile, AFolderInItsPlaceIsAReasonNotACrash) {
    std::filesystem::create_directories(dir_ / "window-state");
    WindowState s;
    s.width = 800;
    std::string error;
    EXPECT_FALSE(ReadWindowState((dir_ / "window-state").string(), s, error));
    EXPECT_NE(error.find("window-state"), std::string::npos);
    EXPECT_EQ(s, WindowState{});
    error.clear();
    EXPECT_FALSE(WriteWindowState((dir_ / "window-state").string(), s, error));
    EXPECT_FALSE(error.empty());
    // A file where its folder should be.
    std::ofstream(dir_ / "plain").put('x');
    error.clear();
    EXPECT_FALSE(WriteWindowState((dir_ / "plain" / "window-state").string(), s, error));
    EXPECT_FALSE(error.empty());
}

TEST(WindowStatePath, EachProgramsOwnUnderXdgStateHomeElseTheHomeFolder) {
    const char* oldXdg = std::getenv("XDG_STATE_HOME");
    const char* oldHome = std::getenv("HOME");
    const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    setenv("XDG_STATE_HOME", "/somewhere/state", 1);
    EXPECT_EQ(WindowStatePath("dorven-demo"), "/somewhere/state/dorven/dorven-demo/window-state");
    EXPECT_EQ(WindowStatePath("bounce"), "/somewhere/state/dorven/bounce/window-state");
    EXPECT_EQ(WindowStatePath("../my game"), "/somewhere/state/dorven/.._my_game/window-state");
    EXPECT_EQ(WindowStatePath(".."), "/somewhere/state/dorven/program/window-state");
    setenv("XDG_STATE_HOME", "", 1);
    setenv("HOME", "/home/user", 1);
    EXPECT_EQ(WindowStatePath("dorven-fonted"), "/home/user/.local/state/dorven/dorven-fonted/window-state");
    unsetenv("HOME");
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(WindowStatePath("dorven-demo"), "");
    if (oldXdg) setenv("XDG_STATE_HOME", savedXdg.c_str(), 1);
    if (oldHome) setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace dorven::frontend
