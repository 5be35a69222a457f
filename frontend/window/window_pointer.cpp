// The window's pointer: SDL's mouse events, mapped through the picture's
// place in the window (its scale, aspect and bars) to the mode's pixels, kept
// until the program's next key poll. The system's own pointer shows over the
// picture; nothing of it goes into video memory.
#include "frontend/window/key_map.hpp"
#include "frontend/window/window_console.hpp"

namespace dorven::frontend {

using platform::Machine;
using platform::MouseButton;

namespace {

bool ButtonOf(uint8_t sdlButton, MouseButton& button) {
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: button = MouseButton::Left; return true;
    case SDL_BUTTON_RIGHT: button = MouseButton::Right; return true;
    case SDL_BUTTON_MIDDLE: button = MouseButton::Middle; return true;
    default: return false;  // the side buttons: the driver had three
    }
}

}  // namespace

PicturePoint WindowConsole::pointerPlace(Machine& machine, int windowX, int windowY) const {
    // Window coordinates are in points; the picture is placed in pixels,
    // more of them on a display with a scale of its own.
    int winW = 0, winH = 0, outW = 0, outH = 0;
    SDL_GetWindowSize(window_.get(), &winW, &winH);
    if (renderer_)
        SDL_GetRendererOutputSize(renderer_.get(), &outW, &outH);
    else
        SDL_GetWindowSizeInPixels(window_.get(), &outW, &outH);
    if (winW <= 0 || winH <= 0 || outW <= 0 || outH <= 0) return {};
    const int px = int(int64_t(windowX) * outW / winW), py = int(int64_t(windowY) * outH / winH);
    int frameW, frameH;
    platform::FrameConverter::frameSize(machine, frameW, frameH);
    const ViewRect picture = PictureRect(outW, outH, frameW, frameH, settings_.aspect, settings_.strictScaling);
    return PointOnPicture(picture, machine.mouse.width(), machine.mouse.height(), px, py);
}

void WindowConsole::handlePointer(Machine& machine, const SDL_Event& event) {
    const uint8_t shifts = ShiftFlagsOfSdl(SDL_GetModState());
    MouseButton button;
    switch (event.type) {
    case SDL_MOUSEMOTION: {
        // Paused or on the last page the program is not reading it.
        if (paused_ || holding_) return;
        const PicturePoint p = pointerPlace(machine, event.motion.x, event.motion.y);
        pointer_.move(p.x, p.y);  // outside: at the nearest edge
        break;
    }
    case SDL_MOUSEBUTTONDOWN: {
        if (paused_ || holding_ || !ButtonOf(event.button.button, button)) return;
        const PicturePoint p = pointerPlace(machine, event.button.x, event.button.y);
        // A press on the bars is no press on the picture.
        if (p.inside) pointer_.press(button, p.x, p.y, shifts);
        break;
    }
    case SDL_MOUSEBUTTONUP: {
        if (!ButtonOf(event.button.button, button)) return;
        const PicturePoint p = pointerPlace(machine, event.button.x, event.button.y);
        pointer_.release(button, p.x, p.y, shifts);  // wherever it is: the press was on the picture
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (paused_ || holding_) return;
        // SDL counts away from the user as positive, the driver as negative.
        const int steps = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? event.wheel.y : -event.wheel.y;
        pointer_.turnWheel(steps, shifts);
        break;
    }
    default: break;
    }
}

}  // namespace dorven::frontend
