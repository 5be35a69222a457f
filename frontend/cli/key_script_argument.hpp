// The argument of --keys: a key script file, or the script itself.
#pragma once

#include <string>

namespace dorven::frontend {

// The file's contents when the argument names a file, else the argument
// itself; `fromFile` (when given) says which.
bool ReadKeyScriptArgument(const std::string& argument, std::string& text, std::string& error,
                           bool* fromFile = nullptr);

}  // namespace dorven::frontend
