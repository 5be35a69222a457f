// The pointer in the window for real: the server's pointer, moved and
// clicked by xdotool, reaches a program that asks for it at the mode pixel
// under it, through the window's scaling and its bars; a press on a bar is
// none; Shift goes with a press. Through SDL's renderer and the window's
// surface, which measure the window each their own way.
#include "tests/frontend/window/window_end_to_end_fixture.hpp"

namespace dorven::frontend::window_test {
namespace {

class WindowPointer : public WindowEndToEnd, public ::testing::WithParamInterface<const char*> {
protected:
    bool startPointerHelper() {
        return program_.start({std::string(DORVEN_BUILD_DIR) + "/window-test-helper", "pointer",
                               (dir_ / "pointer.log").string(), GetParam()},
                              clientEnv(), dir_, dir_ / "helper.out");
    }

    // What the program read, one a line, after "ready".
    std::vector<std::string> logged() { return loggedLines("pointer.log"); }

    bool loggedLine(const std::string& line) {
        return waitUntil(
            [&] {
                const std::vector<std::string> lines = logged();
                return std::find(lines.begin(), lines.end(), line) != lines.end();
            },
            10000ms);
    }

    // Moves the server's pointer to x, y of the window and waits until the
    // program has read it there.
    bool moveTo(const std::string& window, int x, int y, const std::string& expected) {
        xdotool({"mousemove", "--window", window, std::to_string(x), std::to_string(y)});
        return loggedLine(expected);
    }
};

TEST_P(WindowPointer, ReachesTheProgramAtTheModePixelUnderItAndNotFromTheBars) {
    ASSERT_TRUE(startPointerHelper());
    const std::string window = waitForHelperWindow("pointer.log");
    ASSERT_FALSE(window.empty()) << ReadFile(dir_ / "helper.out");
    // Wider than 4:3: the picture, 640 x 480 for 640 x 350, in the middle,
    // bars of 180 pixels left and right.
    xdotool({"windowsize", window, "1000", "480"});
    ASSERT_TRUE(waitUntil([&] { return geometry(window)[2] == 1000 && geometry(window)[3] == 480; }, 10000ms))
        << geometry(window)[2] << "x" << geometry(window)[3];

    // The picture's corners are the mode's first and last pixels (the
    // pointer starts in the middle, where a mode set puts it).
    ASSERT_TRUE(moveTo(window, 180, 0, "at 0 0")) << ReadFile(dir_ / "pointer.log");
    // The middle of the picture is the middle of the mode.
    ASSERT_TRUE(moveTo(window, 500, 240, "at 320 175")) << ReadFile(dir_ / "pointer.log");
    xdotool({"click", "1"});
    EXPECT_TRUE(loggedLine("release 0 320 175 00")) << ReadFile(dir_ / "pointer.log");
    ASSERT_TRUE(moveTo(window, 819, 479, "at 639 349")) << ReadFile(dir_ / "pointer.log");
    // With Shift held, the right button.
    xdotool({"keydown", "shift"});
    xdotool({"click", "3"});
    xdotool({"keyup", "shift"});
    EXPECT_TRUE(loggedLine("release 1 639 349 02")) << ReadFile(dir_ / "pointer.log");
    // On the left bar the pointer stays at the picture's edge, and a press
    // there reaches nothing.
    ASSERT_TRUE(moveTo(window, 90, 120, "at 0 87")) << ReadFile(dir_ / "pointer.log");
    xdotool({"click", "1"});
    // The wheel, up then down: away from the user is negative.
    xdotool({"click", "4"});
    EXPECT_TRUE(loggedLine("wheel -1")) << ReadFile(dir_ / "pointer.log");
    xdotool({"click", "5"});
    EXPECT_TRUE(loggedLine("wheel 1")) << ReadFile(dir_ / "pointer.log");
    typeKeys({"Escape"});
    EXPECT_EQ(program_.wait(10000ms), 0) << ReadFile(dir_ / "helper.out");

    // Every press and release the program saw, in order: none from the bar.
    std::vector<std::string> buttons;
    for (const std::string& line : logged())
        if (line.rfind("press", 0) == 0 || line.rfind("release", 0) == 0) buttons.push_back(line);
    EXPECT_EQ(buttons, (std::vector<std::string>{"press 0 320 175 00", "release 0 320 175 00", "press 1 639 349 02",
                                                 "release 1 639 349 02"}))
        << ReadFile(dir_ / "pointer.log");
    EXPECT_EQ(logged().back(), "exit 0");
}
INSTANTIATE_TEST_SUITE_P(Presenters, WindowPointer, ::testing::Values("renderer", "surface"));

}  // namespace
}  // namespace dorven::frontend::window_test
