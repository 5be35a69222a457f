#include "frontend/window/window_state.hpp"

#include <sys/stat.h>
#include <cctype>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "files/atomic_file.hpp"
#include "files/printable.hpp"
#include "frontend/core/speed_names.hpp"

namespace dorven::frontend {

namespace {

// Larger than any desktop, so a damaged file cannot ask for a vast window.
constexpr int kLargestPlace = 100'000;

std::optional<int> Number(std::string_view v, int low, int high) {
    int n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc() || end != v.data() + v.size() || n < low || n > high) return std::nullopt;
    return n;
}

std::optional<bool> Truth(std::string_view v) {
    if (v == "true") return true;
    if (v == "false") return false;
    return std::nullopt;
}

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string WindowStatePath(const std::string& program) {
    std::string folder;
    for (char c : program) folder += std::isalnum(uint8_t(c)) || c == '.' || c == '_' || c == '-' ? c : '_';
    if (folder.empty() || folder == "." || folder == "..") folder = "program";
    const std::string tail = "/dorven/" + folder + "/window-state";
    const char* xdg = std::getenv("XDG_STATE_HOME");
    if (xdg && *xdg) return std::string(xdg) + tail;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/state" + tail;
    return "";
}

WindowState ParseWindowState(std::string_view text) {
    WindowState s;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view name = Trimmed(line.substr(0, eq)), value = Trimmed(line.substr(eq + 1));
        if (name == "x") s.x = Number(value, -kLargestPlace, kLargestPlace);
        if (name == "y") s.y = Number(value, -kLargestPlace, kLargestPlace);
        if (name == "width") s.width = Number(value, 1, kLargestPlace);
        if (name == "height") s.height = Number(value, 1, kLargestPlace);
        if (name == "fullscreen") s.fullscreen = Truth(value);
        if (name == "aspect") s.aspect = Truth(value);
        if (name == "strict-scaling") s.strictScaling = Truth(value);
        if (name == "speed") {
            Options probe;
            if (ParseSpeed(value, probe))
                s.speed = std::string(value);
            else
                s.speed.reset();
        }
    }
    return s;
}

std::string FormatWindowState(const WindowState& s) {
    std::ostringstream out;
    auto truth = [](bool b) { return b ? "true" : "false"; };
    if (s.x) out << "x=" << *s.x << "\n";
    if (s.y) out << "y=" << *s.y << "\n";
    if (s.width) out << "width=" << *s.width << "\n";
    if (s.height) out << "height=" << *s.height << "\n";
    if (s.fullscreen) out << "fullscreen=" << truth(*s.fullscreen) << "\n";
    if (s.aspect) out << "aspect=" << truth(*s.aspect) << "\n";
    if (s.strictScaling) out << "strict-scaling=" << truth(*s.strictScaling) << "\n";
    if (s.speed) out << "speed=" << *s.speed << "\n";
    return out.str();
}

bool ReadWindowState(const std::string& path, WindowState& state, std::string& error) {
    state = {};
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return true;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "cannot read " + files::Printable(path) + ": not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + files::Printable(path);
        return false;
    }
    // A state file is a few lines: more than this is not ours.
    std::string text(4096, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(size_t(in.gcount()));
    state = ParseWindowState(text);
    return true;
}

bool WriteWindowState(const std::string& path, const WindowState& state, std::string& error) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot make " + folder.string() + ": " + ec.message();
        return false;
    }
    // The same rule as at start: only a file is the state (a FIFO would
    // hold the exit until some reader came, a device would swallow it).
    struct stat st {};
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        error = "cannot write " + files::Printable(path) + ": not a file; the window's state is not kept";
        return false;
    }
    const std::string text = FormatWindowState(state);
    return files::WriteFileAtomically(
        path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), error);
}

void ApplyWindowState(const WindowState& state, Options& o) {
    if (state.fullscreen && !o.fullscreenGiven) o.fullscreen = *state.fullscreen;
    if (state.aspect && !o.aspectGiven) o.noAspect = !*state.aspect;
    if (state.strictScaling && !o.strictScalingGiven) o.strictScaling = *state.strictScaling;
    if (state.speed && !o.speedGiven) {
        Options parsed = o;
        if (ParseSpeed(*state.speed, parsed)) {
            o.speed = parsed.speed;
            o.customNs = parsed.customNs;
        }
    }
}

}  // namespace dorven::frontend
