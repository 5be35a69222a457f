#include "frontend/cli/key_script_argument.hpp"

#include "files/capped_read.hpp"
#include "files/printable.hpp"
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

bool ReadKeyScriptArgument(const std::string& argument, std::string& text, std::string& error, bool* fromFile) {
    std::error_code ec;
    if (fromFile) *fromFile = false;
    if (!std::filesystem::exists(argument, ec) && LooksLikePath(argument)) {
        error = "no key script file " + files::Printable(argument);
        return false;
    }
    if (!std::filesystem::is_regular_file(argument, ec)) {
        text = argument;
        return true;
    }
    // Through the capped reader: a file that cannot be read (/proc/self/mem)
    // is a message, never an exception.
    std::vector<uint8_t> bytes;
    const files::ReadResult r = files::ReadCappedFile(argument, kMaxScriptBytes, bytes);
    if (r.failure == files::ReadFailure::TooBig) {
        error = "the key script " + files::Printable(argument) + " is more than the bound of " +
                std::to_string(kMaxScriptBytes) + " bytes";
        return false;
    }
    if (!r) {
        error = "cannot read the key script " + files::Printable(argument) +
                (r.reason.empty() ? std::string(": not a regular file") : ": " + r.reason);
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    if (fromFile) *fromFile = true;
    return true;
}

}  // namespace dorven::frontend
