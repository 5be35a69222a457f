// The window for real, shared by its tests: an X server of its own (Xvfb),
// SDL's X11 driver, keys typed through the server (xdotool), screenshots
// through F12. Each test is bounded in time and ends every process it
// started.
#pragma once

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

#include "platform/display_render.hpp"
#include "tests/support/file_text.hpp"

extern char** environ;

namespace dorven::frontend::window_test {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

inline std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':'))
        if (!dir.empty() && access((dir + "/" + name).c_str(), X_OK) == 0) return dir + "/" + name;
    return {};
}

using test_support::ReadFile;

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

inline PngInfo LoadPng(const fs::path& path) {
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
inline void PhysOf(const fs::path& path, uint32_t& x, uint32_t& y) {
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

    // The demo in a window recording out/run.gif, once its title says so
    // (--record's file is named there, as F12's is): the window's id, or ""
    // with a failure.
    std::string startRecordingDemo() {
        std::error_code ec;
        fs::copy_file(fs::path(DORVEN_BUILD_DIR) / "BINARY.BIN", dir_ / "BINARY.BIN", ec);
        fs::create_directories(dir_ / "out");
        if (ec) {
            ADD_FAILURE() << "no BINARY.BIN in " << DORVEN_BUILD_DIR;
            return "";
        }
        if (!program_.start({std::string(DORVEN_BUILD_DIR) + "/dorven-demo", "-C", dir_.string(), "--speed", "max",
                             "--record", (dir_ / "out" / "run.gif").string()},
                            clientEnv(), dir_, dir_ / "demo.out")) {
            ADD_FAILURE() << "the demo did not start";
            return "";
        }
        const std::string window = waitForWindow("dorven-demo");
        if (window.empty()) {
            ADD_FAILURE() << ReadFile(dir_ / "demo.out");
            return "";
        }
        EXPECT_TRUE(
            waitForTitle(window, "DORVEN Demo \u2014 mode 9 \u2014 speed max \u2014 recording run.gif", 10000ms))
            << windowName(window);
        return window;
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
                v.rfind("XAUTHORITY=", 0) == 0 || v.rfind("XDG_STATE_HOME=", 0) == 0 ||
                v.rfind("ASAN_OPTIONS=", 0) == 0)
                continue;
            env.push_back(v);
        }
        return env;
    }

    std::vector<std::string> clientEnv() const {
        std::vector<std::string> env = baseEnv();
        env.push_back("DISPLAY=" + display_);
        env.push_back("SDL_VIDEODRIVER=x11");
        // The window's remembered state stays in the test's folder.
        env.push_back("XDG_STATE_HOME=" + (dir_ / "state").string());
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
        if (!waitForTitle(
                window,
                "DORVEN Demo \u2014 mode 9 \u2014 speed max \u2014 saved " + base + ".png and " + base + "-4x3.png",
                10000ms))
            return {};
        return LoadPng(dir_ / name);
    }

    // The window's place and size on the server: x, y, w, h.
    std::vector<int> geometry(const std::string& window) {
        std::stringstream in(xdotool({"getwindowgeometry", "--shell", window}));
        std::string line;
        std::vector<int> g(4, -1);
        while (std::getline(in, line)) {
            const size_t eq = line.find('=');
            if (eq == std::string::npos) continue;
            const std::string name = line.substr(0, eq);
            const int value = std::atoi(line.c_str() + eq + 1);
            if (name == "X") g[0] = value;
            if (name == "Y") g[1] = value;
            if (name == "WIDTH") g[2] = value;
            if (name == "HEIGHT") g[3] = value;
        }
        return g;
    }

    // The colour at x, y in the window as the server shows it, "" on failure.
    std::string pixel(const std::string& window, int x, int y) {
        Child reader;
        const fs::path out = dir_ / "pixel.out";
        if (!reader.start({std::string(DORVEN_BUILD_DIR) + "/window-test-helper", "pixel", window, std::to_string(x),
                           std::to_string(y)},
                          clientEnv(), dir_, out) ||
            reader.wait(5000ms) != 0)
            return {};
        std::string p = ReadFile(out);
        while (!p.empty() && p.back() == '\n') p.pop_back();
        return p;
    }

    // How many pixels of the window's rectangle have the colour; -1 on failure.
    int countColour(const std::string& window, int x, int y, int w, int h, const std::string& colour) {
        Child reader;
        const fs::path out = dir_ / "count.out";
        if (!reader.start({std::string(DORVEN_BUILD_DIR) + "/window-test-helper", "count", window, std::to_string(x),
                           std::to_string(y), std::to_string(w), std::to_string(h), colour},
                          clientEnv(), dir_, out) ||
            reader.wait(5000ms) != 0)
            return -1;
        return std::atoi(ReadFile(out).c_str());
    }

    size_t countLogged(const std::string& key) {
        const std::vector<std::string> keys = loggedKeys();
        return size_t(std::count(keys.begin(), keys.end(), key));
    }

    // `presenter`: "renderer" or "surface", else the window picks.
    bool startHelper(int mode = 9, const std::string& presenter = "") {
        const std::string helper = std::string(DORVEN_BUILD_DIR) + "/window-test-helper";
        std::vector<std::string> args = {helper, "keys", (dir_ / "keys.log").string(), "20", std::to_string(mode)};
        if (!presenter.empty()) args.push_back(presenter);
        return program_.start(args, clientEnv(), dir_, dir_ / "helper.out");
    }

    // The test helper's window once the helper has drawn and logged "ready":
    // a key or a close that came sooner would meet a program not yet reading.
    std::string waitForHelperWindow(const char* log = "keys.log") {
        const std::string id = waitForWindow("window-test-helper");
        if (id.empty()) return id;
        waitUntil([&] { return ReadFile(dir_ / log).find("ready\n") != std::string::npos; }, 10000ms);
        return id;
    }

    // The keys the program received, one a line, after "ready".
    std::vector<std::string> loggedKeys() { return loggedLines("keys.log"); }
    // What the test's program wrote to `log`, one a line, after "ready".
    std::vector<std::string> loggedLines(const std::string& log) {
        std::vector<std::string> lines;
        std::stringstream in(ReadFile(dir_ / log));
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

}  // namespace dorven::frontend::window_test
