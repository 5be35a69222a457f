// The window's set-up: SDL's video, a window that fits the desktop, the
// best renderer it has, and what that renderer can do.
#include <algorithm>
#include <string>

#include "frontend/window/interrupt.hpp"
#include "frontend/window/window_console.hpp"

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
    InitialWindowSize(frameW, frameH, settings.scale, settings.aspect, fitW, fitH, winW, winH);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window_.reset(
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, winW, winH, flags));
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_.get(), 160, 120);
    // The desktop's decorations are known once the window is there: with
    // them the picture must still fit the usable area, else it is cut off.
    int top = 0, left = 0, bottom = 0, right = 0;
    if (!settings.fullscreen && fitW > 0 &&
        SDL_GetWindowBordersSize(w->window_.get(), &top, &left, &bottom, &right) == 0 && top + bottom > 0) {
        int fitW2 = 0, fitH2 = 0;
        InitialWindowSize(frameW, frameH, settings.scale, settings.aspect, usable.w - left - right,
                          usable.h - top - bottom, fitW2, fitH2);
        if (fitW2 != winW || fitH2 != winH) {
            SDL_SetWindowSize(w->window_.get(), fitW2, fitH2);
            SDL_SetWindowPosition(w->window_.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
    }

    SDL_Window* window = w->window_.get();
    w->renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    if (!w->renderer_) w->renderer_.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE));
    if (!w->renderer_) w->renderer_.reset(SDL_CreateRenderer(window, -1, 0));
    if (!w->renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(w->renderer_.get(), &info) == 0) {
        w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        w->maxTextureW_ = info.max_texture_width;
        w->maxTextureH_ = info.max_texture_height;
    }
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

    // With vsync, as often as the display refreshes; without, 60 a second.
    SDL_DisplayMode display{};
    const int index = std::max(0, SDL_GetWindowDisplayIndex(window));
    if (w->vsync_ && SDL_GetCurrentDisplayMode(index, &display) == 0 && display.refresh_rate > 0)
        w->framePeriodNs_ = 1'000'000'000 / std::min(display.refresh_rate, 1000);

    SDL_StartTextInput();
    InstallInterruptHandler();
    w->mode_ = machine.host.onDosScreen() ? -1 : machine.adapter.mode().number;
    w->updateTitle();
    w->drawFrame(machine);  // black, or the DOS screen: never garbage
    return w;
}

// The handles free the textures, the renderer, the window and SDL's video.
WindowConsole::~WindowConsole() { RemoveInterruptHandler(); }

}  // namespace dorven::frontend
