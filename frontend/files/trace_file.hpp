// The --trace file: the adapter's lines and the snapshot marks, in the
// order they happen, one a line, written in large pieces. It is written like
// every other output (files/atomic_file.hpp): into a temporary file put in
// place when the run has ended, so a run that fails or is stopped keeps an
// older trace; a device or a FIFO gets the lines straight away. At its bound
// (--max-output) it ends after the last whole line that fits, and the run is
// asked to end (exit code 4).
#pragma once

#include <cstdint>
#include <string>

#include "files/atomic_file.hpp"
#include "platform/trace_sink.hpp"

namespace dorven::frontend {

// "the bound of 1 MiB (--max-output)", for the outputs that stop at it.
std::string OutputBoundText(uint64_t bytes);

class TraceFile : public platform::TraceBuffer {
public:
    TraceFile() = default;
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;
    // Never finished: dropped, the older file stays.
    ~TraceFile() override { output_.drop(); }

    // Starts the file. False with the reason when it cannot.
    bool open(const std::string& path, std::string& error);
    void setMaxBytes(uint64_t bytes) { maxBytes_ = bytes; }
    bool isOpen() const { return output_.isOpen(); }
    // Puts the file in place; false with the reason when it could not be
    // written whole (it is then removed) or was cut at its bound (it is then
    // kept).
    bool finish(std::string& error);
    // finish(), for callers that look at writeError() themselves.
    void close();
    // Why a write failed ("" while all went well): a full disk, say.
    const std::string& writeError() const { return writeError_; }
    bool full() const { return full_; }

protected:
    void write(const char* data, size_t size) override;

private:
    files::OutputFile output_;
    std::string writeError_;
    uint64_t maxBytes_ = UINT64_MAX;
    uint64_t written_ = 0;
    bool full_ = false;
};

}  // namespace dorven::frontend
