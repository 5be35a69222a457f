// The settings file's contents: any bytes are applied or reported line by
// line, and what is applied is always a value the command line would take.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string_view>
#include <vector>

#include "frontend/cli/settings_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dorven::frontend;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const std::set<std::string>& given : {std::set<std::string>{}, std::set<std::string>{"scale", "speed"}}) {
        Options options;
        std::vector<SettingsProblem> problems;
        ApplySettings(text, given, options, problems);
        if (options.scale < 1 || options.scale > 16) std::abort();
        for (const SettingsProblem& p : problems)
            if (p.line < 1 || p.what.empty()) std::abort();
    }
    return 0;
}
