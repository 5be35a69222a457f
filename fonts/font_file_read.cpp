// Font files on disk: only regular files are read (a FIFO or a device
// would block or never end), and no more than a font's worth of them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "fonts/font_files.hpp"

namespace dorven::fonts {

namespace {

const std::string kTooBig = "too big for a font (over " + std::to_string(kMaxFontFileBytes >> 20) + " MiB)";

bool ReadOpenFile(int fd, std::vector<uint8_t>& out, std::string& why) {
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        why = std::string("cannot read: ") + std::strerror(errno);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        why = "a folder, not a font file";
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        why = "not a regular file";
        return false;
    }
    if (size_t(st.st_size) > kMaxFontFileBytes) {
        why = kTooBig;
        return false;
    }
    std::vector<uint8_t> bytes;
    uint8_t buf[65536];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::string("cannot read: ") + std::strerror(errno);
            return false;
        }
        if (n == 0) break;
        // The file may grow while it is read.
        if (bytes.size() + size_t(n) > kMaxFontFileBytes) {
            why = kTooBig;
            return false;
        }
        bytes.insert(bytes.end(), buf, buf + n);
    }
    out = std::move(bytes);
    return true;
}

}  // namespace

bool ReadFontFileBytes(const std::string& path, std::vector<uint8_t>& out, std::string& error) {
    // Looked at before it is opened (opening a device may do something),
    // and again once open, in case it was swapped meanwhile. Non-blocking,
    // so that opening a FIFO never waits for a writer.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        error = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    if (S_ISDIR(st.st_mode) || !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "a folder, not a font file" : "not a regular file";
        return false;
    }
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = std::string("cannot open: ") + std::strerror(errno);
        return false;
    }
    const bool ok = ReadOpenFile(fd, out, error);
    close(fd);
    return ok;
}

bool LoadFont(const std::string& path, Font& out, std::string& error) {
    std::vector<uint8_t> bytes;
    std::string why;
    if (!ReadFontFileBytes(path, bytes, why) || !DecodeFont(bytes, out, why)) {
        error = path + ": " + why;
        return false;
    }
    return true;
}

}  // namespace dorven::fonts
