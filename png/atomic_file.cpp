#include "png/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace dorven::png {

int OpenTemporaryBeside(const std::string& path, std::string& temporary, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string name = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return -1;
    }
    // The permissions a new file would get, not mkstemp's 0600.
    const mode_t mask = umask(0);
    umask(mask);
    if (fchmod(fd, 0666 & ~mask) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        close(fd);
        unlink(name.c_str());
        return -1;
    }
    temporary = name;
    return fd;
}

bool WriteTemporaryBeside(const std::string& path, std::span<const uint8_t> bytes, std::string& temporary,
                          std::string& error) {
    std::string name;
    const int fd = OpenTemporaryBeside(path, name, error);
    if (fd < 0) return false;
    auto fail = [&](int why) {
        error = "cannot write " + path + ": " + std::strerror(why);
        return false;
    };
    auto failAndRemove = [&](int why) {
        close(fd);
        unlink(name.c_str());
        return fail(why);
    };
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failAndRemove(errno);
        if (n == 0) return failAndRemove(EIO);
        done += size_t(n);
    }
    // A full disk may only show at the close.
    if (close(fd) != 0) {
        const int why = errno;
        unlink(name.c_str());
        return fail(why);
    }
    temporary = name;
    return true;
}

bool CommitTemporary(const std::string& temporary, const std::string& path, std::string& error) {
    if (std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    error = "cannot write " + path + ": " + std::strerror(errno);
    unlink(temporary.c_str());
    return false;
}

void DropTemporary(const std::string& temporary) { unlink(temporary.c_str()); }

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    std::string temporary;
    return WriteTemporaryBeside(path, bytes, temporary, error) && CommitTemporary(temporary, path, error);
}

}  // namespace dorven::png
