#include "files/atomic_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "files/printable.hpp"
#include "files/temporary_files.hpp"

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

// A file nobody may write (0444), or one we may not: the shell's `>`
// refuses it too, and renaming over it would go round that.
bool ReadOnly(const std::string& target, const struct stat& st) {
    return (st.st_mode & 0222) == 0 || access(target.c_str(), W_OK) != 0;
}

}  // namespace

bool DescriptorOf(const std::string& path, int& fd) {
    std::string number;
    if (path == "/dev/stdout") {
        fd = STDOUT_FILENO;
        return true;
    }
    if (path == "/dev/stderr") {
        fd = STDERR_FILENO;
        return true;
    }
    for (const std::string& folder :
         {std::string("/dev/fd/"), std::string("/proc/self/fd/"), "/proc/" + std::to_string(getpid()) + "/fd/"})
        if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0)
            number = path.substr(folder.size());
    if (number.empty() || number.size() > 9 || number.find_first_not_of("0123456789") != std::string::npos)
        return false;
    fd = std::stoi(number);
    return true;
}

static bool LinkMayBeFollowed(const fs::path& link, const struct stat& linkStat, std::string& why) {
    // The kernel's rule for links in sticky world-writable folders (/tmp):
    // another user's link there is followed only when it is the folder's
    // owner's, so that nobody plants a link where a root run will write.
    const fs::path folder = link.has_parent_path() ? link.parent_path() : fs::path(".");
    struct stat st {};
    if (stat(folder.c_str(), &st) != 0) return true;
    const bool sticky = (st.st_mode & S_ISVTX) && (st.st_mode & S_IWOTH);
    if (!sticky || linkStat.st_uid == geteuid() || linkStat.st_uid == st.st_uid) return true;
    why = "the link is another user's (uid " + std::to_string(linkStat.st_uid) + ") in the shared folder " +
          Printable(folder.string()) + "; not followed, as the system would not";
    return false;
}

bool FollowLinks(const std::string& path, std::string& resolved, std::string& error) {
    // A link to a device or a FIFO stays as it is: the open follows it, and
    // the kernel's own links (/dev/stdout to "pipe:[N]") name no file.
    struct stat target {};
    int fd = -1;
    if (DescriptorOf(path, fd) ||
        (stat(path.c_str(), &target) == 0 && (S_ISCHR(target.st_mode) || S_ISFIFO(target.st_mode)))) {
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
        if (std::string why; !LinkMayBeFollowed(p, st, why)) {
            error = Printable(path) + ": " + why;
            return false;
        }
        std::error_code ec;
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) {
            error = Printable(path) + ": " + ec.message();
            return false;
        }
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    error = Printable(path) + ": " + std::strerror(ELOOP);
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
    slot_ = std::exchange(other.slot_, -1);
    return *this;
}

void OutputFile::fail(int why, std::string& error) const {
    error = "cannot write " + Printable(path_) + ": " + std::strerror(why);
}

bool OutputFile::open(const std::string& path, std::string& error) {
    drop();
    path_ = path;
    direct_ = false;
    std::string why;
    if (int fd = -1; DescriptorOf(path, fd)) {
        // Written through the descriptor, at its offset or appending as it
        // was opened: following /proc/self/fd/1 to the file behind it and
        // replacing that would wipe what `>>` meant to keep.
        const int flags = fcntl(fd, F_GETFL);
        if (flags < 0 || (flags & O_ACCMODE) == O_RDONLY) {
            error = "cannot write " + Printable(path) + ": descriptor " + std::to_string(fd) +
                    (flags < 0 ? " is not open" : " is not open for writing");
            return false;
        }
        fd_ = fcntl(fd, F_DUPFD_CLOEXEC, 3);
        if (fd_ < 0) {
            fail(errno, error);
            return false;
        }
        direct_ = true;
        return true;
    }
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
        error = "cannot write " + Printable(path) + ": it is a folder";
        return false;
    }
    if (exists && !S_ISREG(st.st_mode)) {
        error = "cannot write " + Printable(path) + ": not a regular file, a character device or a FIFO";
        return false;
    }
    if (exists && ReadOnly(target_, st)) {
        error = "cannot write " + Printable(path) + ": the file is read-only; kept as it is (make it writable to " +
                "replace it)";
        return false;
    }
    std::string name = TemporaryPattern(target_);
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        const int reason = errno;
        if (reason == EACCES || reason == EPERM) {
            // The new file is made beside the old one and renamed over it:
            // a folder that cannot be written stops that, however writable
            // the file itself is.
            const fs::path folder = fs::path(target_).has_parent_path() ? fs::path(target_).parent_path() : ".";
            error = "cannot write " + Printable(path) + ": the folder " + Printable(folder.string()) +
                    " cannot be written (" + std::strerror(reason) + "), and the file is replaced through a new " +
                    "file made there";
            return false;
        }
        fail(reason, error);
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
    slot_ = NoteTemporary(temporary_.c_str());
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
    ForgetTemporary(std::exchange(slot_, -1));
    return true;
}

void OutputFile::drop() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) unlink(temporary_.c_str());
    temporary_.clear();
    ForgetTemporary(std::exchange(slot_, -1));
}

bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
    OutputFile file;
    return file.open(path, error) && file.write(bytes.data(), bytes.size(), error) && file.commit(error);
}

}  // namespace dorven::files
