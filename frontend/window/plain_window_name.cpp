#include "frontend/window/plain_window_name.hpp"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#endif

namespace dorven::frontend {

std::string PlainWindowName(const std::string& utf8) {
    std::string plain;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            plain += char(c);
            ++i;
            continue;
        }
        if (utf8.compare(i, 3, "\u2014") == 0) {
            plain += '-';
            i += 3;
            continue;
        }
        // One '?' for each character: skip its continuation bytes.
        plain += '?';
        ++i;
        while (i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) ++i;
    }
    return plain;
}

void SetPlainWindowName(SDL_Window* window, const std::string& title) {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (!window) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    const std::string plain = PlainWindowName(title);
    XStoreName(info.info.x11.display, info.info.x11.window, plain.c_str());
    XFlush(info.info.x11.display);
#else
    (void)window;
    (void)title;
#endif
}

}  // namespace dorven::frontend
