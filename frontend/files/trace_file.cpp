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

void TraceFile::line(std::string_view text) {
    if (!file_) return;
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fputc('\n', file_);
}

void TraceFile::flush() {
    if (file_) std::fflush(file_);
}

void TraceFile::close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

}  // namespace dorven::frontend
