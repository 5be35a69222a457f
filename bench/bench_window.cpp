// The window's costs: turning a frame into texture pixels, that plus the
// upload, a whole frame on the screen; the animated title in a paced window
// for each way of enlarging the picture (CPU per second of animation, frames
// a second); and two measurements of the running demo in a paced window: the
// drift between bus time and wall time over the title animation, and the CPU
// it uses while it sits at a prompt.
//
// The window opens on the display in DISPLAY (run under Xvfb for numbers
// that do not depend on a desktop), else on SDL's dummy driver.
#include <benchmark/benchmark.h>

#ifdef DORVEN_BENCH_WINDOW

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "frontend/window/window_console.hpp"
#include "platform/frame_convert.hpp"
#include "platform/host_error.hpp"
#include "platform/machine.hpp"
#include "programs/demo/demo.hpp"

namespace {

using dorven::platform::FrameConverter;
using dorven::frontend::WindowConsole;
using dorven::frontend::WindowSettings;
using dorven::platform::Machine;

// A screen of every colour in no order, so no pattern helps the conversion.
void FillRandom(Machine& m, int mode) {
    m.host.SetScreenMode(mode);
    if (mode == 0) {
        for (int i = 0; i < 25; ++i) m.host.PrintText("The quick brown fox jumps over the lazy dog 0123456789");
        return;
    }
    std::mt19937 rng(7);
    for (uint32_t off = 0; off < 80u * 480u; ++off) m.adapter.setPacked(uint16_t(off), rng());
}

void BM_ConvertFrame(benchmark::State& state) {
    auto m = std::make_unique<Machine>();
    FillRandom(*m, int(state.range(0)));
    int w, h;
    FrameConverter::frameSize(*m, w, h);
    std::vector<uint8_t> pixels(size_t(w) * size_t(h) * 4);
    FrameConverter converter;
    for (auto _ : state) {
        converter.convert(*m, pixels.data(), w * 4);
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(w) + "x" + std::to_string(h));
    state.SetItemsProcessed(state.iterations() * w * h);
}
BENCHMARK(BM_ConvertFrame)->Arg(9)->Arg(12)->Arg(0)->Unit(benchmark::kMicrosecond);

std::unique_ptr<WindowConsole> OpenWindow(Machine& m, bool paced, std::string& driver,
                                          dorven::frontend::ScalePath path = dorven::frontend::ScalePath::Auto,
                                          bool aspect = true,
                                          dorven::frontend::Presenter presenter = dorven::frontend::Presenter::Auto) {
    if (!std::getenv("DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    WindowSettings settings;
    settings.paced = paced;
    settings.scalePath = path;
    settings.aspect = aspect;
    settings.presenter = presenter;
    std::string error;
    auto w = WindowConsole::open(m, settings, error);
    if (!w) std::cerr << "bench_window: " << error << "\n";
    const char* d = SDL_GetCurrentVideoDriver();
    driver = d ? d : "?";
    return w;
}

// Opens an unpaced window on a screen of varied mode 9 pixels and runs
// `frame` for each iteration; the label names the video driver.
template <typename Frame>
void MeasureWindow(benchmark::State& state, Frame frame) {
    auto m = std::make_unique<Machine>();
    std::string driver;
    auto window = OpenWindow(*m, false, driver);
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    FillRandom(*m, 9);
    for (auto _ : state) frame(*window, *m);
    state.SetLabel(driver + (window->vsync() ? ", vsync" : ""));
}

void BM_ConvertAndUpload(benchmark::State& state) {
    MeasureWindow(state, [](WindowConsole& w, Machine& m) { benchmark::DoNotOptimize(w.uploadFrame(m)); });
}
BENCHMARK(BM_ConvertAndUpload)->Unit(benchmark::kMicrosecond);

// Convert, upload, enlarge, scale into the 4:3 rectangle, present.
void BM_DrawFrame(benchmark::State& state) {
    MeasureWindow(state, [](WindowConsole& w, Machine& m) { w.drawFrame(m); });
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMicrosecond);

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The demo itself in a paced window, driven through its console: the space
// bar after some seconds of the title animation, then the introduction's
// prompt left alone for a while, then the end.
class Driver final : public dorven::platform::Console {
public:
    Driver(WindowConsole& window, double titleSeconds, double idleSeconds)
        : w_(window), titleSeconds_(titleSeconds), idleSeconds_(idleSeconds) {}

    void present(Machine& m) override { w_.present(m); }
    void tick(Machine& m) override { w_.tick(m); }
    void modeChanged(Machine& m, int mode) override { w_.modeChanged(m, mode); }
    void screenChanged(Machine& m, const char* name) override {
        if (std::string(name) == "title" && phase_ == Phase::Start) {
            phase_ = Phase::Title;
            titleStart_ = WallSeconds();
            titleBus_ = m.busNs();
            w_.pacer().resetStats(m.busNs());
        }
    }
    void pollKeys(Machine& m, dorven::platform::Keyboard& keyboard) override {
        w_.pollKeys(m, keyboard);
        if (phase_ == Phase::Title && WallSeconds() - titleStart_ >= titleSeconds_) {
            const auto s = w_.pacer().stats(m.busNs());
            titleDrift = s.drift();
            titleWall = WallSeconds() - titleStart_;
            titleBusSeconds = double(m.busNs() - titleBus_) / 1e9;
            titleWrittenOff = double(s.writtenOffNs) / 1e9;
            keyboard.push({' ', 0x39});
            phase_ = Phase::Drawing;
        }
    }
    void idle(Machine& m) override {
        if (phase_ == Phase::Drawing) {
            phase_ = Phase::Idle;
            idleStart_ = WallSeconds();
            idleCpuStart_ = CpuSeconds();
        }
        w_.idle(m);
        if (phase_ == Phase::Idle && WallSeconds() - idleStart_ >= idleSeconds_) {
            idleCpu = (CpuSeconds() - idleCpuStart_) / (WallSeconds() - idleStart_);
            idleFrames = w_.framesDrawn();
            throw dorven::platform::ProgramExit{0};
        }
    }

    double titleDrift = 0, titleWall = 0, titleBusSeconds = 0, titleWrittenOff = 0, idleCpu = -1;
    uint64_t idleFrames = 0;

private:
    enum class Phase { Start, Title, Drawing, Idle };
    WindowConsole& w_;
    double titleSeconds_, idleSeconds_;
    Phase phase_ = Phase::Start;
    double titleStart_ = 0, idleStart_ = 0, idleCpuStart_ = 0;
    uint64_t titleBus_ = 0;
};

// The title animation in a paced 1280 x 960 window (scale 2), from a second
// after it starts for `kSeconds`: the process's CPU per second and the frames
// shown a second.
class TitleWatch final : public dorven::platform::Console {
public:
    static constexpr double kLead = 1.0, kSeconds = 4.0;
    explicit TitleWatch(WindowConsole& window) : w_(window) {}
    void present(Machine& m) override { w_.present(m); }
    void tick(Machine& m) override {
        w_.tick(m);
        check();
    }
    void modeChanged(Machine& m, int mode) override { w_.modeChanged(m, mode); }
    void idle(Machine& m) override { w_.idle(m); }
    void screenChanged(Machine&, const char* name) override {
        if (std::string(name) == "title" && start_ == 0) start_ = WallSeconds();
    }
    void pollKeys(Machine& m, dorven::platform::Keyboard& keyboard) override {
        w_.pollKeys(m, keyboard);
        check();
    }
    double cpuPerSecond = 0, framesPerSecond = 0;

private:
    void check() {
        if (start_ == 0) return;
        const double now = WallSeconds();
        if (!measuring_ && now - start_ >= kLead) {
            measuring_ = true;
            cpu0_ = CpuSeconds();
            wall0_ = now;
            frames0_ = w_.framesDrawn();
        } else if (measuring_ && now - wall0_ >= kSeconds) {
            cpuPerSecond = (CpuSeconds() - cpu0_) / (now - wall0_);
            framesPerSecond = double(w_.framesDrawn() - frames0_) / (now - wall0_);
            throw dorven::platform::ProgramExit{0};
        }
    }
    WindowConsole& w_;
    double start_ = 0, wall0_ = 0, cpu0_ = 0;
    uint64_t frames0_ = 0;
    bool measuring_ = false;
};

bool ToDataFolder(benchmark::State& state) {
    // BINARY.BIN is beside the programs.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
    if (chdir(exe.parent_path().c_str()) != 0 || !std::filesystem::exists("BINARY.BIN")) {
        state.SkipWithError("no BINARY.BIN beside the benchmark");
        return false;
    }
    return true;
}

// The demo as the window runs it by default: period bus costs, real time.
std::unique_ptr<Machine> PacedMachine() {
    auto m = std::make_unique<Machine>();
    m->host.setTerminal(std::cout, false);
    m->costs = dorven::platform::BusCosts::period();
    m->clock.configure(dorven::platform::Clock::Kind::Real, 0);
    return m;
}

// The title animation as it costs on the way a frame reaches the display:
// through `presenter`, enlarged by `path`.
void MeasureTitle(benchmark::State& state, dorven::frontend::ScalePath path, bool aspect,
                  dorven::frontend::Presenter presenter) {
    if (!ToDataFolder(state)) return;
    for (auto _ : state) {
        auto m = PacedMachine();
        std::string driver;
        auto window = OpenWindow(*m, true, driver, path, aspect, presenter);
        if (!window) {
            state.SkipWithError("no window");
            return;
        }
        TitleWatch watch(*window);
        m->attach(&watch);
        try {
            dorven::demo::RunDemo(*m);
        } catch (const dorven::platform::ProgramExit&) {
        }
        m->attach(nullptr);
        state.counters["cpu_%"] = 100.0 * watch.cpuPerSecond;
        state.counters["frames/s"] = watch.framesPerSecond;
        static const char* const kPaths[] = {"by renderer", "two steps", "direct"};
        state.SetLabel(driver + ", " + window->rendererName() + (window->softwareRenderer() ? " (software)" : "") +
                       ", " + (window->drawsToSurface() ? "changed rectangles" : kPaths[int(window->scalePath())]) +
                       (aspect ? ", 4:3" : ", square") + (window->vsync() ? ", vsync" : ""));
    }
}

// The renderer's ways of enlarging (0 by the renderer, 1 two steps, 2
// direct), each drawing the whole window every frame.
void BM_TitleAnimation(benchmark::State& state) {
    using dorven::frontend::ScalePath;
    MeasureTitle(state, ScalePath(state.range(0)), state.range(1) != 0, dorven::frontend::Presenter::Renderer);
}
BENCHMARK(BM_TitleAnimation)
    ->ArgsProduct({{0, 1, 2}, {1, 0}})
    ->ArgNames({"path", "aspect"})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// Side by side in the default 1280 x 960 window: the whole window through
// SDL's renderer each frame (presenter 1, the path before the window's
// surface was used), the changed rectangles into the window's surface
// (presenter 2), and what the window picks by itself (0: the surface where
// the renderer draws with the processor).
void BM_TitleAnimationPresenters(benchmark::State& state) {
    MeasureTitle(state, dorven::frontend::ScalePath::Auto, true, dorven::frontend::Presenter(state.range(0)));
}
BENCHMARK(BM_TitleAnimationPresenters)
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->ArgName("presenter")
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

void BM_DemoPacedDriftAndIdleCpu(benchmark::State& state) {
    if (!ToDataFolder(state)) return;
    for (auto _ : state) {
        auto m = PacedMachine();
        std::string driver;
        auto window = OpenWindow(*m, true, driver);
        if (!window) {
            state.SkipWithError("no window");
            return;
        }
        Driver driverConsole(*window, 5.0, 10.0);
        m->attach(&driverConsole);
        try {
            dorven::demo::RunDemo(*m);
        } catch (const dorven::platform::ProgramExit&) {
        }
        m->attach(nullptr);
        state.counters["title_s"] = driverConsole.titleWall;
        state.counters["title_bus_s"] = driverConsole.titleBusSeconds;
        state.counters["drift_%"] = 100.0 * driverConsole.titleDrift;
        state.counters["written_off_s"] = driverConsole.titleWrittenOff;
        state.counters["idle_cpu_%"] = 100.0 * driverConsole.idleCpu;
        state.SetLabel(driver);
    }
}
BENCHMARK(BM_DemoPacedDriftAndIdleCpu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

#endif  // DORVEN_BENCH_WINDOW
