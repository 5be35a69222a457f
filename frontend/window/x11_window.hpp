// What the window does on X11 itself, where SDL leaves a gap: the plain
// WM_NAME for tools that read only it (xdotool search --name, xprop), since
// SDL sets the UTF-8 _NET_WM_NAME and WM_NAME only where the locale can
// spell the title; and full screen on a server with no window manager,
// where SDL asks a manager that is not there and then believes the window
// has the display's size while it keeps its own.
#pragma once

#include <SDL.h>

#include <string>

namespace dorven::frontend {

// The title in plain ASCII: a dash for the em dash, '?' for what else is
// not ASCII.
std::string PlainWindowName(const std::string& utf8);

// Sets WM_NAME to PlainWindowName(title) when the window is on X11; else
// nothing.
void SetPlainWindowName(SDL_Window* window, const std::string& title);

// False when the window is not on X11 or the server has no window manager
// (no _NET_SUPPORTING_WM_CHECK on the root window).
bool OnX11WithoutWindowManager(SDL_Window* window);

// True when the window is on X11 and OpenGL there can only be drawn by the
// processor: the server offers no direct rendering (neither DRI3 nor DRI2,
// as Xvfb and Xvnc), or LIBGL_ALWAYS_SOFTWARE asks for it.
bool X11DrawsWithProcessor(SDL_Window* window);

// Puts in, once and before SDL's video starts, a handler that forgives an X
// error about a window already gone (a request racing the window's end)
// and leaves every other to Xlib's own. SDL keeps the handler it finds and
// puts it back as it quits, so it is in place to the display's close.
void ForgiveGoneX11Windows();
// Moves and sizes the X window at once (no manager to ask), and raises it.
void X11PlaceWindow(SDL_Window* window, const SDL_Rect& place);

}  // namespace dorven::frontend
