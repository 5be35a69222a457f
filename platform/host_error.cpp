// The host's run-time errors and the texts it reported them with.
#include "platform/host_error.hpp"

#include <utility>

namespace dorven::platform {

const char* HostErrorMessage(int code) {
    switch (code) {
    case kOutOfData: return "Out of DATA";
    case kIllegalFunctionCall: return "Illegal function call";
    case kOverflow: return "Overflow";
    case kOutOfMemory: return "Out of memory";
    case kSubscriptOutOfRange: return "Subscript out of range";
    case kTypeMismatch: return "Type mismatch";
    case kFileNotFound: return "File not found";
    case kBadFileMode: return "Bad file mode";
    default: return "Unprintable error";
    }
}

HostError::HostError(int code, std::string routine, std::string detail)
    : std::runtime_error(HostErrorMessage(code)),
      code_(code),
      routine_(std::move(routine)),
      detail_(std::move(detail)) {}

}  // namespace dorven::platform
