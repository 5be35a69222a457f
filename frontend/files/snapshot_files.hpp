// The recorder's points as files: NNN-SCREEN-WHAT.png in the snapshots
// folder and a "mark NNN-SCREEN-WHAT" line in the adapter trace, so trace and
// pictures line up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frontend/core/recorder.hpp"
#include "frontend/files/trace_file.hpp"
#include "platform/trace_sink.hpp"

namespace dorven::frontend {

class SnapshotFiles final : public RecordSink {
public:
    // No folder: no pictures, but the trace still gets its marks.
    void setSnapshotsDir(std::optional<std::string> dir) { dir_ = std::move(dir); }
    void setTrace(platform::TraceSink* trace) { trace_ = trace; }
    // The --trace file, whose write failures the final flush reports.
    void setTraceFile(TraceFile* file, std::string name) {
        trace_ = file;
        traceFile_ = file;
        traceName_ = std::move(name);
    }

    // Files no snapshot may replace: the run's inputs and other outputs.
    void setKept(std::vector<std::string> files) { kept_ = std::move(files); }

    // Past this many pictures no more are written; the run is asked to end.
    static constexpr int kMaxSnapshots = 100000;
    void setMaxSnapshots(int count) { maxSnapshots_ = count; }

    bool wantsFrames() const override { return dir_.has_value(); }
    bool record(const std::string& name, const platform::Frame* frame, std::string& error) override;
    // Puts the trace in place. False when it could not all be written (a
    // full disk) or was cut at its bound.
    bool flush(std::string& error) override;

private:
    std::optional<std::string> dir_;
    platform::TraceSink* trace_ = nullptr;
    TraceFile* traceFile_ = nullptr;
    std::string traceName_;
    std::vector<std::string> kept_;
    int maxSnapshots_ = kMaxSnapshots;
    int pictures_ = 0;  // snapshot points that wanted a picture
};

}  // namespace dorven::frontend
