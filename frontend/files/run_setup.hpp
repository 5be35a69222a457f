// Everything a run on this computer needs before the program starts: the
// ROM fonts from their files, the DOS command tail and the terminal, the
// snapshots folder, the trace file, then the working folder (-C).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/output_paths.hpp"
#include "frontend/core/recorder.hpp"
#include "frontend/core/run_options.hpp"
#include "frontend/files/gif_recorder.hpp"
#include "frontend/files/snapshot_files.hpp"
#include "frontend/files/trace_file.hpp"
#include "platform/machine.hpp"

namespace dorven::frontend {

// "the font lacks N of the 255 code page 437 characters (drawn blank): 01h
// U+263A, ...": what --rom-font warns of.
std::string LackingCharacters(const std::vector<uint8_t>& codes);

// The run's own output files (--trace, --record), as the option named them.
std::vector<files::NamedPath> RunOutputs(const Options& options);

class RunSetup {
public:
    RunSetup() {
        recorder_.setSink(&files_);
        recorder_.setMovie(&gif_);
    }
    RunSetup(const RunSetup&) = delete;
    RunSetup& operator=(const RunSetup&) = delete;
    ~RunSetup();

    // False with a message when one of them cannot be had.
    bool prepare(platform::Machine& machine, const Options& options, std::string& error);
    // Writes the snapshots and the trace's marks.
    Recorder& recorder() { return recorder_; }
    // The run's GIF (--record, or the window's hot key).
    GifRecorder& gif() { return gif_; }

private:
    SnapshotFiles files_;
    GifRecorder gif_;
    Recorder recorder_;
    TraceFile trace_;
};

}  // namespace dorven::frontend
