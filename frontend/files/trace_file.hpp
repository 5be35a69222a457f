// The --trace file: the adapter's lines and the snapshot marks, in the
// order they happen, one a line, written in large pieces.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/trace_sink.hpp"

namespace dorven::frontend {

class TraceFile : public platform::TraceBuffer {
public:
    TraceFile() = default;
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;
    ~TraceFile() override { close(); }

    // Creates or empties the file. False with the reason when it cannot.
    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return file_ != nullptr; }
    void flush() override;
    void close();
    // Why a write failed ("" while all went well): a full disk, say.
    const std::string& writeError() const { return writeError_; }

protected:
    void write(const char* data, size_t size) override;

private:
    std::FILE* file_ = nullptr;
    std::string writeError_;
};

}  // namespace dorven::frontend
