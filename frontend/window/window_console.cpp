#include "frontend/window/window_console.hpp"

#include <algorithm>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "frontend/core/key_names.hpp"
#include "frontend/files/snapshot_png.hpp"
#include "frontend/window/interrupt.hpp"
#include "frontend/window/key_map.hpp"
#include "platform/address_space.hpp"
#include "platform/bios.hpp"
#include "platform/host_error.hpp"

namespace dorven::frontend {

namespace {

using platform::Machine;

constexpr int64_t kMs = 1'000'000;
constexpr int64_t kPumpEveryNs = 2 * kMs;      // events while the program draws
constexpr int64_t kPaceChunkNs = 8 * kMs;      // longest blind sleep while pacing
constexpr int64_t kMessageNs = 2'000 * kMs;    // a note in the title stays this long

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

bool IsModifier(SDL_Scancode sc) {
    return (sc >= SDL_SCANCODE_LCTRL && sc <= SDL_SCANCODE_RGUI) || sc == SDL_SCANCODE_CAPSLOCK ||
           sc == SDL_SCANCODE_NUMLOCKCLEAR || sc == SDL_SCANCODE_SCROLLLOCK || sc == SDL_SCANCODE_MODE;
}

// OpenGL drawn by the processor: Mesa's llvmpipe, softpipe and swrast, and
// the like.
bool IsSoftwareGl(const char* renderer) {
    if (!renderer) return false;
    const std::string r = renderer;
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "software"})
        if (r.find(word) != std::string::npos) return true;
    return false;
}

// A character that came without a key of its own (an input method): the scan
// code of the key that types it on a PC keyboard, if any.
uint8_t ScanOfCharacter(uint8_t c) {
    for (const KeyName& k : KeyNames())
        if (k.key.character == c) return k.key.scanCode;
    return 0;
}

}  // namespace

WindowConsole::WindowConsole(const WindowSettings& settings)
    : settings_(settings), fullscreen_(settings.fullscreen), pacer_(settings.paced) {}

