// The command line: the input's lines are the arguments.
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/cli/options.hpp"
#include "programs/demo/demo_program.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::string word;
    for (size_t i = 0; i < size && args.size() < 64; ++i) {
        if (data[i] == '\n') {
            args.push_back(word);
            word.clear();
        } else {
            word += char(data[i]);
        }
    }
    args.push_back(word);
    dorven::frontend::Options options;
    std::ostringstream out, err;
    dorven::frontend::ParseOptions(dorven::demo::DemoProgram(), args, options, out, err);
    double seconds = 0;
    dorven::frontend::ParseTimeOfDay(word, seconds);
    return 0;
}
