/// @file
/// How a program trades files with its user where the user's files are not
/// the program's own file system: on a web page, the browser's file chooser
/// and its downloads. In a window or headless the user's files are the
/// program's, and there is no exchange (ProgramArguments::fileExchange is
/// null): the program opens and writes paths itself.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/machine.hpp"

namespace dorven::frontend {

class FileExchange {
public:
    virtual ~FileExchange() = default;
    /// Asks the user for a file and waits, polling the machine's keyboard
    /// (Esc gives up), until one is chosen.
    /// @param m the machine, whose keyboard is polled meanwhile
    /// @param accept the name endings offered, ".psf,.bdf" ("" for any)
    /// @param path set to the chosen file's copy, which the program reads
    /// @return false when nothing was chosen
    virtual bool chooseFile(platform::Machine& m, std::string_view accept, std::string& path) = 0;
    /// Hands `bytes` to the user as a file named `name` (a download).
    /// @return false with the reason in `error` when it could not be offered
    virtual bool offerFile(const std::string& name, std::span<const uint8_t> bytes, std::string& error) = 0;
};

}  // namespace dorven::frontend