std::unique_ptr<WindowConsole> WindowConsole::Open(Machine& machine, const WindowSettings& settings,
                                                   std::string& error) {
    // Ctrl+C is ours (exit code 130), not a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // An X display and no Wayland: X only, so that a display that cannot be
    // opened is one plain failure, not a round of other drivers' complaints.
    const char* xDisplay = std::getenv("DISPLAY");
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("WAYLAND_DISPLAY") && xDisplay && *xDisplay)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video") + (xDisplay ? std::string(" on display ") + xDisplay : "") +
                ": " + SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    // Without a display SDL may pick a driver that opens an invisible
    // window; that is no window for a person, unless it was asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string chosen = driver ? driver : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((chosen == "offscreen" || chosen == "dummy") && !(asked && chosen == asked)) {
        error = "no display (SDL found only its " + chosen + " video driver)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
        return nullptr;
    }
    std::unique_ptr<WindowConsole> w(new WindowConsole(settings));

    // Before the first mode set the program is about to show mode 9.
    int frameW = 640, frameH = 350;
    if (!machine.host.onDosScreen()) platform::FrameConverter::FrameSize(machine, frameW, frameH);
    SDL_Rect usable{};
    int fitW = 0, fitH = 0;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        fitW = usable.w;
        fitH = usable.h - usable.h / 20;   // room for a title bar, until its real size is known
    }
    int winW, winH;
    InitialWindowSize(frameW, frameH, settings.scale, settings.aspect, fitW, fitH, winW, winH);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW,
                                  winH, flags);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, 160, 120);
    // The desktop's decorations are known once the window is there: with
    // them the picture must still fit the usable area, else it is cut off.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!settings.fullscreen && fitW > 0 &&
        SDL_GetWindowBordersSize(w->window_, &top, &left, &bottom, &right) == 0 && top + bottom > 0) {
        int fitW2 = 0, fitH2 = 0;
        InitialWindowSize(frameW, frameH, settings.scale, settings.aspect, usable.w - left - right,
                          usable.h - top - bottom, fitW2, fitH2);
        if (fitW2 != winW || fitH2 != winH) {
            SDL_SetWindowSize(w->window_, fitW2, fitH2);
            SDL_SetWindowPosition(w->window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }

    w->renderer_ = SDL_CreateRenderer(w->window_, -1,
                                      SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (!w->renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0) {
        w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        w->maxTextureW_ = info.max_texture_width;
        w->maxTextureH_ = info.max_texture_height;
    }
    w->targets_ = SDL_RenderTargetSupported(w->renderer_) == SDL_TRUE;
    // A renderer that draws with the processor pays for every sample of a
    // second, smooth pass: ask what it is rather than guess.
    w->rendererName_ = info.name ? info.name : "";
    w->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0 || w->rendererName_ == "software";
    if (!w->software_ && w->rendererName_.rfind("opengl", 0) == 0) {
        using GetString = const unsigned char* (*)(unsigned);
        constexpr unsigned kGlRenderer = 0x1F01;
        if (auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString")))
            w->software_ = IsSoftwareGl(reinterpret_cast<const char*>(getString(kGlRenderer)));
    }

    // With vsync, as often as the display refreshes; without, 60 a second.
    SDL_DisplayMode display{};
    const int index = std::max(0, SDL_GetWindowDisplayIndex(w->window_));
    if (w->vsync_ && SDL_GetCurrentDisplayMode(index, &display) == 0 && display.refresh_rate > 0)
        w->framePeriodNs_ = 1'000'000'000 / std::min(display.refresh_rate, 1000);

    SDL_StartTextInput();
    InstallInterruptHandler();
    w->mode_ = machine.host.onDosScreen() ? -1 : machine.adapter.mode().number;
    w->updateTitle();
    w->drawFrame(machine);   // black, or the DOS screen: never garbage
    return w;
}

WindowConsole::~WindowConsole() {
    RemoveInterruptHandler();
    dropTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

// --- Console -------------------------------------------------------------

void WindowConsole::present(Machine& machine) {
    ThrowIfInterrupted();
    presentIfDue(machine);
}

void WindowConsole::pollKeys(Machine& machine, platform::Keyboard&) {
    ThrowIfInterrupted();
    // A program may poll in a tight loop: the event queue is asked at most
    // every millisecond or so.
    if (NowNs() - lastPumpNs_ >= kMs) pumpEvents(machine);
    presentIfDue(machine);
}

void WindowConsole::idle(Machine& machine) {
    ThrowIfInterrupted();
    const uint64_t bus = machine.busNs();
    // Finish the stretch drawn before the wait; the wait itself is not owed.
    pacer_.pace(bus);
    pacer_.stop(bus);
    presentIfDue(machine);
    const int64_t now = NowNs();
    int64_t wait = nextFrameNs_ - now;
    if (wait <= 0) wait = framePeriodNs_;
    if (!message_.empty()) wait = std::min(wait, std::max<int64_t>(kMs, messageUntilNs_ - now));
    waitForEvents(machine, wait);
    ThrowIfInterrupted();
    presentIfDue(machine);
    pacer_.start(bus);
}

void WindowConsole::tick(Machine& machine) {
    ThrowIfInterrupted();
    for (;;) {
        const int64_t owed = pacer_.owedNs(machine.busNs());
        if (owed <= 0) break;
        // A frame due while the program waits is shown when it is due, not
        // at the next tick after it: the display's clock, not the bus's.
        const int64_t untilFrame = nextFrameNs_ - NowNs();
        const bool frameFirst = untilFrame < owed && screen_.changed(machine);
        if (owed <= kPaceChunkNs && !frameFirst) {
            pacer_.pace(machine.busNs());
            break;
        }
        if (frameFirst) {
            sleepPresenting(machine, untilFrame);
        } else {
            // Far ahead (a slow bus of the user's own): wait in pieces, so
            // the window stays alive.
            waitForEvents(machine, kPaceChunkNs);
            ThrowIfInterrupted();
            presentIfDue(machine);
        }
    }
    if (NowNs() - lastPumpNs_ >= kPumpEveryNs) pumpEvents(machine);
    presentIfDue(machine);
}

void WindowConsole::modeChanged(Machine&, int mode) {
    mode_ = mode;
    screen_.invalidate();
    updateTitle();
}

// --- Events --------------------------------------------------------------

void WindowConsole::pumpEvents(Machine& machine) {
    lastPumpNs_ = NowNs();
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(machine, event);
}

void WindowConsole::waitForEvents(Machine& machine, int64_t ns) {
    const int ms = int(std::clamp<int64_t>((ns + kMs - 1) / kMs, 1, 1000));
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, ms)) {
        handleEvent(machine, event);
        pumpEvents(machine);
    }
}

void WindowConsole::handleEvent(Machine& machine, const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        closed_ = true;
        throw platform::ProgramExit{0};
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            closed_ = true;
            throw platform::ProgramExit{0};
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && settings_.pauseOnFocusLoss && !paused_ && !holding_)
            pauseUntilKey(machine, true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && pausedForFocus_) paused_ = false;
        screen_.invalidate();   // resized, shown, exposed: draw again
        break;
    case SDL_RENDER_DEVICE_RESET:
        dropTextures();
        screen_.invalidate();
        break;
    case SDL_RENDER_TARGETS_RESET: screen_.invalidate(); break;
    case SDL_KEYDOWN: handleKeyDown(machine, event.key); break;
    case SDL_TEXTINPUT: handleText(machine, event.text.text); break;
    default: break;
    }
}

