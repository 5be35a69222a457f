// Pictures of the screen: what the monitor shows, as palette indices.
#include "lib/dorven.hpp"
#include "platform/display_render.hpp"
#include "platform/ega_palette.hpp"

namespace dorven::lib {

void RenderScreen(const Machine& m, ScreenPicture& picture) { platform::RenderFrame(m, picture); }

const uint32_t* EgaColours() { return platform::kEgaColours.data(); }

double PixelAspect(int width, int height) {
    if (width <= 0 || height <= 0) return 1.0;
    return (3.0 * width) / (4.0 * height);
}

}  // namespace dorven::lib
