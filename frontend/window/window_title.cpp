// The window's title: the program, the mode, the state of the run and a
// short note that goes after a while.
#include <clocale>

#include "frontend/core/speed_names.hpp"
#include "frontend/window/window_console.hpp"
#include "frontend/window/window_timing.hpp"
#include "frontend/window/x11_window.hpp"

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
    t += std::string(" \u2014 speed ") + SpeedWord(settings_.speed);
    // The pause says how it ends, once: its note says the same.
    if (paused_) t += " \u2014 paused: a key goes on";
    if (holding_) t += " \u2014 ended: press a key to close";
    // The file's name, whether F12 began the recording or --record did.
    if (settings_.gif && settings_.gif->recording()) {
        const std::string& path = settings_.gif->path();
        const std::string name = recordingName_.empty() ? path.substr(path.find_last_of('/') + 1) : recordingName_;
        t += " \u2014 recording" + (name.empty() ? std::string() : " " + name);
    }
    // A note that says what the title says already is not said twice.
    const std::string& note = message_.text(NowNs());
    if (!note.empty() && t.find(note) == std::string::npos) t += " \u2014 " + note;
    return t;
}

void WindowConsole::updateTitle() {
    if (message_.ended(NowNs())) screen_.invalidate();  // draw the picture again without the note
    const std::string t = title();
    if (t == shownTitle_) return;
    shownTitle_ = t;
    SetUtf8Title(window_.get(), t);
    SetPlainWindowName(window_.get(), t);
}

// Over the picture for a few seconds and in the title; the picture is drawn
// again with it.
void WindowConsole::showMessage(std::string message) {
    message_.show(std::move(message), NowNs());
    screen_.invalidate();
    updateTitle();
}

}  // namespace dorven::frontend
