#include "frontend/cli/settings_file.hpp"

#include <filesystem>

#include "files/capped_read.hpp"
#include "frontend/core/speed_names.hpp"

namespace dorven::frontend {

namespace {

std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

bool ParseFlag(const std::string& text, bool& value) {
    for (const char* yes : {"true", "1", "yes", "on"})
        if (text == yes) return value = true;
    for (const char* no : {"false", "0", "no", "off"})
        if (text == no) {
            value = false;
            return true;
        }
    return false;
}

// Words of the file in the message: printable ASCII, the rest as "?", cut.
std::string Shown(std::string_view text) {
    std::string out;
    for (char c : text.substr(0, 40)) out += (c >= 0x20 && c < 0x7F) ? c : '?';
    if (text.size() > 40) out += "...";
    return out;
}

// One NAME=VALUE, into `o` when `use`; false with what is wrong. It is
// checked even when the command line wins, so that a broken file is said.
bool Apply(const std::string& name, const std::string& value, bool use, Options& o, std::string& why) {
    if (name == "scale") {
        int scale = 0;
        if (ParseScaleValue(value, scale)) {
            if (use) {
                o.scale = scale;
                o.scaleGiven = true;  // over the window's remembered state
            }
            return true;
        }
        why = "scale takes 1 to 16, not '" + Shown(value) + "'";
        return false;
    }
    if (name == "speed") {
        Options speed;
        if (ParseSpeed(value, speed)) {
            if (use) {
                o.speed = speed.speed;
                o.customNs = speed.customNs;
                o.speedGiven = true;
            }
            return true;
        }
        why = "speed takes " + SpeedChoices() + ", not '" + Shown(value) + "'";
        return false;
    }
    if (name == "screenshots") {
        if (value.empty()) {
            why = "screenshots takes a folder, not an empty value";
            return false;
        }
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::absolute(value, ec);
        if (use) o.screenshotsDir = ec ? value : folder.string();
        return true;
    }
    bool* flag = name == "no-aspect"             ? &o.noAspect
                 : name == "fullscreen"          ? &o.fullscreen
                 : name == "strict-scaling"      ? &o.strictScaling
                 : name == "pause-on-focus-loss" ? &o.pauseOnFocusLoss
                                                 : nullptr;
    if (!flag) {
        why = "unknown setting '" + Shown(name) +
              "' (the settings are scale, speed, no-aspect, fullscreen, "
              "strict-scaling, pause-on-focus-loss and screenshots)";
        return false;
    }
    bool on = false;
    if (ParseFlag(value, on)) {
        if (use) {
            *flag = on;
            // A value from the file wins over the window's remembered state.
            if (flag == &o.noAspect) o.aspectGiven = true;
            if (flag == &o.fullscreen) o.fullscreenGiven = true;
            if (flag == &o.strictScaling) o.strictScalingGiven = true;
        }
        return true;
    }
    why = name + " takes true or false, not '" + Shown(value) + "'";
    return false;
}

}  // namespace

bool ParseScaleValue(const std::string& text, int& scale) {
    // The word as given: an empty one is no 0.
    if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const int n = std::stoi(text);
    if (n < 1 || n > 16) return false;
    scale = n;
    return true;
}

bool ReadSettingsFile(const std::string& path, std::string& text, bool& missing, std::string& error) {
    std::vector<uint8_t> bytes;
    const files::ReadResult r = files::ReadCappedFile(path, kMaxSettingsBytes, bytes);
    missing = r.missing;
    switch (r.failure) {
    case files::ReadFailure::None: text.assign(bytes.begin(), bytes.end()); return true;
    case files::ReadFailure::CannotOpen:
    case files::ReadFailure::CannotRead: error = r.reason; break;
    case files::ReadFailure::Folder:
    case files::ReadFailure::NotRegular: error = "not a regular file"; break;
    case files::ReadFailure::TooBig: error = "larger than " + std::to_string(kMaxSettingsBytes / 1024) + " KiB"; break;
    }
    return false;
}

void ApplySettings(std::string_view text, const std::set<std::string>& given, Options& options,
                   std::vector<SettingsProblem>& problems) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int number = 0;
    while (!text.empty()) {
        ++number;
        const size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line[0] == '#' || line[0] == ';' || line == "[default]") continue;
        if (line[0] == '[') {
            problems.push_back(
                {number, "unknown section " + Shown(line) + " (settings go at the top, or under [default])"});
            continue;
        }
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) {
            problems.push_back({number, "'" + Shown(line) + "' is no NAME=VALUE line"});
            continue;
        }
        const std::string name(Trim(line.substr(0, equals)));
        std::string_view value = Trim(line.substr(equals + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        std::string why;
        if (!Apply(name, std::string(value), given.count(name) == 0, options, why)) problems.push_back({number, why});
    }
}

}  // namespace dorven::frontend
