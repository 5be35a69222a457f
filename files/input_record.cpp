/*
 * Keeps one process-wide list of read files, in the order first read, behind a mutex. Names are
 * compared as absolute, normalised text: a/../b and b count once, but two links to one file stay
 * two entries.
 */
#include "files/input_record.hpp"

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace dorven::files {

namespace {

std::mutex gMutex;

std::vector<NamedPath>& Inputs() {
    static std::vector<NamedPath> inputs;
    return inputs;
}

}  // namespace

void RecordInput(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    // Without an absolute form the path is kept as given.
    const std::string name = ec ? path : absolute.lexically_normal().string();
    const std::lock_guard<std::mutex> lock(gMutex);
    auto& inputs = Inputs();
    if (std::none_of(inputs.begin(), inputs.end(), [&](const NamedPath& p) { return p.path == name; }))
        inputs.push_back({"", name});
}

std::vector<NamedPath> RecordedInputs() {
    const std::lock_guard<std::mutex> lock(gMutex);
    return Inputs();
}

}  // namespace dorven::files
