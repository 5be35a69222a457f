// The window's set-up: SDL's video, a window that fits the desktop, the
// best renderer it has, and what that renderer can do.
#include <algorithm>
#include <iostream>
#include <string>

#include "frontend/core/speed_names.hpp"
#include "frontend/window/interrupt.hpp"
#include "frontend/window/window_console.hpp"
#include "frontend/window/window_state.hpp"
#include "frontend/window/window_timing.hpp"
#include "frontend/window/x11_window.hpp"

namespace dorven::frontend {

namespace {

using platform::Machine;

// OpenGL drawn by the processor: Mesa's llvmpipe, softpipe and swrast, and
// the like.
bool IsSoftwareGl(const char* renderer) {
    if (!renderer) return false;
    const std::string r = renderer;
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "software"})
        if (r.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

WindowConsole::WindowConsole(const WindowSettings& settings)
    : settings_(settings), fullscreen_(settings.fullscreen), pacer_(settings.paced) {}

std::unique_ptr<WindowConsole> WindowConsole::open(Machine& machine, const WindowSettings& settings,
                                                   std::string& error) {
    std::unique_ptr<WindowConsole> w(new WindowConsole(settings));
    if (!w->video_.start(error)) return nullptr;
    // Ours before the window shows: SDL's own handler, put in by its start,
    // would turn a Ctrl+C that comes early into a quit event.
    InstallInterruptHandler();

    // Before the first mode set the program is about to show mode 9.
    int frameW = 640, frameH = 350;
    if (!machine.host.onDosScreen()) platform::FrameConverter::frameSize(machine, frameW, frameH);
    SDL_Rect usable{};
    int fitW = 0, fitH = 0;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        fitW = usable.w;
        fitH = usable.h - usable.h / 20;  // room for a title bar, until its real size is known
    }
    int winW, winH;
    InitialWindowSize(frameW, frameH, settings.scale, settings.aspect, fitW, fitH, winW, winH, settings.strictScaling);
    // Last run's size, while it still fits the desktop.
    const bool sized = settings.width && settings.height && (fitW <= 0 || *settings.width <= usable.w) &&
                       (fitH <= 0 || *settings.height <= usable.h);
    if (sized) {
        winW = *settings.width;
        winH = *settings.height;
    }
    // Last run's place, where a display still is.
    int posX = SDL_WINDOWPOS_CENTERED, posY = SDL_WINDOWPOS_CENTERED;
    if (settings.x && settings.y) {
        const SDL_Point corner{*settings.x, *settings.y};
        for (int d = 0; d < SDL_GetNumVideoDisplays(); ++d) {
            SDL_Rect bounds{};
            if (SDL_GetDisplayBounds(d, &bounds) == 0 && SDL_PointInRect(&corner, &bounds)) {
                posX = corner.x;
                posY = corner.y;
            }
        }
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_.reset(SDL_CreateWindow(settings.title.c_str(), posX, posY, winW, winH, flags));
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_.get(), 160, 120);
    // The desktop's decorations are known once the window is there: with
    // them the picture must still fit the usable area, else it is cut off.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!settings.fullscreen && !sized && fitW > 0 &&
        SDL_GetWindowBordersSize(w->window_.get(), &top, &left, &bottom, &right) == 0 && top + bottom > 0) {
        int fitW2 = 0, fitH2 = 0;
        InitialWindowSize(frameW, frameH, settings.scale, settings.aspect, usable.w - left - right,
                          usable.h - top - bottom, fitW2, fitH2, settings.strictScaling);
        if (fitW2 != winW || fitH2 != winH) {
            SDL_SetWindowSize(w->window_.get(), fitW2, fitH2);
            SDL_SetWindowPosition(w->window_.get(), posX, posY);
        }
    }

