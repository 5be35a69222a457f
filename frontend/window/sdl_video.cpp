#include <cstdlib>

#include "frontend/window/sdl_handles.hpp"
#include "frontend/window/x11_window.hpp"

namespace dorven::frontend {

SdlVideo::~SdlVideo() {
    if (!started_) return;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

bool SdlVideo::start(std::string& error) {
    // Ctrl+C is ours (exit code 130), not a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // An X display and no Wayland: X only, so that a display that cannot be
    // opened is one plain failure, not a round of other drivers' complaints.
    const char* xDisplay = std::getenv("DISPLAY");
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("WAYLAND_DISPLAY") && xDisplay && *xDisplay)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    ForgiveGoneX11Windows();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start SDL video") + (xDisplay ? std::string(" on display ") + xDisplay : "") +
                ": " + SDL_GetError();
        SDL_Quit();
        return false;
    }
    started_ = true;
    // Without a display SDL may pick a driver that opens an invisible
    // window; that is no window for a person, unless it was asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string chosen = driver ? driver : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((chosen == "offscreen" || chosen == "dummy") && !(asked && chosen == asked)) {
        error = "no display (SDL found only its " + chosen + " video driver)";
        return false;
    }
    return true;
}

}  // namespace dorven::frontend
