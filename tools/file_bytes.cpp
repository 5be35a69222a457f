#include "tools/file_bytes.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "png/atomic_file.hpp"
#include "png/output_paths.hpp"
#include "tools/tool_error.hpp"

namespace dorven::tools {

namespace {

std::string Reason() { return std::strerror(errno); }

// Every file this run has read, so that no output replaces one of them.
std::vector<png::NamedPath>& InputsRead() {
    static std::vector<png::NamedPath> inputs;
    return inputs;
}

// Only a regular file is read: a FIFO would hold the run until a writer
// came (the open does not wait, for it is made without blocking), and a
// device has no end.
std::vector<uint8_t> ReadCapped(const std::string& path, size_t maxBytes) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw InputError("cannot open " + path + ": " + Reason());
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const bool folder = S_ISDIR(st.st_mode);
        close(fd);
        throw InputError(path + (folder ? " is a folder, not a file" : " is not a regular file"));
    }
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    InputsRead().push_back({"", path});
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            const std::string why = Reason();
            close(fd);
            throw InputError("cannot read " + path + ": " + why);
        }
        if (n == 0) break;
        if (bytes.size() + size_t(n) > maxBytes) {
            close(fd);
            throw InputError(path + " is too large: over " + std::to_string(maxBytes) + " bytes");
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    close(fd);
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
    std::vector<png::NamedPath> targets;
    for (const auto& file : files_) targets.push_back({"", file.first});
    std::string error;
    if (!png::CheckOutputPaths(InputsRead(), targets, error)) throw InputError(error);
    std::vector<png::OutputFile> written(files_.size());
    for (size_t i = 0; i < files_.size(); ++i) {
        const auto& [path, bytes] = files_[i];
        if (!written[i].open(path, error) || !written[i].write(bytes.data(), bytes.size(), error))
            throw InputError(error);
    }
    for (png::OutputFile& file : written)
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
