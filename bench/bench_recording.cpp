// How large a recording is: the README's title (docs/title.keys) and the
// whole built-in tour, recorded headless as `--record` does, with the time
// a recording takes. The counters give the file's bytes, and beside them
// the bytes gifsicle -O3 makes of the same file when gifsicle is installed
// (the goal: ours no larger).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "frontend/core/key_script.hpp"
#include "frontend/files/run_setup.hpp"
#include "frontend/headless/headless_run.hpp"
#include "platform/machine.hpp"
#include "programs/demo/demo_program.hpp"

namespace {

namespace fs = std::filesystem;
using namespace dorven;
using namespace dorven::frontend;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

// Records `keys` ("" for the tour) into `path`; false if the run failed.
bool Record(const std::string& keys, const std::string& path) {
    Options options;
    options.headless = true;
    UseHeadlessDefaults(options);
    options.workDir = DORVEN_BUILD_DIR;  // where BINARY.BIN is
    options.recordFile = path;
    std::string error;
    if (!keys.empty()) {
        options.keysScript = keys;
        options.keyScriptText = keys;
        if (!ParseKeyScript(keys, options.keyScript, error)) return false;
    }
    auto machine = std::make_unique<platform::Machine>();
    RunSetup setup;
    if (!setup.prepare(*machine, options, error)) return false;
    std::ostringstream quiet;  // the program's own text is no part of the measurement
    machine->host.setTerminal(quiet, false);
    machine->host.setDiagnostics(&quiet);
    RunHeadless(*machine, demo::DemoProgram(), options, setup.recorder(), quiet);
    return fs::exists(path);
}

// gifsicle -O3's size of `path`, -1 without gifsicle.
double GifsicleSize(const std::string& path) {
    if (std::system("command -v gifsicle >/dev/null 2>&1") != 0) return -1;
    const std::string optimised = path + ".O3.gif";
    const std::string command = "gifsicle -O3 '" + path + "' -o '" + optimised + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0) return -1;
    const double bytes = double(fs::file_size(optimised));
    fs::remove(optimised);
    return bytes;
}

void RecordingSize(benchmark::State& state, const std::string& keys, const char* name) {
    const std::string path =
        (fs::temp_directory_path() / ("dorven-bench-" + std::to_string(getpid()) + "-" + name + ".gif")).string();
    const fs::path here = fs::current_path();
    for (auto _ : state) {
        if (!Record(keys, path)) {
            fs::current_path(here);
            state.SkipWithError("the recording failed");
            return;
        }
        fs::current_path(here);  // the run went into the build folder
    }
    state.counters["bytes"] = double(fs::file_size(path));
    const double theirs = GifsicleSize(path);
    if (theirs >= 0) state.counters["gifsicle_O3_bytes"] = theirs;
    fs::remove(path);
}

void BM_RecordingTitle(benchmark::State& state) {
    RecordingSize(state, ReadFile(DORVEN_SOURCE_DIR "/docs/title.keys"), "title");
}
BENCHMARK(BM_RecordingTitle)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RecordingTour(benchmark::State& state) { RecordingSize(state, "", "tour"); }
BENCHMARK(BM_RecordingTour)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
