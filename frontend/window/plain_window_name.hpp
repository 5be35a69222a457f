// The window's name for X11 tools and window managers that read only the
// plain WM_NAME (xdotool search --name, xprop): SDL sets the UTF-8
// _NET_WM_NAME, and WM_NAME only where the locale can spell the title.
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

}  // namespace dorven::frontend