void WindowConsole::handleKeyDown(Machine& machine, const SDL_KeyboardEvent& key) {
    const MappedKey mapped = MapKeyDown(key.keysym.scancode, key.keysym.sym, key.keysym.mod);
    textState_ = TextState::Consumed;
    if (holding_) {
        if (!IsModifier(key.keysym.scancode) && mapped.action != KeyAction::Screenshot) holding_ = false;
        if (mapped.action == KeyAction::Screenshot && !key.repeat) screenshot(machine);
        return;
    }
    if (paused_ && mapped.action != KeyAction::Screenshot && mapped.action != KeyAction::ToggleFullscreen) {
        // Any key but a shift key ends the pause, and goes no further.
        if (!IsModifier(key.keysym.scancode) && mapped.action != KeyAction::Pause) paused_ = false;
        return;
    }
    switch (mapped.action) {
    case KeyAction::Push: machine.keyboard.push(mapped.key); break;
    case KeyAction::Text:
        textState_ = TextState::Pending;
        pendingScan_ = mapped.key.scanCode;
        break;
    case KeyAction::Screenshot:
        if (!key.repeat) screenshot(machine);
        break;
    case KeyAction::ToggleFullscreen:
        if (!key.repeat) toggleFullscreen();
        break;
    case KeyAction::Pause:
        if (!key.repeat) pauseUntilKey(machine);
        break;
    case KeyAction::ToggleRecording:
        if (!key.repeat) toggleRecording(machine);
        break;
    case KeyAction::CycleSpeed:
        if (!key.repeat) cycleSpeed(machine);
        break;
    case KeyAction::ToggleAspect:
        if (!key.repeat) {
            settings_.aspect = !settings_.aspect;
            showMessage(settings_.aspect ? "4:3 monitor" : "square pixels");
            screen_.invalidate();
        }
        break;
    case KeyAction::ToggleStrictScaling:
        if (!key.repeat) {
            settings_.strictScaling = !settings_.strictScaling;
            showMessage(settings_.strictScaling ? "whole-number scaling" : "scaled to fit");
            screen_.invalidate();
        }
        break;
    case KeyAction::Ignore: break;
    }
}

