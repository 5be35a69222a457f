/*
 * Turns one argument into script text, either by reading the file it names or by taking the
 * argument as the script. An existing regular file wins; a missing one is reported only when the
 * word looks like a path, and anything else is passed on as text for the caller to parse.
 */
#include "frontend/cli/key_script_argument.hpp"

#include "frontend/core/key_script.hpp"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace dorven::frontend {

namespace {

// One word with a folder in it, or ending in a file name's extension
// ("tour.keys"), is a file the user meant, never a script of one key.
bool LooksLikePath(const std::string& argument) {
    if (argument.empty() || argument.find_first_of(" \t\r\n") != std::string::npos) return false;
    if (argument.find('/') != std::string::npos) return true;
    const size_t dot = argument.rfind('.');
    // A dot at the start or the end makes no extension, so a lone "." can still be a script.
    if (dot == std::string::npos || dot == 0 || dot + 1 == argument.size()) return false;
    const std::string extension = argument.substr(dot + 1);
    return extension.size() <= 8 &&
           std::all_of(extension.begin(), extension.end(), [](char c) { return std::isalpha(uint8_t(c)) != 0; });
}

}  // namespace

bool ReadKeyScriptArgument(const std::string& argument, std::string& text, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(argument, ec) && LooksLikePath(argument)) {
        error = "no key script file " + argument;
        return false;
    }
    if (!std::filesystem::is_regular_file(argument, ec)) {
        text = argument;
        return true;
    }
    // file_size returns the largest value on failure, so `ec` is needed to tell that from a big
    // file; such a file goes on to the open below.
    if (std::filesystem::file_size(argument, ec) > kMaxScriptBytes && !ec) {
        error =
            "the key script " + argument + " is more than the bound of " + std::to_string(kMaxScriptBytes) + " bytes";
        return false;
    }
    std::ifstream in(argument, std::ios::binary);
    if (!in) {
        error = "cannot read the key script " + argument + ": " + std::strerror(errno);
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching the end of the file is normal; only bad() means that the reading itself failed.
    if (in.bad()) {
        error = "cannot read the key script " + argument;
        return false;
    }
    return true;
}

}  // namespace dorven::frontend
