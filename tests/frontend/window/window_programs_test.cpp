// Whole programs in a real window: the demo's F12 screenshots and a
// recording stopped by SIGTERM or SIGINT, the font editor saving a font and
// refusing a window-state file that is a FIFO
// (window_end_to_end_fixture.hpp has the set-up).

#include <signal.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/ega_palette.hpp"
#include "tests/frontend/window/window_end_to_end_fixture.hpp"

namespace dorven::frontend::window_test {
namespace {

#ifdef DORVEN_FONTED_PROGRAM
// The font editor in a window: keys typed there edit a raw font file and
// save it (Ctrl+Z included); Quit closes the window.
TEST_F(WindowEndToEnd, TheFontEditorInAWindowEditsAndSavesAFont) {
    std::vector<char> font(256 * 16);
    for (size_t i = 0; i < font.size(); ++i) font[i] = char(i * 7 + 3);
    std::ofstream(dir_ / "font.f16", std::ios::binary).write(font.data(), std::streamsize(font.size()));
    ASSERT_TRUE(program_.start({DORVEN_FONTED_PROGRAM, "--speed", "max", (dir_ / "font.f16").string()}, clientEnv(),
                               dir_, dir_ / "fonted.out"));
    const std::string window = waitForWindow("dorven-fonted");
    ASSERT_FALSE(window.empty()) << ReadFile(dir_ / "fonted.out");
    // Glyph 1 inverted, glyph 2 mirrored and that undone; Save; Quit. A few
    // keys at a time, as a person types them.
    for (const std::vector<std::string>& keys :
         {std::vector<std::string>{"Return", "Right", "Return", "alt+i", "Return"},
          {"Right", "Return", "alt+m", "Return", "ctrl+z", "Escape"},
          {"Right", "Right", "Right", "Return"},
          {"space"},
          {"End", "Return"}}) {  // the bar stays on Save: End is Quit
        typeKeys(keys);
        std::this_thread::sleep_for(500ms);
    }
    // Quit ends the program in graphics: the window closes with it, no key
    // needed (only a text screen left at the end is held).
    EXPECT_EQ(program_.wait(10000ms), 0) << ReadFile(dir_ / "fonted.out");
    std::vector<char> want = font;
    for (size_t i = 16; i < 32; ++i) want[i] = char(~want[i]);
    const std::string saved = ReadFile(dir_ / "font.f16");
    EXPECT_EQ(saved, std::string(want.begin(), want.end())) << ReadFile(dir_ / "fonted.out");
}
#endif

TEST_F(WindowEndToEnd, TheDemoInAWindowTakesScreenshotsWithF12) {
    const fs::path data = fs::path(DORVEN_BUILD_DIR) / "BINARY.BIN";
    if (!fs::exists(data)) GTEST_SKIP() << "no BINARY.BIN in " << DORVEN_BUILD_DIR;
    fs::copy_file(data, dir_ / "BINARY.BIN");
    ASSERT_TRUE(program_.start({std::string(DORVEN_BUILD_DIR) + "/dorven-demo", "-C", dir_.string(), "--speed", "max"},
                               clientEnv(), dir_, dir_ / "demo.out"));
    const std::string window = waitForWindow("dorven-demo");
    ASSERT_FALSE(window.empty()) << ReadFile(dir_ / "demo.out");
    EXPECT_TRUE(waitForTitle(window, "DORVEN Demo \u2014 mode 9 \u2014 speed max", 10000ms)) << windowName(window);

    // The title screen, animating: its own pixels, with their aspect.
    const PngInfo title = screenshot(window, 1);
    ASSERT_TRUE(title.ok) << windowName(window) << "\n" << ReadFile(dir_ / "demo.out");
    // Beside it the same picture at 4:3, for viewers that ignore the aspect chunk.
    const PngInfo square = LoadPng(dir_ / "dorven-001-4x3.png");
    ASSERT_TRUE(square.ok);
    EXPECT_EQ(square.width, 640);
    EXPECT_EQ(square.height, 480);
    EXPECT_EQ(title.width, 640);
    EXPECT_EQ(title.height, 350);
    EXPECT_TRUE(title.indexed);
    std::set<uint32_t> colours;
    for (int y = 0; y < title.height; y += 7)
        for (int x = 0; x < title.width; x += 7) colours.insert(title.at(x, y));
    EXPECT_GT(colours.size(), 3u);
    uint32_t physX, physY;
    PhysOf(dir_ / "dorven-001.png", physX, physY);
    ASSERT_GT(physX, 0u);
    // Pixels 1.37 times taller than wide: 640 x 350 fills 4:3.
    EXPECT_EQ(uint64_t(physX) * 350 * 4, uint64_t(physY) * 640 * 3);

    // The space bar reaches the program; the introduction waits at its
    // prompt. Screenshots until it is drawn (its red frame and panel).
    typeKeys({"space"});
    const auto& ega = platform::kEgaColours;
    PngInfo intro;
    int shots = 1;
    const bool drawn = waitUntil(
        [&] {
            intro = screenshot(window, ++shots);
            return intro.ok && intro.at(0, 150) == ega[4] && intro.at(320, 30) == ega[8];
        },
        15000ms);
    ASSERT_TRUE(drawn) << "after " << shots << " screenshots: " << windowName(window) << "\n"
                       << ReadFile(dir_ / "demo.out");
    EXPECT_EQ(intro.at(0, 150), ega[4]);    // the red frame
    EXPECT_EQ(intro.at(320, 30), ega[8]);   // the information panel
    EXPECT_EQ(intro.at(320, 110), ega[0]);  // the demo panel
    EXPECT_EQ(intro.at(150, 150), ega[7]);  // the logo's field

    // Closing the window ends the demo at once, with exit code 0.
    Child closer;
    ASSERT_TRUE(closer.start({std::string(DORVEN_BUILD_DIR) + "/window-test-helper", "close", window}, clientEnv(),
                             dir_, dir_ / "close.out"));
    EXPECT_EQ(closer.wait(5000ms), 0);
    EXPECT_EQ(program_.wait(5000ms), 0) << ReadFile(dir_ / "demo.out");
}

// SIGTERM to the demo in a window while it records: exit 143, the
// recording's temporary file removed, the older recording of that name kept.
TEST_F(WindowEndToEnd, ARecordingWindowStoppedBySigtermLeavesNoTemporaryFile) {
    fs::create_directories(dir_ / "out");
    std::ofstream(dir_ / "out" / "run.gif") << "an older recording";
    const std::string window = startRecordingDemo();
    ASSERT_FALSE(window.empty());
    program_.signal(SIGTERM);
    EXPECT_EQ(program_.wait(5000ms), 128 + SIGTERM) << ReadFile(dir_ / "demo.out");
    EXPECT_NE(ReadFile(dir_ / "demo.out").find("stopped by signal 15"), std::string::npos)
        << ReadFile(dir_ / "demo.out");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir_ / "out")) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"run.gif"});
    EXPECT_EQ(ReadFile(dir_ / "out" / "run.gif"), "an older recording");
}