void WindowConsole::handleText(Machine& machine, const char* utf8) {
    const TextState state = textState_;
    textState_ = TextState::Open;
    if (state == TextState::Consumed || paused_) return;
    const std::string text = TextToCp437(utf8);
    for (size_t i = 0; i < text.size(); ++i) {
        const uint8_t c = uint8_t(text[i]);
        const uint8_t scan = (i == 0 && state == TextState::Pending) ? pendingScan_ : ScanOfCharacter(c);
        machine.keyboard.push({c, scan});
    }
}

// --- Front-end keys --------------------------------------------------------

// The first dorven-NNN name of the pattern's kind that is free, "" when none.
std::string WindowConsole::freeName(const char* pattern) const {
    for (int n = 1; n <= 999; ++n) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, pattern, n);
        std::error_code ec;
        if (!std::filesystem::exists(buffer, ec) && !ec) return buffer;
    }
    return "";
}

// The mode's own pixels, and beside them the picture at 4:3 (640 x 480 for
// every mode), since most viewers ignore the aspect chunk.
void WindowConsole::screenshot(Machine& machine) {
    RenderFrame(machine, shot_);
    const std::string name = freeName("dorven-%03d.png");
    std::string error;
    if (name.empty()) {
        showMessage("no screenshot: dorven-001.png to dorven-999.png all exist");
        return;
    }
    if (!WritePng(shot_, name, true, error)) {
        showMessage("no screenshot: " + error);
        return;
    }
    Frame square;
    square.mode = shot_.mode;
    square.width = shot_.width;
    square.height = shot_.width * 3 / 4;
    square.pixels.resize(size_t(square.width) * size_t(square.height));
    for (int y = 0; y < square.height; ++y) {
        const int from = std::min(shot_.height - 1, y * shot_.height / square.height);
        std::copy_n(&shot_.pixels[size_t(from) * size_t(shot_.width)], shot_.width,
                    &square.pixels[size_t(y) * size_t(square.width)]);
    }
    const std::string fourByThree = name.substr(0, name.size() - 4) + "-4x3.png";
    if (WritePng(square, fourByThree, false, error))
        showMessage("saved " + name + " and " + fourByThree);
    else
        showMessage("saved " + name + "; not " + error);
}

void WindowConsole::toggleRecording(Machine& machine) {
    if (!settings_.gif) return;
    GifRecorder& gif = *settings_.gif;
    std::string error;
    if (gif.recording()) {
        const std::string path = gif.path();
        showMessage(gif.stop(machine, error) ? "recorded " + path : "recording failed: " + error);
        return;
    }
    const std::string name = freeName("dorven-%03d.gif");
    if (name.empty()) showMessage("no recording: dorven-001.gif to dorven-999.gif all exist");
    else if (gif.start(name, error)) showMessage("recording " + name);
    else showMessage("no recording: " + error);
}

// Period, clone, max and round again; a speed of the user's own joins the
// round after max.
void WindowConsole::cycleSpeed(Machine& machine) {
    const uint64_t bus = machine.busNs();
    pacer_.pace(bus);
    pacer_.stop(bus);
    switch (settings_.speed) {
    case Speed::Period: settings_.speed = Speed::Clone; break;
    case Speed::Clone: settings_.speed = Speed::Max; break;
    case Speed::Max:
    case Speed::Custom: settings_.speed = Speed::Period; break;
    }
    Options o;
    o.speed = settings_.speed;
    o.customNs = settings_.customNs;
    machine.costs = CostsOf(o);
    pacer_.setEnabled(settings_.speed != Speed::Max);
    pacer_.start(machine.busNs());
    static const char* const kNames[] = {"max", "period", "clone", "custom"};
    showMessage(std::string("speed ") + kNames[int(settings_.speed)]);
}

int WindowConsole::holdUntilKeyOrClose(Machine& machine) {
    if (closed_) return 0;
    holding_ = true;
    screen_.invalidate();
    updateTitle();
    try {
        while (holding_) {
            ThrowIfInterrupted();
            presentIfDue(machine);
            waitForEvents(machine, framePeriodNs_);
        }
    } catch (const platform::ProgramExit& exit) {
        holding_ = false;   // the window was closed (0) or Ctrl+C (130)
        return exit.code;
    }
    return 0;
}

