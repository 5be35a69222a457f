// The window's settings file: NAME=VALUE lines with the option names without
// "--" (scale, speed, no-aspect, fullscreen, strict-scaling,
// pause-on-focus-loss), blank lines, and comments from "#" or ";" at a
// line's start. A UTF-8 byte-order mark is allowed, an optional "[default]"
// section head too; a name given twice takes its last value. Every other
// line is a problem, said as "FILE:LINE: what is wrong".
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/core/run_options.hpp"

namespace dorven::frontend {

// No settings file is larger; one that is, is refused.
constexpr size_t kMaxSettingsBytes = 64 * 1024;

struct SettingsProblem {
    int line = 0;  // 0: the file as a whole
    std::string what;
};

// The file's text: only a regular file of at most kMaxSettingsBytes (a FIFO
// or a device would hold the run or have no end). `missing` tells a file
// that is not there from one that cannot be read.
bool ReadSettingsFile(const std::string& path, std::string& text, bool& missing, std::string& error);

// Applies the settings of `text` to `options`, except those the command line
// gave (`given`, names without "--"). A bad line is left out and said in
// `problems`.
void ApplySettings(std::string_view text, const std::set<std::string>& given, Options& options,
                   std::vector<SettingsProblem>& problems);

// A scale as the command line and the file take it: 1 to 16.
bool ParseScaleValue(const std::string& text, int& scale);

}  // namespace dorven::frontend