// SIGINT to the demo in a window while it records: exit 130, saying the
// outputs were kept, and the recording a whole GIF (its trailer written).
TEST_F(WindowEndToEnd, ARecordingWindowStoppedBySigintKeepsAWholeGif) {
    const std::string window = startRecordingDemo();
    ASSERT_FALSE(window.empty());
    program_.signal(SIGINT);
    EXPECT_EQ(program_.wait(10000ms), 130) << ReadFile(dir_ / "demo.out");
    EXPECT_NE(ReadFile(dir_ / "demo.out").find("interrupted; outputs kept"), std::string::npos)
        << ReadFile(dir_ / "demo.out");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir_ / "out")) left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"run.gif"});
    const std::string gif = ReadFile(dir_ / "out" / "run.gif");
    ASSERT_GT(gif.size(), 13u);
    EXPECT_EQ(gif.substr(0, 6), "GIF89a");
    EXPECT_EQ(gif.back(), '\x3B') << "the trailer";
    const std::string gifsicle = FindProgram("gifsicle");
    ASSERT_FALSE(gifsicle.empty()) << "no gifsicle (./dev test installs it)";
    Child reader;
    ASSERT_TRUE(reader.start({gifsicle, "--info", (dir_ / "out" / "run.gif").string()}, clientEnv(), dir_,
                             dir_ / "gifsicle.out"));
    EXPECT_EQ(reader.wait(10000ms), 0) << ReadFile(dir_ / "gifsicle.out");
}

