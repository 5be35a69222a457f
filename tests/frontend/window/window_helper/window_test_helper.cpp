// A stand-in program for the window's end-to-end tests.
//
//   window-test-helper keys LOG [SECONDS [MODE [renderer|surface]]]
//       Opens the window console on a machine in MODE (default 9) and writes every key
//       the program's ReadKey returns to LOG, one line each as hex bytes
//       ("00 13" for Alt+R), until Esc arrives or SECONDS (default 20) pass.
//       Last line "exit N"; exits with N (0 after Esc, 130 after Ctrl+C,
//       0 when the window was closed, 3 on time-out, 2 without a window).
//       The last word makes frames go through SDL's renderer or the
//       window's surface (by default the window picks).
//   window-test-helper pointer LOG [renderer|surface]
//       Opens the window console on a machine in mode 9 with a program that
//       asks for the pointer and writes what it reads to LOG after "ready":
//       "press B X Y SS" and "release B X Y SS" (B the button, 0 left, 1
//       right, 2 middle; SS the shift flags in hex), "at X Y" when the
//       pointer moved, "wheel N", and a key's bytes as `keys` writes them.
//       Esc ends it as in `keys`; so do 20 seconds.
//   window-test-helper editor LOG
//       Runs the font editor demo in the window on a demo font of its own
//       (row r of character k is k XOR 17r) and, after Quit, writes the rows
//       of character 65 before and after and how many other characters
//       changed. Ends like `keys` when the window is closed or on Ctrl+C.
//   window-test-helper close WINDOW
//       Asks the X window WINDOW to close, as a window manager's close button
//       does (WM_DELETE_WINDOW).
//   window-test-helper pixel WINDOW X Y
//       Prints the colour at X, Y in the X window WINDOW as it is on the
//       server, RRGGBB in hex.
//   window-test-helper count WINDOW X Y W H RRGGBB
//       Prints how many pixels of that rectangle of WINDOW have the colour.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <string>

#include "frontend/core/program_input.hpp"
#include "frontend/window/window_console.hpp"
#include "platform/host_error.hpp"
#include "platform/machine.hpp"
#include "programs/demo/demo.hpp"
#include "programs/demo/demo_data.hpp"
#include "programs/demo/demo_font.hpp"
#include "programs/demo/furniture.hpp"
#include "programs/demo/screens/screens.hpp"

// Last: its macros (None, Status, ...) would clash with names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using namespace dorven;

namespace {

// A machine in a window at scale 1, and the log the test reads.
struct Windowed {
    std::FILE* log = nullptr;
    std::unique_ptr<platform::Machine> machine;
    std::unique_ptr<frontend::WindowConsole> console;

    bool open(const char* path, frontend::Presenter presenter = frontend::Presenter::Auto) {
        log = std::fopen(path, "w");
        if (!log) {
            std::perror(path);
            return false;
        }
        machine = std::make_unique<platform::Machine>();
        std::string error;
        frontend::WindowSettings settings;
        settings.scale = 1;
        settings.presenter = presenter;
        console = frontend::WindowConsole::open(*machine, settings, error);
        if (!console) {
            std::fprintf(stderr, "window-test-helper: %s\n", error.c_str());
            std::fprintf(log, "no window\n");
            std::fclose(log);
            return false;
        }
        machine->attach(console.get());
        return true;
    }

    // The exit code of a program that ended by throwing.
    static int ended(std::exception_ptr thrown) {
        try {
            std::rethrow_exception(thrown);
        } catch (const platform::ProgramExit& e) {
            return e.code;
        } catch (const platform::HostError& e) {
            std::fprintf(stderr, "window-test-helper: host error %d\n", e.code());
            return 2;
        }
    }

