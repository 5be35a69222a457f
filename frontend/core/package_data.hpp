/// @file
/// Where the installed package keeps its data file, for programs built on
/// the package: its CMake package gives them DORVEN_PACKAGE_DATA_DIR, and
/// program.hpp notes it as the program starts, so that `LoadDataFile` finds
/// the package's BINARY.BIN from any working folder.
#pragma once

#include <string>

namespace dorven::frontend {

/// @cond internal
void NotePackageDataFolder(const char* folder);
/// @endcond
/// The package's data folder, "" for a program not built on an installed
/// package (the project's own: it looks beside itself).
const std::string& PackageDataFolder();

}  // namespace dorven::frontend
