#include "tools/file_bytes.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "png/atomic_file.hpp"
#include "tools/tool_error.hpp"

namespace dorven::tools {

namespace {

std::string Reason() { return std::strerror(errno); }

// A read that is not a regular file's (a pipe, /dev/zero) is capped too.
std::vector<uint8_t> ReadCapped(const std::string& path, size_t maxBytes) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw InputError("cannot open " + path + ": " + Reason());
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        close(fd);
        throw InputError(path + " is a folder, not a file");
    }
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

void Outputs::commit() {
    std::vector<std::string> temporary;
    std::string error;
    for (const auto& [path, bytes] : files_) {
        std::string name;
        if (!png::WriteTemporaryBeside(path, bytes, name, error)) {
            for (const std::string& t : temporary) png::DropTemporary(t);
            throw InputError(error);
        }
        temporary.push_back(name);
    }
    for (size_t i = 0; i < files_.size(); ++i) {
        if (!png::CommitTemporary(temporary[i], files_[i].first, error)) {
            for (size_t k = i + 1; k < temporary.size(); ++k) png::DropTemporary(temporary[k]);
            throw InputError(error);
        }
    }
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
