// Where the adapter's traffic log goes: one operation a line, values in hex
// ("mode 9", "gc 8 ff", "seq 2 0f", "rd 1a4 0f", "wr 1a4 0f"). The machine
// only writes lines; a front end decides where they are kept (a file, memory).
#pragma once

#include <string_view>

namespace dorven::platform {

class TraceSink {
public:
    virtual ~TraceSink() = default;
    // One line, without its line end.
    virtual void line(std::string_view text) = 0;
    // The run has ended: what is buffered should reach its place.
    virtual void flush() {}
};

}  // namespace dorven::platform
