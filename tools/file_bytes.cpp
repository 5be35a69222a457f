#include "tools/file_bytes.hpp"

#include <filesystem>

#include "files/atomic_file.hpp"
#include "files/capped_read.hpp"
#include "files/output_paths.hpp"
#include "tools/tool_error.hpp"

namespace dorven::tools {

namespace {

// Every file this run has read, so that no output replaces one of them.
std::vector<files::NamedPath>& InputsRead() {
    static std::vector<files::NamedPath> inputs;
    return inputs;
}

std::vector<uint8_t> ReadCapped(const std::string& path, size_t maxBytes) {
    std::vector<uint8_t> bytes;
    const files::ReadResult r = files::ReadCappedFile(path, maxBytes, bytes);
    switch (r.failure) {
    case files::ReadFailure::None: break;
    case files::ReadFailure::CannotOpen: throw InputError("cannot open " + path + ": " + r.reason);
    case files::ReadFailure::Folder: throw InputError(path + " is a folder, not a file");
    case files::ReadFailure::NotRegular: throw InputError(path + " is not a regular file");
    case files::ReadFailure::CannotRead: throw InputError("cannot read " + path + ": " + r.reason);
    case files::ReadFailure::TooBig:
        throw InputError(path + " is too large: over " + std::to_string(maxBytes) + " bytes");
    }
    InputsRead().push_back({"", path});
    return bytes;
}

}  // namespace

std::vector<uint8_t> ReadFileBytes(const std::string& path, size_t maxBytes) { return ReadCapped(path, maxBytes); }

std::string ReadTextFile(const std::string& path, size_t maxBytes) {
    std::vector<uint8_t> bytes = ReadFileBytes(path, maxBytes);
    return std::string(bytes.begin(), bytes.end());
}

// Each target is looked at before anything is written, so that a run whose
// last output is a folder has not yet replaced its first; the temporary
// files are dropped on the way out of a failure.
void Outputs::commit() {
    std::vector<files::NamedPath> targets;
    for (const auto& file : files_) targets.push_back({"", file.first});
    std::string error;
    if (!files::CheckOutputPaths(InputsRead(), targets, error)) throw InputError(error);
    std::vector<files::OutputFile> written(files_.size());
    for (size_t i = 0; i < files_.size(); ++i) {
        const auto& [path, bytes] = files_[i];
        if (!written[i].open(path, error) || !written[i].write(bytes.data(), bytes.size(), error))
            throw InputError(error);
    }
    for (files::OutputFile& file : written)
        if (!file.commit(error)) throw InputError(error);
    files_.clear();
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    Outputs out;
    out.add(path, bytes);
    out.commit();
}

void WriteTextFile(const std::string& path, const std::string& text) {
    WriteFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace dorven::tools
