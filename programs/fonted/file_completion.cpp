/*
 * Splits the typed text at its last slash, collects the folder's entries that begin with the rest
 * and cuts their names to the start they share. With no match, or a folder that cannot be opened,
 * the text comes back as typed.
 */
#include "programs/fonted/file_completion.hpp"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace dorven::fonted {

namespace fs = std::filesystem;

Completion CompleteFileName(const std::string& typed) {
    Completion c;
    c.text = typed;
    const size_t slash = typed.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : typed.substr(0, slash + 1);
    const std::string start = slash == std::string::npos ? typed : typed.substr(slash + 1);

    std::error_code ec;
    fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec), end;
    std::vector<std::pair<std::string, bool>> found;  // name, is a folder
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, start.size(), start) != 0) continue;
        if (start.empty() && name[0] == '.') continue;  // hidden entries only when asked for
        std::error_code typeError;
        found.emplace_back(name, it->is_directory(typeError));
    }
    if (found.empty()) return c;
    std::sort(found.begin(), found.end());
    for (const auto& f : found) c.matches.push_back(f.first);

    // Starts as the first name and can only shrink: "font8.psf" and "font9.psf" leave "font".
    std::string common = found.front().first;
    for (const auto& f : found) {
        size_t n = 0;
        while (n < common.size() && n < f.first.size() && common[n] == f.first[n]) ++n;
        common.resize(n);
    }
    c.text = folder + common;
    // Only a single match gets the slash, so the next Tab looks inside that folder.
    if (found.size() == 1 && found.front().second) c.text += '/';
    return c;
}

}  // namespace dorven::fonted
