// The window's title: the program, the mode, the state of the run and a
// short note that goes after a while.
#include <clocale>

#include "frontend/window/window_console.hpp"
#include "frontend/window/window_timing.hpp"

namespace dorven::frontend {

namespace {

using platform::Machine;
using namespace window_timing;

// X11 turns the UTF-8 title into the window manager's UTF-8 name only where
// the character type locale is UTF-8 ("C" is not): lend it one for the call.
void SetUtf8Title(SDL_Window* window, const std::string& title) {
    std::string previous;
    if (const char* current = std::setlocale(LC_CTYPE, nullptr)) previous = current;
    const bool lent = std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr;
    SDL_SetWindowTitle(window, title.c_str());
    if (lent) std::setlocale(LC_CTYPE, previous.c_str());
}

}  // namespace

std::string WindowConsole::title() const {
    std::string t = settings_.title;
    if (mode_ >= 0) t += " \u2014 mode " + std::to_string(mode_);
    if (paused_) t += " \u2014 paused";
    if (holding_) t += " \u2014 ended: press a key to close";
    if (settings_.gif && settings_.gif->recording()) t += " \u2014 recording";
    if (!message_.empty()) t += " \u2014 " + message_;
    return t;
}

void WindowConsole::updateTitle() {
    if (!message_.empty() && NowNs() >= messageUntilNs_) message_.clear();
    const std::string t = title();
    if (t == shownTitle_) return;
    shownTitle_ = t;
    SetUtf8Title(window_.get(), t);
}

void WindowConsole::showMessage(std::string message) {
    message_ = std::move(message);
    messageUntilNs_ = NowNs() + kMessageNs;
    updateTitle();
}

}  // namespace dorven::frontend
