/*
 * Decides, before a run writes anything, whether its outputs can be had together. Each output
 * first passes a check of its own (descriptor, kind, permissions, folder) and is then reduced to
 * an identity, which is compared with those of the inputs and of the outputs before it. The first
 * refusal ends the check with its message. A separate routine fills closed standard descriptors,
 * which has to happen before other files are opened.
 */
#include "files/output_paths.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "files/atomic_file.hpp"
#include "files/printable.hpp"

namespace dorven::files {

namespace {

namespace fs = std::filesystem;

// What a path is, as far as the file system can tell: its device and inode
// when it exists, else its spelling with the folder's links resolved.
struct Identity {
    bool exists = false;
    bool stream = false;  // a character device or a FIFO
    dev_t device = 0;
    ino_t inode = 0;
    std::string spelling;

    // A file that exists never equals one that does not. Two existing names match by device and
    // inode, so hard links are caught; two missing ones can match only by spelling.
    bool same(const Identity& other) const {
        if (exists && other.exists) return device == other.device && inode == other.inode;
        return !exists && !other.exists && spelling == other.spelling;
    }
};

std::string Name(const NamedPath& p) { return p.what.empty() ? Printable(p.path) : p.what + " " + Printable(p.path); }

// FollowLinks, its error naming what the path is for.
bool FollowNamed(const NamedPath& p, std::string& resolved, std::string& error) {
    if (FollowLinks(p.path, resolved, error)) return true;
    if (!p.what.empty()) error = p.what + " " + error;
    return false;
}

// Fills in what the comparison needs; false only when the links cannot be followed. A name that
// does not exist yet is still identified, by its spelling.
bool Identify(const NamedPath& named, Identity& id, std::string& error) {
    std::string resolved;
    if (int fd = -1; DescriptorOf(named.path, fd)) {
        // Marked as a stream, so an output given as a descriptor skips the comparisons; device and
        // inode stay 0.
        id.exists = id.stream = true;
        id.spelling = named.path;
        return true;
    }
    if (!FollowNamed(named, resolved, error)) return false;
    struct stat st {};
    if (stat(resolved.c_str(), &st) == 0) {
        id.exists = true;
        id.stream = S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode);
        id.device = st.st_dev;
        id.inode = st.st_ino;
        id.spelling = resolved;
        return true;
    }
    std::error_code ec;
    // Resolves the part of the path that exists and normalises the rest, so two spellings of one
    // missing file, such as sub/../new.txt and new.txt with sub a plain folder, come out equal.
    id.spelling = fs::weakly_canonical(fs::absolute(resolved, ec), ec).string();
    return true;
}

// An output that can be written: a file in an existing folder, a device or
// a FIFO; never an empty name, a folder, or a file in a missing folder.
bool Writable(const NamedPath& output, std::string& error) {
    auto refuse = [&](const std::string& why) {
        error = Name(output) + ": " + why;
        return false;
    };
    if (output.path.empty()) {
        error = (output.what.empty() ? std::string("an output") : output.what) + ": the file name is empty";
        return false;
    }
    std::string resolved;
    if (int fd = -1; DescriptorOf(output.path, fd)) {
        const int flags = fcntl(fd, F_GETFL);
        if (flags < 0) return refuse("descriptor " + std::to_string(fd) + " is not open");
        if ((flags & O_ACCMODE) == O_RDONLY)
            return refuse("descriptor " + std::to_string(fd) + " is not open for writing");
        return true;
    }
    if (!FollowNamed(output, resolved, error)) return false;
    struct stat st {};
    if (stat(resolved.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return refuse("it is a folder");
        if (!S_ISREG(st.st_mode) && !S_ISCHR(st.st_mode) && !S_ISFIFO(st.st_mode))
            return refuse("not a regular file, a character device or a FIFO");
        if (S_ISREG(st.st_mode) && ((st.st_mode & 0222) == 0 || access(resolved.c_str(), W_OK) != 0))
            return refuse("the file is read-only; kept as it is (make it writable to replace it)");
        return true;
    }
    // These two errors mean that the name is not there yet, which is fine for an output if its
    // folder exists. Others, such as a folder that may not be searched, leave the question open
    // and are refused.
    if (errno != ENOENT && errno != ENOTDIR) return refuse(std::strerror(errno));
    const fs::path folder = fs::path(resolved).has_parent_path() ? fs::path(resolved).parent_path() : fs::path(".");
    if (stat(folder.c_str(), &st) != 0) return refuse("no such folder " + Printable(folder.string()));
    // Reached for a path like notes.txt/out where notes.txt is a regular file: the stat of the
    // whole path gives ENOTDIR, and the one of its parent succeeds.
    if (!S_ISDIR(st.st_mode)) return refuse(Printable(folder.string()) + " is not a folder");
    return true;
}

}  // namespace

bool CheckOutputPaths(const std::vector<NamedPath>& inputs, const std::vector<NamedPath>& outputs, std::string& error) {
    std::vector<Identity> inputIds;
    for (const NamedPath& input : inputs) {
        Identity id;
        // An input that cannot be identified does not stop the check here. It still takes a place,
        // so that inputIds[k] goes with inputs[k], and its empty spelling makes the loop below
        // pass over it.
        if (Identify(input, id, error))
            inputIds.push_back(id);
        else
            inputIds.push_back(Identity{});
    }
    std::vector<Identity> outputIds;
    for (size_t i = 0; i < outputs.size(); ++i) {
        const NamedPath& output = outputs[i];
        if (!Writable(output, error)) return false;
        Identity id;
        if (!Identify(output, id, error)) return false;
        if (!id.stream) {
            for (size_t k = 0; k < inputs.size(); ++k)
                if (!inputIds[k].spelling.empty() && id.same(inputIds[k])) {
                    error = Name(output) + ": it is the input " + Name(inputs[k]) +
                            " of this run; refused, so that it stays as it is";
                    return false;
                }
            for (size_t k = 0; k < outputIds.size(); ++k)
                if (id.same(outputIds[k])) {
                    error = Name(output) + ": it is also the output " + Name(outputs[k]) + " of this run";
                    return false;
                }
        }
        // Streams are added too, though they are not compared themselves: the index k must name
        // the same entry in outputs and outputIds for the message above.
        outputIds.push_back(id);
    }
    return true;
}

void ReserveStandardDescriptors() {
    // Goes upwards because open gives the lowest free number: with 0 and 1 in use and 2 closed, it
    // returns 2 itself and nothing needs moving. The dup2 covers any other result.
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        const int opened = open("/dev/null", O_RDONLY);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

}  // namespace dorven::files
