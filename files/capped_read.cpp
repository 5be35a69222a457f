/*
 * Loads a whole regular file into memory under a size cap. The path is checked, opened, and
 * checked again through the descriptor, so that the second check holds for the very file being
 * read. The bytes gather in a local vector and reach the caller only once the end is met.
 */
#include "files/capped_read.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "files/input_record.hpp"

namespace dorven::files {

namespace {

ReadResult Fail(ReadFailure failure, std::string reason = {}) {
    ReadResult r;
    r.failure = failure;
    r.reason = std::move(reason);
    return r;
}

ReadFailure KindOf(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return ReadFailure::Folder;
    return S_ISREG(st.st_mode) ? ReadFailure::None : ReadFailure::NotRegular;
}

}  // namespace

ReadResult ReadCappedFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out) {
    // Looked at before it is opened: opening a device may do something.
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        ReadResult r = Fail(ReadFailure::CannotOpen, std::strerror(errno));
        r.missing = errno == ENOENT;
        return r;
    }
    if (KindOf(st) != ReadFailure::None) return Fail(KindOf(st));
    // O_NOCTTY keeps a terminal swapped in after the stat from becoming the process's controlling
    // terminal.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        ReadResult r = Fail(ReadFailure::CannotOpen, std::strerror(errno));
        r.missing = errno == ENOENT;
        return r;
    }
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{fd};
    if (fstat(fd, &st) != 0) return Fail(ReadFailure::CannotRead, std::strerror(errno));
    if (KindOf(st) != ReadFailure::None) return Fail(KindOf(st));
    // Tested before the reserve below, so the size a file reports cannot ask for more memory than
    // the cap.
    if (uint64_t(st.st_size) > maxBytes) return Fail(ReadFailure::TooBig);
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::vector<uint8_t> bytes;
    bytes.reserve(size_t(st.st_size));
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Fail(ReadFailure::CannotRead, std::strerror(errno));
        if (n == 0) break;
        // Tested before the append: with a cap of 10 and 8 bytes held, a read of 3 fails, while a
        // read of 2 fits exactly.
        if (bytes.size() + size_t(n) > maxBytes) return Fail(ReadFailure::TooBig);
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    out = std::move(bytes);
    RecordInput(path);
    return {};
}

}  // namespace dorven::files