// Two SIGINTs at once: the second stops the finish where it is. The run
// ends with 130 and leaves no temporary file: the recording is whole or
// not there at all.
TEST_F(WindowEndToEnd, ASecondSigintWhileFinishingStopsAtOnce) {
    const std::string window = startRecordingDemo();
    ASSERT_FALSE(window.empty());
    program_.signal(SIGINT);
    program_.signal(SIGINT);
    EXPECT_EQ(program_.wait(10000ms), 130) << ReadFile(dir_ / "demo.out");
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir_ / "out")) left.push_back(e.path().filename().string());
    if (left.empty()) {
        EXPECT_NE(ReadFile(dir_ / "demo.out").find("stopped at once by a second signal"), std::string::npos)
            << ReadFile(dir_ / "demo.out");
        return;
    }
    EXPECT_EQ(left, std::vector<std::string>{"run.gif"});
    EXPECT_EQ(ReadFile(dir_ / "out" / "run.gif").back(), '\x3B') << "a recording left is whole";
}

#ifdef DORVEN_FONTED_PROGRAM
// With square pixels each mode has its own shape: the window sized before
// the program's first mode (640 x 350) takes the shape of the editor's mode
// 12 (640 x 480) once it is set, in mode 9 it keeps the first, and a size the
// last run left stays as it was.
TEST_F(WindowEndToEnd, WithSquarePixelsTheWindowTakesTheShapeOfTheModeSet) {
    struct Case {
        const char* mode;
        bool stateKept;
        int height;  // at the width of 1280
    };
    for (const Case& c : {Case{"12", false, 960}, Case{"9", false, 700}, Case{"12", true, 700}}) {
        fs::remove_all(dir_ / "state");
        if (c.stateKept) {
            fs::create_directories(dir_ / "state" / "dorven" / "dorven-fonted");
            std::ofstream(dir_ / "state" / "dorven" / "dorven-fonted" / "window-state")
                << "x=0\ny=0\nwidth=1280\nheight=700\n";
        }
        ASSERT_TRUE(program_.start({DORVEN_FONTED_PROGRAM, "--no-aspect", "--mode", c.mode, "--speed", "max"},
                                   clientEnv(), dir_, dir_ / "fonted.out"));
        const std::string window = waitForWindow("dorven-fonted");
        ASSERT_FALSE(window.empty()) << ReadFile(dir_ / "fonted.out");
        EXPECT_TRUE(waitUntil([&] { return geometry(window)[3] == c.height; }, 10000ms))
            << c.mode << (c.stateKept ? " kept: " : ": ") << geometry(window)[2] << "x" << geometry(window)[3];
        EXPECT_EQ(geometry(window)[2], 1280) << c.mode;
        std::this_thread::sleep_for(300ms);
        typeKeys({"Left", "Return"});  // Quit, from Edit
        EXPECT_EQ(program_.wait(10000ms), 0) << ReadFile(dir_ / "fonted.out");
    }
}

// A window-state file that is a FIFO would hold the start until a writer
// came and the exit until a reader did: it is refused both times, and the
// program runs to its end.
TEST_F(WindowEndToEnd, AWindowStateFileThatIsAFifoIsNeitherReadNorWritten) {
    const fs::path state = dir_ / "state" / "dorven" / "dorven-fonted" / "window-state";
    fs::create_directories(state.parent_path());
    ASSERT_EQ(mkfifo(state.c_str(), 0600), 0);
    ASSERT_TRUE(program_.start({DORVEN_FONTED_PROGRAM, "--speed", "max"}, clientEnv(), dir_, dir_ / "fonted.out"));
    const std::string window = waitForWindow("dorven-fonted");
    ASSERT_FALSE(window.empty()) << ReadFile(dir_ / "fonted.out");
    std::this_thread::sleep_for(500ms);
    typeKeys({"Left", "Return"});  // Quit, from Edit
    EXPECT_EQ(program_.wait(10000ms), 0) << ReadFile(dir_ / "fonted.out");
    const std::string said = ReadFile(dir_ / "fonted.out");
    EXPECT_NE(said.find("not a file; the window starts afresh"), std::string::npos) << said;
    EXPECT_NE(said.find("the window's state is not kept"), std::string::npos) << said;
    struct stat st {};
    ASSERT_EQ(lstat(state.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}
#endif

}  // namespace
}  // namespace dorven::frontend::window_test