    int close(int code) {
        std::fprintf(log, "exit %d\n", code);
        std::fclose(log);
        machine->attach(nullptr);
        return code;
    }
};

int LogKeys(const char* path, double seconds, int mode, frontend::Presenter presenter) {
    Windowed w;
    if (!w.open(path, presenter)) return 2;
    std::FILE* log = w.log;
    platform::Machine* machine = w.machine.get();
    int code = 3;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    try {
        machine->host.SetScreenMode(mode);
        // Something to look at, and bus time to pace.
        if (mode == 0) {
            machine->host.SetColors(14, 1);
            machine->host.PrintText("Keys, please.");
        } else {
            machine->host.SetFirstPoint(100, 100);
            machine->host.SetSecondPoint(538, 244);
            machine->host.DrawLine(7, platform::Host::kFilledBox);
        }
        std::fprintf(log, "ready\n");
        std::fflush(log);
        while (std::chrono::steady_clock::now() < deadline) {
            const std::string key = machine->host.ReadKey();
            if (key.empty()) continue;
            for (size_t i = 0; i < key.size(); ++i)
                std::fprintf(log, "%s%02x", i ? " " : "", unsigned(uint8_t(key[i])));
            std::fprintf(log, "\n");
            std::fflush(log);
            if (key == "\x1b") {
                code = 0;
                break;
            }
        }
    } catch (...) {
        code = w.ended(std::current_exception());
    }
    return w.close(code);
}

// A program that reads the pointer as program_input.hpp says: waits for a
// key or the pointer, then looks at what the pointer did.
int LogPointer(const char* path, frontend::Presenter presenter) {
    Windowed w;
    if (!w.open(path, presenter)) return 2;
    std::FILE* log = w.log;
    platform::Machine& m = *w.machine;
    int code = 3;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    try {
        m.host.SetScreenMode(9);
        if (!frontend::UsePointer(m)) std::fprintf(log, "no pointer\n");
        std::fprintf(log, "ready\n");
        std::fflush(log);
        platform::MouseState seen = frontend::ReadPointer(m);
        while (std::chrono::steady_clock::now() < deadline) {
            const int key = frontend::PollKey(m);
            if (key == frontend::kKeyEscape) {
                std::fprintf(log, "1b\n");
                code = 0;
                break;
            }
            if (key != frontend::kKeyNone) {
                std::fprintf(log, key < 256 ? "%02x\n" : "00 %02x\n", unsigned(key < 256 ? key : key >> 8));
            }
            if (!m.mouse.takeNews()) continue;
            const platform::MouseState now = frontend::ReadPointer(m);
            if (now.x != seen.x || now.y != seen.y) std::fprintf(log, "at %d %d\n", now.x, now.y);
            seen = now;
            for (int b = 0; b < platform::Mouse::kButtons; ++b) {
                const auto button = platform::MouseButton(b);
                const unsigned shifts = m.shiftFlags() & 0x0F;
                if (const platform::MouseClicks p = frontend::PointerPresses(m, button); p.count)
                    std::fprintf(log, "press %d %d %d %02x\n", b, p.x, p.y, shifts);
                if (const platform::MouseClicks r = frontend::PointerReleases(m, button); r.count)
                    std::fprintf(log, "release %d %d %d %02x\n", b, r.x, r.y, shifts);
            }
            if (const int steps = frontend::PointerWheel(m)) std::fprintf(log, "wheel %d\n", steps);
            std::fflush(log);
        }
    } catch (...) {
        code = w.ended(std::current_exception());
    }
    return w.close(code);
}

uint8_t TestFontRow(int code, int row) { return uint8_t(code ^ (17 * row)); }

void LogRows(std::FILE* log, const char* what, demo::Demo& d, int code) {
    std::fprintf(log, "%s", what);
    for (int r = 0; r < demo::kDemoFontHeight; ++r) std::fprintf(log, " %02x", unsigned(demo::DemoFontRow(d, code, r)));
    std::fprintf(log, "\n");
}

int RunFontEditor(const char* path) {
    Windowed w;
    if (!w.open(path)) return 2;
    std::FILE* log = w.log;
    platform::Machine* machine = w.machine.get();
    int code = 0;
    try {
        demo::Demo d(*machine);
        machine->host.SetScreenMode(9);
        demo::SetColorRoles(d, 9);
        d.ProceedPrompt = "Press the SPACE BAR to proceed with the next demo screen...";
        d.PreparingNotice = "                       Preparing Demonstration Screen...";
        d.data = demo::MainDemoData("", "");
        machine->host.useData(d.data);
        d.dataBufferSegment = machine->host.AllocateArray(demo::Demo::kDataBufferBytes);
        for (int k = 0; k < 256; ++k)
            for (int r = 0; r < demo::kDemoFontHeight; ++r) demo::SetDemoFontRow(d, k, r, TestFontRow(k, r));
        demo::DrawScreenFrame(d);
        std::fprintf(log, "ready\n");
        std::fflush(log);
        LogRows(log, "before", d, 65);
        demo::FontEditorDemo(d);
        LogRows(log, "after", d, 65);
        int others = 0;
        for (int k = 0; k < 256; ++k)
            for (int r = 0; r < demo::kDemoFontHeight && k != 65; ++r)
                others += demo::DemoFontRow(d, k, r) != TestFontRow(k, r);
        std::fprintf(log, "others changed %d\n", others);
    } catch (...) {
        code = w.ended(std::current_exception());
    }
    return w.close(code);
}

int CloseWindow(const char* id) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window-test-helper: cannot open the display\n");
        return 2;
    }
    const Window window = Window(std::strtoul(id, nullptr, 0));
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    return 0;
}

}  // namespace

