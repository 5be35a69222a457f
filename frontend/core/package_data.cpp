/*
 * Keeps the data folder's name in one static string, empty until noted or when null is noted.
 */
#include "frontend/core/package_data.hpp"

namespace dorven::frontend {

namespace {

std::string& Folder() {
    static std::string folder;
    return folder;
}

}  // namespace

void NotePackageDataFolder(const char* folder) { Folder() = folder ? folder : ""; }

const std::string& PackageDataFolder() { return Folder(); }

}  // namespace dorven::frontend
