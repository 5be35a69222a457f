#include "frontend/files/snapshot_files.hpp"

#include "frontend/files/snapshot_png.hpp"

namespace dorven::frontend {

bool SnapshotFiles::record(const std::string& name, const Frame* frame, std::string& error) {
    if (trace_) trace_->line("mark " + name);
    if (!dir_ || !frame) return true;
    return WritePng(*frame, *dir_ + "/" + name + ".png", true, error);
}

bool SnapshotFiles::flush(std::string& error) {
    if (trace_) trace_->flush();
    if (!traceFile_ || traceFile_->writeError().empty()) return true;
    error = "--trace " + traceName_ + ": the trace could not be written: " + traceFile_->writeError();
    return false;
}

}  // namespace dorven::frontend
