#include "files/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

namespace dorven::files {

namespace {

namespace fs = std::filesystem;

// Enough for the chains a user makes; the kernel allows 40.
constexpr int kMaxLinkHops = 40;

// The temporary name: a short part of the target's name, so that a long
// name still fits the folder's limit, and six random characters.
std::string TemporaryPattern(const std::string& target) {
    const fs::path p(target);
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    return (folder / ("." + p.filename().string().substr(0, 20) + ".XXXXXX")).string();
}

}  // namespace

bool FollowLinks(const std::string& path, std::string& resolved, std::string& error) {
    // A link to a device or a FIFO stays as it is: the open follows it, and
    // the kernel's own links (/dev/stdout to "pipe:[N]") name no file.
    struct stat target {};
    if (stat(path.c_str(), &target) == 0 && (S_ISCHR(target.st_mode) || S_ISFIFO(target.st_mode))) {
        resolved = path;
        return true;
    }
    fs::path p(path);
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat st {};
        if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            resolved = p.string();
            return true;
        }
        std::error_code ec;
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) {
            error = path + ": " + ec.message();
            return false;
        }
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    error = path + ": " + std::strerror(ELOOP);
    return false;
}

OutputFile::OutputFile(OutputFile&& other) noexcept { *this = std::move(other); }

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
    if (this == &other) return *this;
    drop();
    fd_ = std::exchange(other.fd_, -1);
    direct_ = other.direct_;
    path_ = std::move(other.path_);
    target_ = std::move(other.target_);
    temporary_ = std::move(other.temporary_);
    other.temporary_.clear();
    return *this;
}

void OutputFile::fail(int why, std::string& error) const {
    error = "cannot write " + path_ + ": " + std::strerror(why);
}

bool OutputFile::open(const std::string& path, std::string& error) {
    drop();
    path_ = path;
    direct_ = false;
    std::string why;
    if (!FollowLinks(path, target_, why)) {
        error = "cannot write " + why;
        return false;
    }
    struct stat st {};
    const bool exists = stat(target_.c_str(), &st) == 0;
    if (exists && (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))) {
        // A FIFO's open waits for its reader, as any writer's does.
        fd_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) {
            fail(errno, error);
            return false;
        }
        direct_ = true;
        return true;
    }
    if (exists && S_ISDIR(st.st_mode)) {
        error = "cannot write " + path + ": it is a folder";
        return false;
    }
    if (exists && !S_ISREG(st.st_mode)) {
        error = "cannot write " + path + ": not a regular file, a character device or a FIFO";
        return false;
    }
    std::string name = TemporaryPattern(target_);
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        fail(errno, error);
        return false;
    }
    // The replaced file's permissions (and owner, where we may give it), or
    // those a new file would get, not mkstemp's 0600. No set-user-ID bit is
    // carried over to bytes it was never set for.
    mode_t mode = st.st_mode & 0777;
    if (exists) {
        // Only root may give a file away; otherwise the new one stays ours.
        [[maybe_unused]] const int owned = fchown(fd, st.st_uid, st.st_gid);
    }
    if (!exists) {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (fchmod(fd, mode) != 0) {
        fail(errno, error);
        close(fd);
        unlink(name.c_str());
        return false;
    }
    fd_ = fd;
    temporary_ = name;
    return true;
}

bool OutputFile::write(const void* data, size_t size, std::string& error) {
    if (fd_ < 0) {
        fail(EBADF, error);
        return false;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd_, bytes + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fail(n < 0 ? errno : EIO, error);
            return false;
        }
        done += size_t(n);
    }
    return true;
}

bool OutputFile::commit(std::string& error) {
    if (fd_ < 0) {
        fail(EBADF, error);
        return false;
    }
    // A full disk may only show at the close.
    const int closed = close(fd_);
    const int why = errno;
    fd_ = -1;
    if (closed != 0) {
        fail(why, error);
        drop();
        return false;
    }
    if (direct_) return true;
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        fail(errno, error);
        drop();
        return false;
    }
    temporary_.clear();
    return true;
}

void OutputFile::drop() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) unlink(temporary_.c_str());
    temporary_.clear();
}

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    OutputFile file;
    return file.open(path, error) && file.write(bytes.data(), bytes.size(), error) && file.commit(error);
}

}  // namespace dorven::files