void WindowConsole::toggleFullscreen() {
    fullscreen_ = !fullscreen_;
    SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    screen_.invalidate();
}

// The PC's pause key: the program stops until the next key, which is not
// passed on.
void WindowConsole::pauseUntilKey(Machine& machine, bool untilFocus) {
    if (paused_) return;
    const uint64_t bus = machine.busNs();
    pacer_.pace(bus);
    pacer_.stop(bus);
    paused_ = true;
    pausedForFocus_ = untilFocus;
    screen_.invalidate();
    updateTitle();
    try {
        while (paused_) {
            ThrowIfInterrupted();
            waitForEvents(machine, framePeriodNs_);
            presentIfDue(machine);
        }
    } catch (...) {
        paused_ = false;
        pausedForFocus_ = false;
        throw;
    }
    pausedForFocus_ = false;
    screen_.invalidate();
    updateTitle();
    pacer_.start(bus);
}

// --- Title -----------------------------------------------------------------

std::string WindowConsole::title() const {
    std::string t = settings_.title;
    if (mode_ >= 0) t += " \u2014 mode " + std::to_string(mode_);
    if (paused_) t += " \u2014 paused";
    if (holding_) t += " \u2014 ended: press a key to close";
    if (settings_.gif && settings_.gif->recording()) t += " \u2014 recording";
    if (!message_.empty()) t += " \u2014 " + message_;
    return t;
}

void WindowConsole::updateTitle() {
    if (!message_.empty() && NowNs() >= messageUntilNs_) message_.clear();
    const std::string t = title();
    if (t == shownTitle_) return;
    shownTitle_ = t;
    // X11 turns the UTF-8 title into the window manager's UTF-8 name only
    // where the character type locale is UTF-8 ("C" is not): lend it one.
    std::string previous;
    if (const char* current = std::setlocale(LC_CTYPE, nullptr)) previous = current;
    const bool lent = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    SDL_SetWindowTitle(window_, t.c_str());
    if (lent) std::setlocale(LC_CTYPE, previous.c_str());
}

void WindowConsole::showMessage(std::string message) {
    message_ = std::move(message);
    messageUntilNs_ = NowNs() + kMessageNs;
    updateTitle();
}

// --- Drawing ---------------------------------------------------------------

void WindowConsole::presentIfDue(Machine& machine) {
    if (settings_.gif && !paused_ && settings_.gif->recording()) settings_.gif->sample(machine);
    const int64_t now = NowNs();
    if (!message_.empty() && now >= messageUntilNs_) updateTitle();
    if (now < nextFrameNs_) return;
    if (!screen_.changed(machine)) return;
    drawFrame(machine);
}

void WindowConsole::sleepPresenting(Machine& machine, int64_t ns) {
    if (ns > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(std::min(ns, kPaceChunkNs)));
    ThrowIfInterrupted();
    if (NowNs() - lastPumpNs_ >= kPumpEveryNs) pumpEvents(machine);
    presentIfDue(machine);
}

ScalePath WindowConsole::scalePath() const {
    if (settings_.scalePath != ScalePath::Auto) return settings_.scalePath;
    return software_ ? ScalePath::Direct : ScalePath::TwoStep;
}

void WindowConsole::dropTextures() {
    if (stream_) SDL_DestroyTexture(stream_);
    if (target_) SDL_DestroyTexture(target_);
    stream_ = target_ = nullptr;
    streamW_ = streamH_ = targetW_ = targetH_ = 0;
}

bool WindowConsole::ensureStream(int w, int h) {
    if (stream_ && streamW_ == w && streamH_ == h) return true;
    if (stream_) SDL_DestroyTexture(stream_);
    stream_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!stream_) return false;
    SDL_SetTextureScaleMode(stream_, SDL_ScaleModeNearest);
    streamW_ = w;
    streamH_ = h;
    return true;
}

