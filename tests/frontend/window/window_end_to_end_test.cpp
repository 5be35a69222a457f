// The window for real: an X server of its own (Xvfb), SDL's X11 driver, keys
// typed through the server (xdotool), screenshots through F12. Each test is
// bounded in time and ends every process it started.
#ifdef DORVEN_HAVE_WINDOW

#include <fcntl.h>
#include <gtest/gtest.h>
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "frontend/core/frame.hpp"

extern char** environ;

namespace dorven::frontend {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
    return {};
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A child process; killed (and reaped) when it goes out of scope.
class Child {
public:
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { kill(); }

    // `out` receives stdout and stderr; `fd3` (if >= 0) becomes the child's fd 3.
    bool start(const std::vector<std::string>& args, const std::vector<std::string>& env, const fs::path& cwd,
               const fs::path& out, int fd3 = -1) {
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        if (fd3 >= 0) posix_spawn_file_actions_adddup2(&actions, fd3, 3);
        // The child runs in `cwd`: go there for the spawn, and back.
        const fs::path here = fs::current_path();
        fs::current_path(cwd);
        const int rc = posix_spawn(&pid_, args[0].c_str(), &actions, nullptr, argv.data(), envp.data());
        fs::current_path(here);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) pid_ = -1;
        return rc == 0;
    }

    // The exit code (128 + signal when killed), or -1 when still running at the deadline.
    int wait(std::chrono::milliseconds timeout) {
        if (pid_ <= 0) return exit_;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            int status = 0;
            const pid_t r = waitpid(pid_, &status, WNOHANG);
            if (r == pid_) {
                pid_ = -1;
                exit_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                return exit_;
            }
            if (std::chrono::steady_clock::now() >= deadline) return -1;
            std::this_thread::sleep_for(10ms);
        }
    }

    void signal(int sig) {
        if (pid_ > 0) ::kill(pid_, sig);
    }

    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        if (wait(2000ms) < 0) {
            ::kill(pid_, SIGKILL);
            wait(2000ms);
        }
    }

    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int exit_ = -1;
};

struct PngInfo {
    bool ok = false;
    int width = 0, height = 0;
    bool indexed = false;
    std::vector<uint8_t> rgb;
    uint32_t at(int x, int y) const {
        const size_t i = (size_t(y) * size_t(width) + size_t(x)) * 3;
        return uint32_t(rgb[i]) << 16 | uint32_t(rgb[i + 1]) << 8 | rgb[i + 2];
    }
};

PngInfo LoadPng(const fs::path& path) {
    PngInfo info;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return info;
    info.width = int(image.width);
    info.height = int(image.height);
    info.indexed = (image.format & PNG_FORMAT_FLAG_COLORMAP) != 0;
    image.format = PNG_FORMAT_RGB;
    info.rgb.resize(PNG_IMAGE_SIZE(image));
    info.ok = png_image_finish_read(&image, nullptr, info.rgb.data(), 0, nullptr) != 0;
    return info;
}

// The pHYs chunk's pixels per unit across and down (0, 0 when it has none).
void PhysOf(const fs::path& path, uint32_t& x, uint32_t& y) {
    x = y = 0;
    const std::string data = ReadFile(path);
    const size_t at = data.find("pHYs");
    if (at == std::string::npos || at + 12 > data.size()) return;
    auto word = [&](size_t i) {
        return uint32_t(uint8_t(data[i])) << 24 | uint32_t(uint8_t(data[i + 1])) << 16 |
               uint32_t(uint8_t(data[i + 2])) << 8 | uint8_t(data[i + 3]);
    };
    x = word(at + 4);
    y = word(at + 8);
}

class WindowEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        xvfb_ = FindProgram("Xvfb");
        xdotool_ = FindProgram("xdotool");
        if (xvfb_.empty() || xdotool_.empty())
            GTEST_SKIP() << "needs Xvfb and xdotool (Debian's xvfb and xdotool; ./dev installs them)";
        char pattern[] = "/tmp/dorven-window-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        ASSERT_TRUE(startServer()) << ReadFile(dir_ / "xvfb.log");
    }

    void TearDown() override {
        program_.kill();
        server_.kill();
        if (!dir_.empty()) {
            std::error_code ec;
            fs::remove_all(dir_, ec);
        }
    }

    // Xvfb picks a free display itself and names it on fd 3 once it is ready.
    bool startServer() {
        int fds[2];
        if (pipe(fds) != 0) return false;
        const bool started =
            server_.start({xvfb_, "-displayfd", "3", "-screen", "0", "1600x1200x24", "-nolisten", "tcp", "-noreset"},
                          baseEnv(), dir_, dir_ / "xvfb.log", fds[1]);
        close(fds[1]);
        std::string number;
        if (started) {
            pollfd p{fds[0], POLLIN, 0};
            const auto deadline = std::chrono::steady_clock::now() + 10s;
            while (std::chrono::steady_clock::now() < deadline && number.find('\n') == std::string::npos) {
                if (poll(&p, 1, 100) > 0) {
                    char buffer[16];
                    const ssize_t n = read(fds[0], buffer, sizeof buffer);
                    if (n <= 0) break;
                    number.append(buffer, size_t(n));
                }
            }
        }
        close(fds[0]);
        while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
        if (number.empty()) return false;
        display_ = ":" + number;
        return true;
    }

    std::vector<std::string> baseEnv() const {
        std::vector<std::string> env;
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0 || v.rfind("SDL_", 0) == 0 ||
                v.rfind("XAUTHORITY=", 0) == 0 || v.rfind("ASAN_OPTIONS=", 0) == 0)
                continue;
            env.push_back(v);
        }
        return env;
    }

    std::vector<std::string> clientEnv() const {
        std::vector<std::string> env = baseEnv();
        env.push_back("DISPLAY=" + display_);
        env.push_back("SDL_VIDEODRIVER=x11");
        // One thread of software drawing, not a pool of them per frame.
        env.push_back("SDL_RENDER_DRIVER=software");
        // In the sanitizer build: the display's own libraries (D-Bus, and the
        // X libraries SDL loads and unloads) keep memory the leak checker
        // would report as the program's, and change its exit code.
        std::string asan = "detect_leaks=0";
        if (const char* old = std::getenv("ASAN_OPTIONS"); old && *old) asan = std::string(old) + ":" + asan;
        env.push_back("ASAN_OPTIONS=" + asan);
        return env;
    }

    // Runs xdotool to its end; its output, "" when it failed or took too long.
    std::string xdotool(const std::vector<std::string>& args, std::chrono::milliseconds timeout = 5000ms) {
        std::vector<std::string> all = {xdotool_};
        all.insert(all.end(), args.begin(), args.end());
        const fs::path out = dir_ / "xdotool.out";
        Child tool;
        if (!tool.start(all, clientEnv(), dir_, out)) return {};
        if (tool.wait(timeout) != 0) return {};
        return ReadFile(out);
    }

    // The window of the program with this class name, "" when none came.
    std::string waitForWindow(const std::string& className) {
        std::string id = xdotool({"search", "--sync", "--classname", className}, 10000ms);
        id = id.substr(0, id.find('\n'));
        if (!id.empty()) xdotool({"windowfocus", "--sync", id});
        return id;
    }

    std::string windowName(const std::string& id) {
        std::string name = xdotool({"getwindowname", id});
        while (!name.empty() && name.back() == '\n') name.pop_back();
        return name;
    }

    bool typeKeys(const std::vector<std::string>& keys) {
        std::vector<std::string> args = {"key", "--delay", "40"};
        args.insert(args.end(), keys.begin(), keys.end());
        xdotool(args);
        return true;
    }

    // Polls `done` until it holds or the deadline passes: a busy machine
    // makes the test slower, never wrong.
    template <typename Condition>
    static bool waitUntil(Condition done, std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (done()) return true;
            if (std::chrono::steady_clock::now() >= deadline) return false;
            std::this_thread::sleep_for(20ms);
        }
    }

    bool waitForTitle(const std::string& window, const std::string& title, std::chrono::milliseconds timeout) {
        return waitUntil([&] { return windowName(window) == title; }, timeout);
    }

    // F12, then the window's title saying the file is written (it says so
    // once the file is closed): screenshot number n, read back.
    PngInfo screenshot(const std::string& window, int n) {
        char name[32];
        std::snprintf(name, sizeof name, "dorven-%03d.png", n);
        typeKeys({"F12"});
        const std::string base(name, std::strlen(name) - 4);
        if (!waitForTitle(window, "DORVEN Demo \u2014 mode 9 \u2014 saved " + base + ".png and " + base + "-4x3.png",
                          10000ms))
            return {};
        return LoadPng(dir_ / name);
    }

    size_t countLogged(const std::string& key) {
        const std::vector<std::string> keys = loggedKeys();
        return size_t(std::count(keys.begin(), keys.end(), key));
    }

    bool startHelper(int mode = 9) {
        const std::string helper = std::string(DORVEN_BUILD_DIR) + "/window-test-helper";
        return program_.start({helper, "keys", (dir_ / "keys.log").string(), "20", std::to_string(mode)}, clientEnv(),
                              dir_, dir_ / "helper.out");
    }

    // The keys the program received, one a line, after "ready".
    std::vector<std::string> loggedKeys() {
        std::vector<std::string> lines;
        std::stringstream in(ReadFile(dir_ / "keys.log"));
        std::string line;
        bool ready = false;
        while (std::getline(in, line)) {
            if (ready) lines.push_back(line);
            if (line == "ready") ready = true;
        }
        return lines;
    }

    std::string xvfb_, xdotool_, display_;
    fs::path dir_;
    Child server_, program_;
};

