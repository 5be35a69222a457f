// The window for real: keys, full screen, notes, closing and Ctrl+C, with
// the test helper program (window_end_to_end_fixture.hpp has the set-up).

#include <signal.h>

#include "platform/ega_palette.hpp"
#include "tests/frontend/window/window_end_to_end_fixture.hpp"

namespace dorven::frontend::window_test {
namespace {

TEST_F(WindowEndToEnd, KeysReachTheProgramAsThePcGaveThemAndTheFrontEndKeysDoNot) {
    ASSERT_TRUE(startHelper());
    const std::string window = waitForHelperWindow();
    ASSERT_FALSE(window.empty()) << ReadFile(dir_ / "helper.out");
    // Alt+Enter switches full screen on and off; the pause key holds the
    // program until the next key, which is dropped.
    typeKeys({"alt+r", "F12", "a", "shift+a", "Up", "alt+Return", "F1", "alt+Return", "Pause", "x", "Return", "ctrl+c",
              "alt+m", "Escape"});
    EXPECT_EQ(program_.wait(10000ms), 0) << ReadFile(dir_ / "helper.out");
    const std::vector<std::string> expected = {"00 13", "61", "41",    "00 48", "00 3b",
                                               "0d",    "03", "00 32", "1b",    "exit 0"};
    EXPECT_EQ(loggedKeys(), expected) << ReadFile(dir_ / "keys.log");
    // F12 took a screenshot instead.
    EXPECT_TRUE(fs::exists(dir_ / "dorven-001.png"));
}

// Tools that read only the plain WM_NAME find the window by its title.
TEST_F(WindowEndToEnd, XdotoolFindsTheWindowByItsName) {
    ASSERT_TRUE(startHelper());
    const std::string window = waitForWindow("window-test-helper");
    ASSERT_FALSE(window.empty()) << ReadFile(dir_ / "helper.out");
    std::string found;
    EXPECT_TRUE(waitUntil(
        [&] {
            found = xdotool({"search", "--name", "DORVEN Demo - mode 9 - speed period"});
            return found == window + "\n";
        },
        10000ms))
        << "found '" << found << "', window " << window;
    EXPECT_EQ(xdotool({"search", "--name", "DORVEN"}), window + "\n");
    typeKeys({"Escape"});
    EXPECT_EQ(program_.wait(10000ms), 0) << ReadFile(dir_ / "helper.out");
}

// This server has no window manager: full screen fills the display, and the
// second Alt+Enter brings the window back at its size, the picture drawn
// for the size the window has (the helper's grey box, 100,100 to 538,244 of
// 640 x 350, lands where that size puts it).
// Through SDL's renderer and through the window's surface.
class WindowPresenter : public WindowEndToEnd, public ::testing::WithParamInterface<const char*> {};

TEST_P(WindowPresenter, WithoutAWindowManagerItFillsTheDisplayAndComesBack) {
    ASSERT_TRUE(startHelper(9, GetParam()));
    const std::string window = waitForWindow("window-test-helper");
    ASSERT_FALSE(window.empty()) << ReadFile(dir_ / "helper.out");
    const std::vector<int> before = geometry(window);
    ASSERT_EQ(before[2], 640);
    ASSERT_EQ(before[3], 480);
    const std::string grey = "aaaaaa", black = "000000";
    EXPECT_TRUE(waitUntil([&] { return pixel(window, 320, 240) == grey; }, 10000ms)) << pixel(window, 320, 240);

    typeKeys({"alt+Return"});
    EXPECT_TRUE(waitUntil(
        [&] {
            return geometry(window) == std::vector<int>{0, 0, 1600, 1200};
        },
        10000ms))
        << geometry(window)[2] << "x" << geometry(window)[3];
    // 1600 x 1200 is 4:3: the box is 250..1345 across, 343..837 down.
    EXPECT_TRUE(waitUntil([&] { return pixel(window, 1300, 800) == grey; }, 10000ms)) << pixel(window, 1300, 800);
    EXPECT_EQ(pixel(window, 1400, 900), black);

    typeKeys({"alt+Return"});
    EXPECT_TRUE(waitUntil([&] { return geometry(window) == before; }, 10000ms))
        << geometry(window)[2] << "x" << geometry(window)[3];
    // Drawn for 640 x 480 again, not for the display cut off at the window.
    EXPECT_TRUE(waitUntil([&] { return pixel(window, 320, 240) == grey; }, 10000ms)) << pixel(window, 320, 240);
    EXPECT_EQ(pixel(window, 600, 400), black);
    typeKeys({"Escape"});
    EXPECT_EQ(program_.wait(10000ms), 0) << ReadFile(dir_ / "helper.out");
}

// A front-end key's note shows over the picture, at the window's top left in
// the ROM font's light yellow; the screenshot taken meanwhile is the
// machine's screen alone (the helper's has no yellow).
TEST_P(WindowPresenter, NotesShowOverThePictureAndNeverInTheScreenshot) {
    ASSERT_TRUE(startHelper(9, GetParam()));
    const std::string window = waitForWindow("window-test-helper");
    ASSERT_FALSE(window.empty()) << ReadFile(dir_ / "helper.out");
    EXPECT_EQ(countColour(window, 0, 0, 320, 64, "ffff55"), 0);
    typeKeys({"F12"});
    EXPECT_TRUE(waitUntil([&] { return countColour(window, 0, 0, 320, 64, "ffff55") > 50; }, 10000ms))
        << countColour(window, 0, 0, 320, 64, "ffff55");
    EXPECT_EQ(countColour(window, 0, 100, 640, 380, "ffff55"), 0);  // the note only
    typeKeys({"Escape"});
    EXPECT_EQ(program_.wait(10000ms), 0) << ReadFile(dir_ / "helper.out");
    const PngInfo shot = LoadPng(dir_ / "dorven-001.png");
    ASSERT_TRUE(shot.ok);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) ASSERT_NE(shot.at(x, y), 0xFFFF55u) << x << "," << y;
}
INSTANTIATE_TEST_SUITE_P(Presenters, WindowPresenter, ::testing::Values("renderer", "surface"));

// --fullscreen on a server with no window manager fills the display from
// the start; the window keeps that and the speed for the next run, whose
// command line still wins.
TEST_F(WindowEndToEnd, FullScreenFromTheStartAndTheStateTheNextRunFinds) {
    const fs::path data = fs::path(DORVEN_BUILD_DIR) / "BINARY.BIN";
    if (!fs::exists(data)) GTEST_SKIP() << "no BINARY.BIN in " << DORVEN_BUILD_DIR;
    fs::copy_file(data, dir_ / "BINARY.BIN");
    const std::string demo = std::string(DORVEN_BUILD_DIR) + "/dorven-demo";
    const auto run = [&](const std::vector<std::string>& args, const std::string& title) {
        std::vector<std::string> all = {demo, "-C", dir_.string()};
        all.insert(all.end(), args.begin(), args.end());
        EXPECT_TRUE(program_.start(all, clientEnv(), dir_, dir_ / "demo.out"));
        const std::string window = waitForWindow("dorven-demo");
        EXPECT_FALSE(window.empty()) << ReadFile(dir_ / "demo.out");
        EXPECT_TRUE(waitForTitle(window, title, 10000ms)) << windowName(window);
        EXPECT_TRUE(waitUntil(
            [&] {
                return geometry(window) == std::vector<int>{0, 0, 1600, 1200};
            },
            10000ms))
            << geometry(window)[2] << "x" << geometry(window)[3];
        Child closer;
        EXPECT_TRUE(closer.start({std::string(DORVEN_BUILD_DIR) + "/window-test-helper", "close", window}, clientEnv(),
                                 dir_, dir_ / "close.out"));
        EXPECT_EQ(closer.wait(5000ms), 0);
        EXPECT_EQ(program_.wait(5000ms), 0) << ReadFile(dir_ / "demo.out");
    };
    run({"--fullscreen", "--speed", "max"}, "DORVEN Demo \u2014 mode 9 \u2014 speed max");
    const std::string state = ReadFile(dir_ / "state" / "dorven" / "dorven-demo" / "window-state");
    EXPECT_NE(state.find("fullscreen=true\n"), std::string::npos) << state;
    EXPECT_NE(state.find("speed=max\n"), std::string::npos) << state;
    if (HasFatalFailure()) return;
    run({}, "DORVEN Demo \u2014 mode 9 \u2014 speed max");
    run({"--speed", "clone"}, "DORVEN Demo \u2014 mode 9 \u2014 speed clone");
    EXPECT_NE(ReadFile(dir_ / "state" / "dorven" / "dorven-demo" / "window-state").find("speed=clone\n"),
              std::string::npos);
}

TEST_F(WindowEndToEnd, AKeyHeldDownRepeatsAsTheTypematicDid) {
    ASSERT_TRUE(startHelper());
    ASSERT_FALSE(waitForHelperWindow().empty()) << ReadFile(dir_ / "helper.out");
    // The X server repeats after 660 ms, 25 times a second: each key is held
    // until the program has had it four times.
    xdotool({"keydown", "Up"});
    EXPECT_TRUE(waitUntil([&] { return countLogged("00 48") >= 4; }, 10000ms)) << ReadFile(dir_ / "keys.log");
    xdotool({"keyup", "Up"});
    xdotool({"keydown", "b"});
    EXPECT_TRUE(waitUntil([&] { return countLogged("62") >= 4; }, 10000ms)) << ReadFile(dir_ / "keys.log");
    xdotool({"keyup", "b"});
    typeKeys({"Escape"});
    EXPECT_EQ(program_.wait(10000ms), 0) << ReadFile(dir_ / "helper.out");
    const std::vector<std::string> keys = loggedKeys();
    const auto count = [&](const char* key) { return std::count(keys.begin(), keys.end(), key); };
    EXPECT_GE(count("00 48"), 4) << ReadFile(dir_ / "keys.log");
    EXPECT_GE(count("62"), 4) << ReadFile(dir_ / "keys.log");
    EXPECT_EQ(size_t(count("00 48") + count("62")) + 2, keys.size()) << ReadFile(dir_ / "keys.log");
}

// The font editor in the window: Edit, down twice and right to character
// 65, Enter to edit it, Alt+I, Enter to keep, Esc, then Quit.
TEST_F(WindowEndToEnd, AltITypedInTheWindowInvertsTheEditedCharacterInTheFont) {
    ASSERT_TRUE(program_.start(
        {std::string(DORVEN_BUILD_DIR) + "/window-test-helper", "editor", (dir_ / "editor.log").string()}, clientEnv(),
        dir_, dir_ / "helper.out"));
    ASSERT_FALSE(waitForHelperWindow("editor.log").empty()) << ReadFile(dir_ / "helper.out");
    typeKeys({"Return", "Down", "Down", "Right", "Return", "alt+i", "Return", "Escape", "Left", "Return"});
    EXPECT_EQ(program_.wait(10000ms), 0) << ReadFile(dir_ / "helper.out");
    std::stringstream log(ReadFile(dir_ / "editor.log"));
    std::string line, before, after, others;
    while (std::getline(log, line)) {
        if (line.rfind("before ", 0) == 0) before = line.substr(7);
        if (line.rfind("after ", 0) == 0) after = line.substr(6);
        if (line.rfind("others changed ", 0) == 0) others = line.substr(15);
    }
    // Row r of character 65 was 65 XOR 17r; inverted, every row XOR FFh.
    std::string expectedBefore, expectedAfter;
    for (int r = 0; r < 14; ++r) {
        char cell[8];
        std::snprintf(cell, sizeof cell, "%s%02x", r ? " " : "", unsigned((65 ^ (17 * r)) & 0xFF));
        expectedBefore += cell;
        std::snprintf(cell, sizeof cell, "%s%02x", r ? " " : "", unsigned(~(65 ^ (17 * r)) & 0xFF));
        expectedAfter += cell;
    }
    EXPECT_EQ(before, expectedBefore) << ReadFile(dir_ / "editor.log");
    EXPECT_EQ(after, expectedAfter) << ReadFile(dir_ / "editor.log");
    EXPECT_EQ(others, "0");
}

TEST_F(WindowEndToEnd, ClosingTheWindowEndsTheProgramWithExitCodeZero) {
    ASSERT_TRUE(startHelper());
    const std::string window = waitForHelperWindow();
    ASSERT_FALSE(window.empty()) << ReadFile(dir_ / "helper.out");
    Child closer;
    ASSERT_TRUE(closer.start({std::string(DORVEN_BUILD_DIR) + "/window-test-helper", "close", window}, clientEnv(),
                             dir_, dir_ / "close.out"));
    EXPECT_EQ(closer.wait(5000ms), 0) << ReadFile(dir_ / "close.out");
    EXPECT_EQ(program_.wait(5000ms), 0) << ReadFile(dir_ / "helper.out");
    EXPECT_EQ(loggedKeys(), std::vector<std::string>{"exit 0"});
}

TEST_F(WindowEndToEnd, CtrlCInTheTerminalEndsTheProgramWithExitCode130) {
    ASSERT_TRUE(startHelper());
    ASSERT_FALSE(waitForHelperWindow().empty()) << ReadFile(dir_ / "helper.out");
    program_.signal(SIGINT);
    EXPECT_EQ(program_.wait(5000ms), 130) << ReadFile(dir_ / "helper.out");
    EXPECT_EQ(loggedKeys(), std::vector<std::string>{"exit 130"});
}

TEST_F(WindowEndToEnd, TextModeShowsTheCellsAndItsScreenshotIs640x400) {
    ASSERT_TRUE(startHelper(0));
    const std::string window = waitForHelperWindow();
    ASSERT_FALSE(window.empty()) << ReadFile(dir_ / "helper.out");
    EXPECT_TRUE(waitForTitle(window, "DORVEN Demo \u2014 mode 0 \u2014 speed period", 10000ms)) << windowName(window);
    typeKeys({"F12", "Escape"});
    EXPECT_EQ(program_.wait(10000ms), 0) << ReadFile(dir_ / "helper.out");
    const PngInfo shot = LoadPng(dir_ / "dorven-001.png");
    ASSERT_TRUE(shot.ok);
    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 400);
    const auto& ega = platform::kEgaColours;
    EXPECT_EQ(shot.at(4, 2), ega[1]);      // the cell's background, above the K
    EXPECT_EQ(shot.at(639, 399), ega[0]);  // the rest of the screen
    bool yellow = false;                   // the K itself
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) yellow = yellow || shot.at(x, y) == ega[14];
    EXPECT_TRUE(yellow);
}

}  // namespace
}  // namespace dorven::frontend::window_test
