// The window's surface path, for a display the processor draws: no renderer,
// the frame enlarged into the window's own surface by PartialPainter, and
// only the rectangles that changed sent to the display. The notes and the
// pause mark are drawn over it, and while they show each frame is whole.
#include <algorithm>

#include "frontend/window/window_console.hpp"
#include "frontend/window/window_timing.hpp"
#include "platform/address_space.hpp"
#include "platform/bios.hpp"

namespace dorven::frontend {

using platform::Machine;
using namespace window_timing;

namespace {

// 32-bit pixels with the colour where the converter puts it.
bool TakesConvertedPixels(const SDL_Surface* s) {
    return s && s->format &&
           (s->format->format == SDL_PIXELFORMAT_ARGB8888 || s->format->format == SDL_PIXELFORMAT_RGB888);
}

SdlSurfaceHandle SurfaceOf(const MessagePixels& pixels) {
    SdlSurfaceHandle s(SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!s) return s;
    for (int y = 0; y < pixels.height; ++y)
        std::copy_n(pixels.argb.begin() + ptrdiff_t(y) * pixels.width, pixels.width,
                    reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + ptrdiff_t(y) * s->pitch));
    SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
    return s;
}

}  // namespace

bool WindowConsole::useWindowSurface() {
    SDL_Window* window = window_.get();
    renderer_.reset();
    // SDL's own framebuffer (shared memory images on X11), not one made
    // with a renderer again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (TakesConvertedPixels(surface)) {
        surfaceMode_ = true;
        vsync_ = false;
        rendererName_ = "window surface";
        return true;
    }
    // Another pixel format, or none: the renderer again.
    renderer_.reset(SDL_CreateRenderer(window, -1, 0));
    return false;
}

void WindowConsole::drawSurfaceFrame(Machine& machine, bool full) {
    uploadFrame(machine);
    SDL_Window* window = window_.get();
    SDL_Surface* surface = SDL_GetWindowSurface(window);  // a new one after a resize
    if (!TakesConvertedPixels(surface) || frameW_ <= 0) return;
    const bool overlays = paused_ || !message_.text(NowNs()).empty();
    const ViewRect r = PictureRect(surface->w, surface->h, frameW_, frameH_, settings_.aspect, settings_.strictScaling);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    const PaintTarget target{static_cast<uint32_t*>(surface->pixels), surface->pitch / 4, surface->w, surface->h};
    const std::vector<ViewRect> bands =
        painter_.paint(framePixels_.data(), frameW_, frameH_, r, target, full || overlays);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (overlays) drawSurfaceOverlays(machine, surface);
    std::vector<SDL_Rect> rects;
    for (const ViewRect& b : bands) rects.push_back({b.x, b.y, b.w, b.h});
    if (!rects.empty()) SDL_UpdateWindowSurfaceRects(window, rects.data(), int(rects.size()));
}

// The note at the top left and "PAUSED" across the middle, in the ROM font
// as the renderer path draws them.
void WindowConsole::drawSurfaceOverlays(Machine& machine, SDL_Surface* surface) {
    const uint32_t font = platform::AddressSpace::linear(platform::Bios::kRomSegment, platform::Bios::kFont16Offset);
    const auto glyph = [&](uint8_t c, int row) {
        return machine.memory.peek(font + uint32_t(c) * 16u + uint32_t(row));
    };
    const int outW = surface->w, outH = surface->h;
    if (paused_) {
        const int cell = std::max(2, std::min(outW / 160, outH / 100));
        SdlSurfaceHandle word = SurfaceOf(DrawMessagePixels("PAUSED", glyph, 6, 4));
        if (word) {
            SDL_Rect band{0, (outH - word->h * cell) / 2, outW, word->h * cell};
            SDL_FillRect(surface, &band, SDL_MapRGB(surface->format, 0, 0, 0));
            SDL_Rect dst{(outW - word->w * cell) / 2, band.y, word->w * cell, word->h * cell};
            SDL_BlitScaled(word.get(), nullptr, surface, &dst);
        }
    }
    const std::string& text = message_.text(NowNs());
    if (text.empty()) return;
    const int cell = std::max(1, std::min(outW / 640, outH / 400));
    if (!messageSurface_ || messageSurfaceSerial_ != message_.serial()) {
        messageSurface_ = SurfaceOf(DrawMessagePixels(text, glyph, std::max(1, outW / (8 * cell) - 2)));
        messageSurfaceSerial_ = message_.serial();
    }
    if (!messageSurface_) return;
    SDL_Rect dst{8 * cell, 8 * cell, messageSurface_->w * cell, messageSurface_->h * cell};
    SDL_BlitScaled(messageSurface_.get(), nullptr, surface, &dst);
}

}  // namespace dorven::frontend
