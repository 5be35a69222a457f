#include "frontend/files/snapshot_files.hpp"

#include <filesystem>

#include "files/printable.hpp"
#include "frontend/core/exit_codes.hpp"
#include "frontend/core/stop_request.hpp"
#include "lib/screen_png.hpp"

namespace dorven::frontend {

bool SnapshotFiles::record(const std::string& name, const platform::Frame* frame, std::string& error) {
    if (trace_) trace_->line("mark " + name);
    if (!dir_ || !frame) return true;
    if (++pictures_ > maxSnapshots_) {
        RequestStop(kExitOutputsLost);
        if (pictures_ > maxSnapshots_ + 1) return true;  // said once
        error = "--snapshots " + *dir_ + ": stopped at the bound of " + std::to_string(maxSnapshots_) + " snapshots";
        return false;
    }
    const std::string file = *dir_ + "/" + name + ".png";
    for (const std::string& kept : kept_)
        if (std::error_code ec; std::filesystem::equivalent(file, kept, ec)) {
            error = "--snapshots " + files::Printable(*dir_) + ": " + files::Printable(name) +
                    ".png is a file this run reads or writes; not replaced";
            return false;
        }
    return lib::WritePng(*frame, file, error, true);
}

bool SnapshotFiles::flush(std::string& error) {
    if (trace_) trace_->flush();
    if (!traceFile_) return true;
    std::string why;
    if (traceFile_->finish(why)) return true;
    if (traceFile_->full()) {
        error = "--trace " + traceName_ + ": " + why;
        return false;
    }
    // The reason only: the file is named already.
    const std::string named = "cannot write " + traceName_ + ": ";
    if (why.rfind(named, 0) == 0) why.erase(0, named.size());
    error = "--trace " + traceName_ + ": the trace could not be written: " + why;
    return false;
}

}  // namespace dorven::frontend
