// Files written whole or not at all, for the snapshots and the data tools:
// the bytes go to a temporary file in the target's folder, every write and
// the close are checked, and only then is it renamed over the target. On
// failure the temporary file is removed and an old target is kept.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace dorven::png {

// False with "cannot write PATH: reason".
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

// A new temporary file beside `path`, with the permissions a new file would
// get: its descriptor, its name in `temporary`; -1 with "cannot write PATH:
// reason" when it cannot be made. For outputs written as they come.
int OpenTemporaryBeside(const std::string& path, std::string& temporary, std::string& error);

// The two halves, for several files that are to be written together: the
// temporary file's name comes back in `temporary`; CommitTemporary renames
// it over `path` (and removes it when that fails).
bool WriteTemporaryBeside(const std::string& path, std::span<const uint8_t> bytes, std::string& temporary,
                          std::string& error);
bool CommitTemporary(const std::string& temporary, const std::string& path, std::string& error);
void DropTemporary(const std::string& temporary);

}  // namespace dorven::png
