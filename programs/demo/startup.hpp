// The main routine's pieces: the start (switch, data file, screen mode,
// colour roles), the two error screens and the screen sequence.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/host_error.hpp"
#include "programs/demo/demo.hpp"

namespace dorven::demo {

// Looked for in the host's data folders, the working folder first.
using lib::kDataFileName;

// The mode the /S= (or /S =) switch of an upper-cased command line names, 9
// without a switch; nullopt when the number does not fit in 16 bits.
std::optional<int16_t> ReadScreenModeSwitch(std::string_view commandLine);

// Texts, DataBuffer, switch, data file, screen mode, colour roles, message
// colours and data blocks. When the data file or the mode cannot be had, an
// error screen ends the program (ProgramExit 1) and this does not return.
void StartDemo(Demo& d);

// The screens in their order, each named on the host before it runs,
// then EndProgram.
[[noreturn]] void RunScreenSequence(Demo& d);

// `code` is the host error that stopped the load (53 no file, 54 damaged);
// the places looked go to the host's diagnostics beside the screen's text.
[[noreturn]] void ShowDataFileError(Demo& d, int code = platform::kFileNotFound);
[[noreturn]] void ShowModeError(Demo& d);

}  // namespace dorven::demo
