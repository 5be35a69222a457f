#include "frontend/files/old_snapshots.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace dorven::frontend {

bool IsSnapshotName(const std::string& name) {
    const std::string ending = ".png";
    if (name.size() < 3 + 1 + 1 + 1 + 1 + ending.size() || name.compare(name.size() - 4, 4, ending) != 0) return false;
    for (int i = 0; i < 3; ++i)
        if (!std::isdigit(static_cast<unsigned char>(name[size_t(i)]))) return false;
    if (name[3] != '-') return false;
    // The screen's name, then what was pressed (a key word, "exit").
    const size_t dash = name.find('-', 4);
    if (dash == std::string::npos || dash == 4 || dash + 1 >= name.size() - 4) return false;
    for (size_t i = 4; i < dash; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

bool RemoveOldSnapshots(const std::string& dir, const std::vector<std::string>& kept, std::vector<std::string>& removed,
                        std::string& error) {
    namespace fs = std::filesystem;
    removed.clear();
    std::error_code ec;
    std::vector<fs::path> old;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        // A link or a folder of that name is no snapshot of ours.
        if (it->symlink_status(ec).type() != fs::file_type::regular) continue;
        if (!IsSnapshotName(it->path().filename().string())) continue;
        // Compared as files (hard links and links seen through), not names.
        const bool keep = std::any_of(kept.begin(), kept.end(), [&](const std::string& k) {
            std::error_code same;
            return fs::equivalent(it->path(), k, same);
        });
        if (!keep) old.push_back(it->path());
    }
    if (ec) {
        error = "cannot read the folder: " + ec.message();
        return false;
    }
    std::sort(old.begin(), old.end());
    for (const fs::path& file : old) {
        if (!fs::remove(file, ec) && ec) {
            error = "cannot remove " + file.filename().string() + ": " + ec.message();
            return false;
        }
        removed.push_back(file.filename().string());
    }
    return true;
}

}  // namespace dorven::frontend