bool WindowConsole::ensureTarget(int w, int h) {
    if (target_ && targetW_ == w && targetH_ == h) return true;
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    targetW_ = target_ ? w : 0;
    targetH_ = target_ ? h : 0;
    if (!target_) return false;
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeLinear);
    return true;
}

bool WindowConsole::uploadFrame(Machine& machine) {
    int w, h;
    platform::FrameConverter::FrameSize(machine, w, h);
    if (!ensureStream(w, h)) return false;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(stream_, nullptr, &pixels, &pitch) != 0) return false;
    converter_.convert(machine, pixels, pitch);
    SDL_UnlockTexture(stream_);
    return true;
}

void WindowConsole::drawFrame(Machine& machine) {
    const bool uploaded = uploadFrame(machine);
    screen_.shown(machine);
    lastDrawNs_ = NowNs();
    // Frames on a grid of the display's period: one drawn a little late does
    // not put the next ones late too; after a long pause the grid starts again.
    nextFrameNs_ += framePeriodNs_;
    if (nextFrameNs_ <= lastDrawNs_) nextFrameNs_ = lastDrawNs_ + framePeriodNs_;
    ++framesDrawn_;
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(renderer_, &outW, &outH);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (uploaded) {
        const ViewRect r = settings_.strictScaling ? StrictRect(outW, outH, streamW_, streamH_, settings_.aspect)
                                                   : AspectRect(outW, outH, streamW_, streamH_, settings_.aspect);
        const SDL_Rect dst{r.x, r.y, r.w, r.h};
        int sx, sy;
        UpscaleFactors(r, streamW_, streamH_, maxTextureW_, maxTextureH_, sx, sy);
        const bool exact = r.w == streamW_ * sx && r.h == streamH_ * sy;
        if (!exact && scalePath() == ScalePath::TwoStep && targets_ && ensureTarget(streamW_ * sx, streamH_ * sy)) {
            // Whole-number enlargement first (sharp), then a small smooth step.
            SDL_SetRenderTarget(renderer_, target_);
            SDL_RenderCopy(renderer_, stream_, nullptr, nullptr);
            SDL_SetRenderTarget(renderer_, nullptr);
            SDL_RenderCopy(renderer_, target_, nullptr, &dst);
        } else {
            SDL_RenderCopy(renderer_, stream_, nullptr, &dst);
        }
    }
    if (paused_) drawPauseMark(machine, outW, outH);
    SDL_RenderPresent(renderer_);
}

// "PAUSED" in the 8 x 16 ROM font on a dark band across the middle, so a
// pause shows where the user looks, not only in the title.
void WindowConsole::drawPauseMark(Machine& machine, int outW, int outH) {
    static const char kWord[] = "PAUSED";
    const int cell = std::max(2, std::min(outW / 160, outH / 100));
    const int textW = 6 * 8 * cell, textH = 16 * cell;
    const int x0 = (outW - textW) / 2, y0 = (outH - textH) / 2;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 192);
    const SDL_Rect band{0, y0 - cell * 4, outW, textH + cell * 8};
    SDL_RenderFillRect(renderer_, &band);
    SDL_SetRenderDrawColor(renderer_, 0xFF, 0xFF, 0x55, 255);
    const uint32_t font = platform::AddressSpace::linear(platform::Bios::kRomSegment, platform::Bios::kFont16Offset);
    for (int i = 0; i < 6; ++i)
        for (int row = 0; row < 16; ++row) {
            const uint8_t bits = machine.memory.peek(font + uint32_t(uint8_t(kWord[i])) * 16u + uint32_t(row));
            for (int col = 0; col < 8; ++col)
                if (bits & (0x80 >> col)) {
                    const SDL_Rect px{x0 + (i * 8 + col) * cell, y0 + row * cell, cell, cell};
                    SDL_RenderFillRect(renderer_, &px);
                }
        }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
}

}  // namespace dorven::frontend
