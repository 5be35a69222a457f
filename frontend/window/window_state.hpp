// What the window keeps between runs: its size and place, full screen, the
// aspect, whole-number scaling and the speed, in a small state file of each
// program's own ($XDG_STATE_HOME/dorven/PROGRAM/window-state, else under
// ~/.local/state/), so one program's F11 is not another's. The
// command line and the settings file win over it. A state file is the
// program's own: a line it does not know, or a value out of range, is
// forgotten, never an error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frontend/core/run_options.hpp"

namespace dorven::frontend {

struct WindowState {
    std::optional<int> x, y;           // the window's place on the desktop
    std::optional<int> width, height;  // its size, out of full screen
    std::optional<bool> fullscreen, aspect, strictScaling;
    std::optional<std::string> speed;  // a word --speed takes
    bool operator==(const WindowState&) const = default;
};

// Where the state file of the program named `program` is (its name with
// anything but letters, digits, '.', '_' and '-' as '_'); "" when neither
// XDG_STATE_HOME nor HOME is set.
std::string WindowStatePath(const std::string& program);

// NAME=VALUE lines: x, y, width, height (numbers), fullscreen, aspect,
// strict-scaling (true or false), speed.
WindowState ParseWindowState(std::string_view text);
std::string FormatWindowState(const WindowState& state);

// An absent file is an empty state. False with the reason when it cannot be
// read.
bool ReadWindowState(const std::string& path, WindowState& state, std::string& error);
// Makes the folder, then writes the whole file or nothing.
bool WriteWindowState(const std::string& path, const WindowState& state, std::string& error);

// The state's values where the command line and the settings file gave none.
void ApplyWindowState(const WindowState& state, Options& options);

}  // namespace dorven::frontend
