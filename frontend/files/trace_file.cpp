#include "frontend/files/trace_file.hpp"

#include "frontend/core/exit_codes.hpp"
#include "frontend/core/stop_request.hpp"

namespace dorven::frontend {

std::string OutputBoundText(uint64_t bytes) {
    const std::string size =
        bytes % (1u << 20) == 0 ? std::to_string(bytes >> 20) + " MiB" : std::to_string(bytes) + " bytes";
    return "the bound of " + size + " (--max-output)";
}

bool TraceFile::open(const std::string& path, std::string& error) {
    output_.drop();
    writeError_.clear();
    written_ = 0;
    full_ = false;
    return output_.open(path, error);
}

// After the first failure, or at the bound, nothing more is written: the
// rest would fail too, or go past it.
void TraceFile::write(const char* data, size_t size) {
    if (!output_.isOpen() || !writeError_.empty() || full_) return;
    if (written_ + size > maxBytes_) {
        // The whole lines that still fit.
        size_t fits = size_t(maxBytes_ - written_);
        while (fits > 0 && data[fits - 1] != '\n') --fits;
        size = fits;
        full_ = true;
        RequestStop(kExitOutputsLost);
    }
    std::string why;
    if (size > 0 && !output_.write(data, size, why)) {
        writeError_ = why;
        return;
    }
    written_ += size;
}

bool TraceFile::finish(std::string& error) {
    TraceBuffer::flush();
    if (!output_.isOpen()) return writeError_.empty() && !full_;
    if (!writeError_.empty()) {
        output_.drop();
        error = writeError_;
        return false;
    }
    if (!output_.commit(error)) {
        writeError_ = error;
        return false;
    }
    if (full_) {
        error = "stopped at " + OutputBoundText(maxBytes_) + ", after " + std::to_string(written_) + " bytes";
        return false;
    }
    return true;
}

void TraceFile::close() {
    std::string ignored;
    finish(ignored);
}

}  // namespace dorven::frontend