int PrintPixel(const char* id, int x, int y) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window-test-helper: cannot open the display\n");
        return 2;
    }
    const Window window = Window(std::strtoul(id, nullptr, 0));
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    int code = 2;
    if (image) {
        std::printf("%06lx\n", XGetPixel(image, 0, 0) & 0xFFFFFFul);
        XDestroyImage(image);
        code = 0;
    } else {
        std::fprintf(stderr, "window-test-helper: no pixel at %d, %d\n", x, y);
    }
    XCloseDisplay(display);
    return code;
}

int CountColour(const char* id, int x, int y, int w, int h, const char* colour) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window-test-helper: cannot open the display\n");
        return 2;
    }
    const Window window = Window(std::strtoul(id, nullptr, 0));
    const unsigned long wanted = std::strtoul(colour, nullptr, 16);
    XImage* image = XGetImage(display, window, x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    int code = 2;
    if (image) {
        long count = 0;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) count += (XGetPixel(image, i, j) & 0xFFFFFFul) == wanted;
        std::printf("%ld\n", count);
        XDestroyImage(image);
        code = 0;
    } else {
        std::fprintf(stderr, "window-test-helper: no pixels at %d, %d\n", x, y);
    }
    XCloseDisplay(display);
    return code;
}

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "keys") == 0) {
        frontend::Presenter presenter = frontend::Presenter::Auto;
        if (argc >= 6)
            presenter =
                std::strcmp(argv[5], "surface") == 0 ? frontend::Presenter::Surface : frontend::Presenter::Renderer;
        return LogKeys(argv[2], argc >= 4 ? std::atof(argv[3]) : 20.0, argc >= 5 ? std::atoi(argv[4]) : 9, presenter);
    }
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "pointer") == 0) {
        const bool surface = argc == 4 && std::strcmp(argv[3], "surface") == 0;
        return LogPointer(argv[2], argc == 3 ? frontend::Presenter::Auto
                                   : surface ? frontend::Presenter::Surface
                                             : frontend::Presenter::Renderer);
    }
    if (argc == 3 && std::strcmp(argv[1], "editor") == 0) return RunFontEditor(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "close") == 0) return CloseWindow(argv[2]);
    if (argc == 5 && std::strcmp(argv[1], "pixel") == 0)
        return PrintPixel(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (argc == 8 && std::strcmp(argv[1], "count") == 0)
        return CountColour(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]),
                           argv[7]);
    std::fprintf(stderr,
                 "usage: window-test-helper keys LOG [SECONDS [MODE [renderer|surface]]] | pointer LOG "
                 "[renderer|surface] | editor LOG | close WINDOW | "
                 "pixel WINDOW X Y | count WINDOW X Y W H RRGGBB\n");
    return 64;
}
