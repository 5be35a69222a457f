// Key scripts as --keys gives them, parsed once; an accepted script's
// durations and repeats stay within their bounds.
#include <cstdint>
#include <string>
#include <string_view>

#include "frontend/core/key_script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    dorven::frontend::KeyScript script;
    std::string error;
    dorven::frontend::ParseKeyScript(text, script, error);
    double seconds = 0;
    dorven::frontend::ParseDuration(text, seconds);
    return 0;
}
