// The common frame of the tools' main functions: CLI11 parsing, exit code 64
// for usage errors, 1 for bad input (with the message on stderr), 0 otherwise.
#pragma once

#include <CLI/CLI.hpp>

#include <functional>

namespace dorven::tools {

inline constexpr int kExitUsage = 64;
inline constexpr int kExitBadInput = 1;
inline constexpr int kExitInternal = 70;  // a fault of the tool itself

int RunTool(CLI::App& app, int argc, char** argv, const std::function<void()>& run);

}  // namespace dorven::tools
