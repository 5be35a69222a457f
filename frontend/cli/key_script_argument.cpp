#include "frontend/cli/key_script_argument.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace dorven::frontend {

bool ReadKeyScriptArgument(const std::string& argument, std::string& text, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(argument, ec)) {
        text = argument;
        return true;
    }
    std::ifstream in(argument, std::ios::binary);
    if (!in) {
        error = "cannot read the key script " + argument + ": " + std::strerror(errno);
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot read the key script " + argument;
        return false;
    }
    return true;
}

}  // namespace dorven::frontend
