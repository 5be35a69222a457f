// Where the adapter's traffic log goes: one operation a line, values in hex
// ("mode 9", "gc 8 ff", "seq 2 0f", "rd 1a4 0f", "wr 1a4 0f"). The machine
// only writes lines; a front end decides where they are kept (a file, memory).
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace dorven::platform {

class TraceBuffer;

class TraceSink {
public:
    virtual ~TraceSink() = default;
    // One line, without its line end.
    virtual void line(std::string_view text) = 0;
    // The run has ended: what is buffered should reach its place.
    virtual void flush() {}
    // A sink with a buffer the adapter may format its lines into.
    virtual TraceBuffer* buffer() { return nullptr; }
};

// A sink that gathers lines in a buffer of its own and hands them on in large
// pieces. A traced run makes a line per bus access, millions of them: the
// adapter formats its lines straight into the buffer, with no call per line.
// A class that derives from it drains the buffer (flush) before it goes.
class TraceBuffer : public TraceSink {
public:
    static constexpr size_t kSize = size_t(1) << 16;
    static constexpr size_t kLongestLine = 64;  // what room() promises

    void line(std::string_view text) final {
        if (text.size() + 1 > size_t(kSize - used_)) {
            drain();
            if (text.size() + 1 > kSize) {  // longer than the buffer: on its own
                write(text.data(), text.size());
                write("\n", 1);
                return;
            }
        }
        std::memcpy(data_ + used_, text.data(), text.size());
        used_ += text.size();
        data_[used_++] = '\n';
    }
    void flush() override { drain(); }
    TraceBuffer* buffer() final { return this; }

    // Room for a line of up to kLongestLine bytes with its line end; then
    // commit() says where it ended.
    char* room() {
        if (kSize - used_ < kLongestLine) drain();
        return data_ + used_;
    }
    void commit(const char* end) { used_ = size_t(end - data_); }

protected:
    // Whole lines with their line ends, in order.
    virtual void write(const char* data, size_t size) = 0;
    void drain() {
        if (used_ == 0) return;
        const size_t n = used_;
        used_ = 0;
        write(data_, n);
    }

private:
    char data_[kSize];
    size_t used_ = 0;
};

}  // namespace dorven::platform
