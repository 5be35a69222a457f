// The window's keys: to the program (into the BIOS buffer, with the text
// that follows a typing key), or the front end's own (screenshot,
// recording, speed, full screen).
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "frontend/core/key_names.hpp"
#include "frontend/core/speed_names.hpp"
#include "frontend/files/four_by_three.hpp"
#include "frontend/window/key_map.hpp"
#include "frontend/window/window_console.hpp"
#include "frontend/window/x11_window.hpp"
#include "lib/screen_png.hpp"

namespace dorven::frontend {

namespace {

using platform::Machine;

bool IsModifier(SDL_Scancode sc) {
    return (sc >= SDL_SCANCODE_LCTRL && sc <= SDL_SCANCODE_RGUI) || sc == SDL_SCANCODE_CAPSLOCK ||
           sc == SDL_SCANCODE_NUMLOCKCLEAR || sc == SDL_SCANCODE_SCROLLLOCK || sc == SDL_SCANCODE_MODE;
}

// A character that came without a key of its own (an input method): the scan
// code of the key that types it on a PC keyboard, if any.
uint8_t ScanOfCharacter(uint8_t c) {
    for (const KeyName& k : KeyNames())
        if (k.key.character == c) return k.key.scanCode;
    return 0;
}

}  // namespace

void WindowConsole::handleKeyDown(Machine& machine, const SDL_KeyboardEvent& key) {
    const MappedKey mapped = MapKeyDown(key.keysym.scancode, key.keysym.sym, key.keysym.mod);
    textState_ = TextState::Consumed;
    if (holding_) {
        if (!IsModifier(key.keysym.scancode) && mapped.action != KeyAction::Screenshot) holding_ = false;
        if (mapped.action == KeyAction::Screenshot && !key.repeat) screenshot(machine);
        return;
    }
    if (paused_ && mapped.action != KeyAction::Screenshot && mapped.action != KeyAction::ToggleFullscreen) {
        // Any key but a shift key ends the pause, and goes no further.
        if (!IsModifier(key.keysym.scancode) && mapped.action != KeyAction::Pause) paused_ = false;
        return;
    }
    switch (mapped.action) {
    case KeyAction::Push: machine.keyboard.push(mapped.key); break;
    case KeyAction::Text:
        textState_ = TextState::Pending;
        pendingScan_ = mapped.key.scanCode;
        pendingShifts_ = mapped.key.shifts;
        break;
    case KeyAction::Screenshot:
        if (!key.repeat) screenshot(machine);
        break;
    case KeyAction::ToggleFullscreen:
        if (!key.repeat) toggleFullscreen();
        break;
    case KeyAction::Pause:
        if (!key.repeat) pauseUntilKey(machine);
        break;
    case KeyAction::ToggleRecording:
        if (!key.repeat) toggleRecording(machine);
        break;
    case KeyAction::CycleSpeed:
        if (!key.repeat) cycleSpeed(machine);
        break;
    case KeyAction::ToggleAspect:
        if (!key.repeat) {
            settings_.aspect = !settings_.aspect;
            showMessage(settings_.aspect ? "4:3 monitor" : "square pixels");
            screen_.invalidate();
        }
        break;
    case KeyAction::ToggleStrictScaling:
        if (!key.repeat) {
            settings_.strictScaling = !settings_.strictScaling;
            showMessage(settings_.strictScaling ? "whole-number scaling" : "scaled to fit");
            screen_.invalidate();
        }
        break;
    case KeyAction::Ignore: break;
    }
}

void WindowConsole::handleText(Machine& machine, const char* utf8) {
    const TextState state = textState_;
    textState_ = TextState::Open;
    if (state == TextState::Consumed || paused_) return;
    const std::string text = TextToCp437(utf8);
    for (size_t i = 0; i < text.size(); ++i) {
        const uint8_t c = uint8_t(text[i]);
        const bool ofKey = i == 0 && state == TextState::Pending;
        const uint8_t scan = ofKey ? pendingScan_ : ScanOfCharacter(c);
        const uint8_t shifts = ofKey ? pendingShifts_ : ShiftFlagsOfSdl(SDL_GetModState());
        machine.keyboard.push({c, scan, shifts});
    }
}

// The first dorven-NNN name of the pattern's kind that is free in the
// screenshot folder, "" when none. A screenshot's number is taken only when
// its -4x3 picture's name is free too, so that no older picture is replaced.
std::string WindowConsole::freeName(const char* pattern) const {
    const std::filesystem::path folder = settings_.screenshotDir.empty() ? "." : settings_.screenshotDir;
    auto unused = [](const std::filesystem::path& name) {
        std::error_code ec;
        return std::filesystem::symlink_status(name, ec).type() == std::filesystem::file_type::not_found;
    };
    for (int n = 1; n <= 999; ++n) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, pattern, n);
        const std::string base = buffer;
        const std::filesystem::path name = settings_.screenshotDir.empty() ? base : (folder / base).string();
        const bool png = base.size() > 4 && base.compare(base.size() - 4, 4, ".png") == 0;
        const std::filesystem::path quarter = name.string().substr(0, name.string().size() - 4) + "-4x3.png";
        if (unused(name) && (!png || unused(quarter))) return name.string();
    }
    return "";
}

