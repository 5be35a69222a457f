// A run-time error of the host, carrying the host's error code.
#pragma once

#include <stdexcept>
#include <string>

namespace dorven::platform {

enum HostErrorCode : int {
    kOutOfData = 4,
    kIllegalFunctionCall = 5,
    kOverflow = 6,
    kOutOfMemory = 7,
    kSubscriptOutOfRange = 9,
    kTypeMismatch = 13,
    kFileNotFound = 53,
    kBadFileMode = 54,
};

// "Out of DATA", "Illegal function call", ... as the host reported them.
const char* HostErrorMessage(int code);

class HostError : public std::runtime_error {
public:
    HostError(int code, std::string routine, std::string detail = {});
    int code() const { return code_; }
    const std::string& routine() const { return routine_; }
    // What the host knows beyond the code: for a file, which one, where it
    // was looked for and why it was refused. "" for none.
    const std::string& detail() const { return detail_; }

private:
    int code_;
    std::string routine_;
    std::string detail_;
};

// Thrown by EndProgram; the front end turns it into the process's exit code.
struct ProgramExit {
    int code = 0;
};

}  // namespace dorven::platform
