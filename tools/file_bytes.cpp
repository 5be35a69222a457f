#include "tools/file_bytes.hpp"

#include <filesystem>

#include "files/atomic_file.hpp"
#include "files/capped_read.hpp"
#include "files/input_record.hpp"
#include "files/output_paths.hpp"
#include "files/printable.hpp"
#include "tools/tool_error.hpp"

namespace dorven::tools {

namespace {

std::vector<uint8_t> ReadCapped(const std::string& path, size_t maxBytes) {
    std::vector<uint8_t> bytes;
    const files::ReadResult r = files::ReadCappedFile(path, maxBytes, bytes);
    const std::string name = files::Printable(path);
    switch (r.failure) {
    case files::ReadFailure::None: break;
    case files::ReadFailure::CannotOpen: throw InputError("cannot open " + name + ": " + r.reason);
    case files::ReadFailure::Folder: throw InputError(name + " is a folder, not a file");
    case files::ReadFailure::NotRegular: throw InputError(name + " is not a regular file");
    case files::ReadFailure::CannotRead: throw InputError("cannot read " + name + ": " + r.reason);
    case files::ReadFailure::TooBig:
        throw InputError(name + " is too large: over " + std::to_string(maxBytes) + " bytes");
    }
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
// files are dropped on the way out of a failure. The inputs are every file
// the run read, through whichever reader (a font through the font loader).
void Outputs::commit() {
    std::vector<files::NamedPath> targets;
    for (const auto& file : files_) targets.push_back({"", file.first});
    std::string error;
    if (!files::CheckOutputPaths(files::RecordedInputs(), targets, error)) throw InputError(error);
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