TEST_F(WindowEndToEnd, KeysReachTheProgramAsThePcGaveThemAndTheFrontEndKeysDoNot) {
    ASSERT_TRUE(startHelper());
    const std::string window = waitForWindow("window-test-helper");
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

TEST_F(WindowEndToEnd, AKeyHeldDownRepeatsAsTheTypematicDid) {
    ASSERT_TRUE(startHelper());
    ASSERT_FALSE(waitForWindow("window-test-helper").empty()) << ReadFile(dir_ / "helper.out");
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
    ASSERT_FALSE(waitForWindow("window-test-helper").empty()) << ReadFile(dir_ / "helper.out");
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

#ifdef DORVEN_FONTED_PROGRAM
// The font editor in a window: keys typed there edit a raw font file and
// save it (Ctrl+Z included); after Quit the window says the program ended.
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
          {"Left", "Return"}}) {
        typeKeys(keys);
        std::this_thread::sleep_for(500ms);
    }
    // The program has ended; the front end holds the window until it is closed.
    EXPECT_TRUE(waitForTitle(window, "DORVEN Font Editor \u2014 mode 12 \u2014 ended: press a key to close", 10000ms))
        << windowName(window) << "\n"
        << ReadFile(dir_ / "fonted.out");
    Child closer;
    ASSERT_TRUE(closer.start({std::string(DORVEN_BUILD_DIR) + "/window-test-helper", "close", window}, clientEnv(),
                             dir_, dir_ / "close.out"));
    EXPECT_EQ(closer.wait(5000ms), 0);
    EXPECT_EQ(program_.wait(5000ms), 0) << ReadFile(dir_ / "fonted.out");
    std::vector<char> want = font;
    for (size_t i = 16; i < 32; ++i) want[i] = char(~want[i]);
    const std::string saved = ReadFile(dir_ / "font.f16");
    EXPECT_EQ(saved, std::string(want.begin(), want.end())) << ReadFile(dir_ / "fonted.out");
}
#endif

TEST_F(WindowEndToEnd, ClosingTheWindowEndsTheProgramWithExitCodeZero) {
    ASSERT_TRUE(startHelper());
    const std::string window = waitForWindow("window-test-helper");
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
    ASSERT_FALSE(waitForWindow("window-test-helper").empty()) << ReadFile(dir_ / "helper.out");
    program_.signal(SIGINT);
    EXPECT_EQ(program_.wait(5000ms), 130) << ReadFile(dir_ / "helper.out");
    EXPECT_EQ(loggedKeys(), std::vector<std::string>{"exit 130"});
}

TEST_F(WindowEndToEnd, TextModeShowsTheCellsAndItsScreenshotIs640x400) {
    ASSERT_TRUE(startHelper(0));
    const std::string window = waitForWindow("window-test-helper");
    ASSERT_FALSE(window.empty()) << ReadFile(dir_ / "helper.out");
    EXPECT_TRUE(waitForTitle(window, "DORVEN Demo \u2014 mode 0", 10000ms)) << windowName(window);
    typeKeys({"F12", "Escape"});
    EXPECT_EQ(program_.wait(10000ms), 0) << ReadFile(dir_ / "helper.out");
    const PngInfo shot = LoadPng(dir_ / "dorven-001.png");
    ASSERT_TRUE(shot.ok);
    EXPECT_EQ(shot.width, 640);
    EXPECT_EQ(shot.height, 400);
    const auto& ega = EgaPalette();
    EXPECT_EQ(shot.at(4, 2), ega[1]);      // the cell's background, above the K
    EXPECT_EQ(shot.at(639, 399), ega[0]);  // the rest of the screen
    bool yellow = false;                   // the K itself
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) yellow = yellow || shot.at(x, y) == ega[14];
    EXPECT_TRUE(yellow);
}

TEST_F(WindowEndToEnd, TheDemoInAWindowTakesScreenshotsWithF12) {
    const fs::path data = fs::path(DORVEN_BUILD_DIR) / "BINARY.BIN";
    if (!fs::exists(data)) GTEST_SKIP() << "no BINARY.BIN in " << DORVEN_BUILD_DIR;
    fs::copy_file(data, dir_ / "BINARY.BIN");
    ASSERT_TRUE(program_.start({std::string(DORVEN_BUILD_DIR) + "/dorven-demo", "-C", dir_.string(), "--speed", "max"},
                               clientEnv(), dir_, dir_ / "demo.out"));
    const std::string window = waitForWindow("dorven-demo");
    ASSERT_FALSE(window.empty()) << ReadFile(dir_ / "demo.out");
    EXPECT_TRUE(waitForTitle(window, "DORVEN Demo \u2014 mode 9", 10000ms)) << windowName(window);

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
    const auto& ega = EgaPalette();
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

}  // namespace
}  // namespace dorven::frontend

#endif  // DORVEN_HAVE_WINDOW
