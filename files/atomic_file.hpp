// Files written whole or not at all, for the front ends and the data tools.
// The bytes go to a temporary file in the target's folder, every write and
// the close are checked, and only then is it renamed over the target. On
// failure the temporary file is removed and an old target is kept.
//
// What the target is decides how: a symbolic link is followed and the file
// it names is replaced in its own folder; a character device or a FIFO is
// written straight through (as `cp x /dev/null` does), never replaced; a
// folder or any other kind of file is refused. A replaced file keeps its
// permissions; a new one gets those a new file would get. A read-only file
// is kept, never replaced. The names of the descriptors (/dev/stdout,
// /dev/stderr, /dev/fd/N, /proc/self/fd/N) are written through the
// descriptor, as `cp x /dev/stdout` does. A link another user planted in a
// sticky world-writable folder is followed only where the system would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace dorven::files {

// Whether `path` names one of the process's descriptors; its number.
bool DescriptorOf(const std::string& path, int& fd);

// `path` with the symbolic links of its last part followed (the file a link
// names, even one not made yet); false with "PATH: reason" on a loop or a
// link the system would not follow.
bool FollowLinks(const std::string& path, std::string& resolved, std::string& error);

// One output being written.
class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile() { drop(); }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&& other) noexcept;

    // Makes the temporary file (or opens the device); false with "cannot
    // write PATH: reason".
    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return fd_ >= 0; }
    // Written straight through: a device or a FIFO.
    bool direct() const { return direct_; }
    const std::string& path() const { return path_; }

    // Every byte, or false with the reason.
    bool write(const void* data, size_t size, std::string& error);
    // Closes it and puts it in place; false with the reason (the temporary
    // file is then removed and the old target kept).
    bool commit(std::string& error);
    // Closes it and removes the temporary file: nothing changes at the
    // target. Safe to call more than once.
    void drop();

private:
    void fail(int why, std::string& error) const;

    int fd_ = -1;
    bool direct_ = false;
    std::string path_;    // as asked, for messages
    std::string target_;  // the file replaced: links followed
    std::string temporary_;
    int slot_ = -1;  // in files/temporary_files.hpp
};

// False with "cannot write PATH: reason".
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes, std::string& error);

}  // namespace dorven::files
