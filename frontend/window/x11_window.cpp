#include "frontend/window/x11_window.hpp"

#include <SDL_syswm.h>

#include <cstdlib>
#include <cstring>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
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

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// Xlib's own handler ends the process on any error that comes back late.
// One about a window that is already gone (a request racing the window's
// end, or the window manager's) is no reason to end the program; any other
// goes on to the handler there was.
XErrorHandler previousHandler = nullptr;
int ForgiveGoneWindows(Display* display, XErrorEvent* e) {
    if (e->error_code == BadWindow || e->error_code == BadDrawable) return 0;
    return previousHandler ? previousHandler(display, e) : 0;
}

bool X11Info(SDL_Window* window, SDL_SysWMinfo& info) {
    if (!window) return false;
    SDL_VERSION(&info.version);
    return SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11;
}

}  // namespace
#endif

bool X11DrawsWithProcessor(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    if (!X11Info(window, info)) return false;
    const char* software = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    if (software && *software && std::strcmp(software, "0") != 0) return true;
    Display* display = info.info.x11.display;
    int opcode = 0, event = 0, error = 0;
    return !XQueryExtension(display, "DRI3", &opcode, &event, &error) &&
           !XQueryExtension(display, "DRI2", &opcode, &event, &error);
#else
    (void)window;
    return false;
#endif
}

bool OnX11WithoutWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    if (!X11Info(window, info)) return false;
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return true;
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    const int rc = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                      &format, &items, &after, &data);
    const bool managed = rc == Success && type == XA_WINDOW && items == 1;
    if (data) XFree(data);
    return !managed;
#else
    (void)window;
    return false;
#endif
}

void X11PlaceWindow(SDL_Window* window, const SDL_Rect& place) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    if (!X11Info(window, info) || place.w <= 0 || place.h <= 0) return;
    XMoveResizeWindow(info.info.x11.display, info.info.x11.window, place.x, place.y, unsigned(place.w),
                      unsigned(place.h));
    XRaiseWindow(info.info.x11.display, info.info.x11.window);
    XSync(info.info.x11.display, False);
#else
    (void)window;
    (void)place;
#endif
}

void ForgiveGoneX11Windows() {
#if defined(SDL_VIDEO_DRIVER_X11)
    static const bool forgiving = (previousHandler = XSetErrorHandler(ForgiveGoneWindows), true);
    (void)forgiving;
#endif
}

void SetPlainWindowName(SDL_Window* window, const std::string& title) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    if (!X11Info(window, info)) return;
    const std::string plain = PlainWindowName(title);
    XStoreName(info.info.x11.display, info.info.x11.window, plain.c_str());
    XFlush(info.info.x11.display);
#else
    (void)window;
    (void)title;
#endif
}

}  // namespace dorven::frontend