// The mode's own pixels, and beside them the picture at 4:3 (640 x 480 for
// every mode), since most viewers ignore the aspect chunk. Said over the
// picture and on standard error, where a user who ran it from a terminal
// looks for the file's name.
void WindowConsole::screenshot(Machine& machine) {
    platform::RenderFrame(machine, shot_);
    const std::string name = freeName("dorven-%03d.png");
    std::string error, said;
    if (name.empty()) {
        said = "no screenshot: dorven-001.png to dorven-999.png all exist";
    } else if (!lib::WritePng(shot_, name, error, true)) {
        said = "no screenshot: " + error;
    } else {
        const platform::Frame square = FourByThree(shot_);
        const std::string fourByThree = name.substr(0, name.size() - 4) + "-4x3.png";
        said = lib::WritePng(square, fourByThree, error, false) ? "saved " + name + " and " + fourByThree
                                                                : "saved " + name + "; not " + error;
    }
    std::cerr << settings_.program << ": " << said << std::endl;
    showMessage(said);
}

void WindowConsole::toggleRecording(Machine& machine) {
    if (!settings_.gif) return;
    MovieSink& gif = *settings_.gif;
    std::string error;
    if (gif.recording()) {
        const std::string path = gif.path();
        showMessage(gif.stop(machine, error) ? "recorded " + path : "recording failed: " + error);
        return;
    }
    const std::string name = freeName("dorven-%03d.gif");
    if (name.empty()) {
        showMessage("no recording: dorven-001.gif to dorven-999.gif all exist");
    } else if (gif.start(name, error)) {
        recordingName_ = name;
        showMessage("recording " + name);
    } else {
        showMessage("no recording: " + error);
    }
}

// Round the named speeds (period, clone, max); a speed of the user's own
// goes on at the round's start.
void WindowConsole::cycleSpeed(Machine& machine) {
    pacer_.pause(machine.busNs());
    settings_.speed = NextSpeed(settings_.speed);
    Options o;
    o.speed = settings_.speed;
    o.customNs = settings_.customNs;
    machine.costs = CostsOf(o);
    pacer_.setEnabled(settings_.speed != Speed::Max);
    pacer_.start(machine.busNs());
    showMessage(std::string("speed ") + SpeedWord(settings_.speed));
}

// Where no window manager takes the change, the window is put over the
// display (and back) here, so that it has the size SDL reports for it.
void WindowConsole::toggleFullscreen() {
    if (!fullscreen_) noteWindowedGeometry();
    fullscreen_ = !fullscreen_;
    SDL_Window* window = window_.get();
    SDL_SetWindowFullscreen(window, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (OnX11WithoutWindowManager(window)) {
        if (fullscreen_) {
            SDL_Rect display{};
            if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &display) == 0)
                X11PlaceWindow(window, display);
        } else if (windowedKnown_) {
            X11PlaceWindow(window, {windowedX_, windowedY_, windowedW_, windowedH_});
            SDL_SetWindowSize(window, windowedW_, windowedH_);
        }
    }
    showMessage(fullscreen_ ? "full screen" : "in a window");
    screen_.invalidate();
}

}  // namespace dorven::frontend
