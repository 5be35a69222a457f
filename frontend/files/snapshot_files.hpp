// The recorder's points as files: NNN-SCREEN-WHAT.png in the snapshots
// folder and a "mark NNN-SCREEN-WHAT" line in the adapter trace, so trace and
// pictures line up.
#pragma once

#include <optional>
#include <string>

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

    bool wantsFrames() const override { return dir_.has_value(); }
    bool record(const std::string& name, const Frame* frame, std::string& error) override;
    // False when the trace could not all be written (a full disk).
    bool flush(std::string& error) override;

private:
    std::optional<std::string> dir_;
    platform::TraceSink* trace_ = nullptr;
    TraceFile* traceFile_ = nullptr;
    std::string traceName_;
};

}  // namespace dorven::frontend
