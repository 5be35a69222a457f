// Whole-file reads with a cap, for every reader of outside files. Only a
// regular file is read: a FIFO would hold the run until a writer came (the
// open never waits, being made without blocking) and a device may have no
// end. The file is looked at again once open, in case it was swapped, and
// the cap holds while it is read, in case it grows. A file read is noted
// as an input of the run (files/input_record.hpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dorven::files {

enum class ReadFailure {
    None,
    CannotOpen,  // `reason` says why (errno's words); `missing` when there is no such file
    Folder,
    NotRegular,  // a FIFO, a device, a socket
    TooBig,      // over the cap, as found or while reading
    CannotRead,  // `reason` says why
};

struct ReadResult {
    ReadFailure failure = ReadFailure::None;
    bool missing = false;
    std::string reason;
    explicit operator bool() const { return failure == ReadFailure::None; }
};

// The file's bytes into `out` (left as it was on failure).
ReadResult ReadCappedFile(const std::string& path, size_t maxBytes, std::vector<uint8_t>& out);

}  // namespace dorven::files
