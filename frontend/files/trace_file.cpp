#include "frontend/files/trace_file.hpp"

#include <cerrno>
#include <cstring>

namespace dorven::frontend {

bool TraceFile::open(const std::string& path, std::string& error) {
    close();
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) error = std::strerror(errno);
    return file_ != nullptr;
}

// After the first failure the file is left as it is: the rest would fail too.
void TraceFile::write(const char* data, size_t size) {
    if (!file_ || !writeError_.empty()) return;
    if (std::fwrite(data, 1, size, file_) != size) writeError_ = std::strerror(errno);
}

void TraceFile::flush() {
    TraceBuffer::flush();
    if (file_ && writeError_.empty() && std::fflush(file_) != 0) writeError_ = std::strerror(errno);
}

void TraceFile::close() {
    TraceBuffer::flush();
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace dorven::frontend
