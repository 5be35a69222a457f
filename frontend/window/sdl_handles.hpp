// Owning handles for the SDL resources of the window: each is freed by its
// own SDL call when its handle goes, in the reverse order they were made.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace dorven::frontend {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

using SdlWindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;
using SdlRendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using SdlTextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;

// SDL's video, from start() until the object goes: shut down with SDL itself.
class SdlVideo {
public:
    SdlVideo() = default;
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    // False with the reason when SDL has no video here, or only a driver
    // that shows no window to a person (unless SDL_VIDEODRIVER asked for it).
    bool start(std::string& error);

private:
    bool started_ = false;
};

}  // namespace dorven::frontend