    SDL_Window* window = w->window_.get();
    // Where the processor would draw OpenGL, or the surface is asked for,
    // the window's surface straight away: a renderer opened only to learn
    // that leaves the GL library and its drawing threads behind (five times
    // the memory of the rest of the run), never to draw.
    const Presenter presenter = settings.presenter;
    const bool surface =
        (presenter == Presenter::Surface || (presenter == Presenter::Auto && X11DrawsWithProcessor(window))) &&
        w->useWindowSurface();
    if (surface) w->software_ = true;
    if (!w->renderer_ && !surface)
        w->renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    if (!w->renderer_ && !surface) w->renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE));
    if (!w->renderer_ && !surface) w->renderer_.reset(SDL_CreateRenderer(window, -1, 0));
    if (!w->renderer_ && !surface) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (!surface && SDL_GetRendererInfo(w->renderer_.get(), &info) == 0) {
        w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        w->maxTextureW_ = info.max_texture_width;
        w->maxTextureH_ = info.max_texture_height;
    }
    // After the renderer, which may have made the window anew for OpenGL.
    // A size of our own choosing follows the frame's shape when the program
    // sets another mode (fitToFrame); one the user gave or kept does not.
    w->sizedFor_ = {frameW, frameH};
    w->ownSize_ = !sized;
    SDL_GetWindowSize(w->window_.get(), &w->givenW_, &w->givenH_);
    if (!settings.fullscreen) {
        w->noteWindowedGeometry();
    } else {
        // Out of full screen later, the window takes the size it would have
        // had, in its place (centred when it has none).
        SDL_Rect display{};
        SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(w->window_.get())), &display);
        w->windowedW_ = winW;
        w->windowedH_ = winH;
        w->windowedX_ = posX == int(SDL_WINDOWPOS_CENTERED) ? display.x + (display.w - winW) / 2 : posX;
        w->windowedY_ = posY == int(SDL_WINDOWPOS_CENTERED) ? display.y + (display.h - winH) / 2 : posY;
        w->windowedKnown_ = true;
        if (OnX11WithoutWindowManager(w->window_.get())) X11PlaceWindow(w->window_.get(), display);
    }
    if (!surface) {
        w->targets_ = SDL_RenderTargetSupported(w->renderer_.get()) == SDL_TRUE;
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
    }

    // Where the processor draws, only what changed is drawn and sent (a
    // display found so only by its renderer).
    if (!surface && (presenter == Presenter::Surface || (presenter == Presenter::Auto && w->software_))) {
        if (!w->useWindowSurface() && !w->renderer_) {
            error = std::string("cannot draw in the window: ") + SDL_GetError();
            return nullptr;
        }
    }

    // With vsync, as often as the display refreshes; without, 60 a second.
    SDL_DisplayMode display{};
    const int index = std::max(0, SDL_GetWindowDisplayIndex(window));
    if (w->vsync_ && SDL_GetCurrentDisplayMode(index, &display) == 0 && display.refresh_rate > 0)
        w->framePeriodNs_ = 1'000'000'000 / std::min(display.refresh_rate, 1000);

    SDL_StartTextInput();
    machine.mouse.setPresent(true);  // the system's pointer, over the picture
    w->mode_ = machine.host.onDosScreen() ? -1 : machine.adapter.mode().number;
    w->openedNs_ = window_timing::NowNs();
    w->updateTitle();
    w->drawFrame(machine);  // black, or the DOS screen: never garbage
    return w;
}

// Square pixels make each mode its own shape: a window still of the size
// we chose is made the size the new frame would have been given.
void WindowConsole::fitToFrame(Machine& machine) {
    if (!window_ || !ownSize_ || fullscreen_ || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN)) return;
    int frameW = 0, frameH = 0;
    platform::FrameConverter::frameSize(machine, frameW, frameH);
    if (frameW <= 0 || frameH <= 0 || (frameW == sizedFor_.first && frameH == sizedFor_.second)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    if (w != givenW_ || h != givenH_) {
        ownSize_ = false;  // the user's size since
        return;
    }
    SDL_Rect usable{};
    int fitW = 0, fitH = 0;
    if (SDL_GetDisplayUsableBounds(std::max(0, SDL_GetWindowDisplayIndex(window_.get())), &usable) == 0) {
        int top = 0, left = 0, bottom = 0, right = 0;
        SDL_GetWindowBordersSize(window_.get(), &top, &left, &bottom, &right);
        fitW = usable.w - left - right;
        fitH = usable.h - top - bottom;
    }
    InitialWindowSize(frameW, frameH, settings_.scale, settings_.aspect, fitW, fitH, w, h, settings_.strictScaling);
    sizedFor_ = {frameW, frameH};
    if (w == givenW_ && h == givenH_) return;
    SDL_SetWindowSize(window_.get(), w, h);
    SDL_GetWindowSize(window_.get(), &givenW_, &givenH_);
    noteWindowedGeometry();
    screen_.invalidate();
}

void WindowConsole::noteWindowedGeometry() {
    if (!window_ || fullscreen_ || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN)) return;
    SDL_GetWindowSize(window_.get(), &windowedW_, &windowedH_);
    SDL_GetWindowPosition(window_.get(), &windowedX_, &windowedY_);
    windowedKnown_ = true;
}

// The state for the next run; a failure to keep it is said, and the run
// ends as it would have.
void WindowConsole::saveState() {
    if (settings_.stateFile.empty()) return;
    noteWindowedGeometry();
    WindowState state;
    if (windowedKnown_) {
        state.x = windowedX_;
        state.y = windowedY_;
    }
    if (windowedW_ > 0 && windowedH_ > 0) {
        state.width = windowedW_;
        state.height = windowedH_;
    }
    state.fullscreen = fullscreen_;
    state.aspect = settings_.aspect;
    state.strictScaling = settings_.strictScaling;
    state.speed =
        settings_.speed == Speed::Custom ? std::to_string(settings_.customNs) : std::string(SpeedWord(settings_.speed));
    std::string error;
    if (!WriteWindowState(settings_.stateFile, state, error))
        std::cerr << settings_.program << ": the window's state is not kept: " << error << "\n";
}

// The handles free the textures, the renderer, the window and SDL's video.
WindowConsole::~WindowConsole() {
    saveState();
    RemoveInterruptHandler();
}

}  // namespace dorven::frontend
