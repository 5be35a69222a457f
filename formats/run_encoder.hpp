// The run encoder of horizontal-line images, shared by CreateImage and the
// image converter: pixels go in row by row, the 3-byte groups come out.
// Group k holds runs 2k and 2k + 1: length, colours (high nibble the first),
// length. A run never crosses the end of a row, and a run longer than 255 is
// stored as several runs of the same colour. When the number of runs is odd
// the last group's second length is 0 and its low nibble repeats the last
// run's colour.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dorven::formats {

class RunEncoder {
public:
    // Closes the open run: a new row always starts a new run.
    void beginRow();
    // One pixel of colour 0..15 (higher bits are dropped).
    void add(uint8_t colour);
    // Closes the last run and returns the groups (3 * ceil(runs / 2) bytes);
    // runs() keeps the count until the next row or pixel starts a new image.
    std::vector<uint8_t> finish();
    size_t runs() const { return runs_ + (length_ > 0 ? 1 : 0); }

private:
    void close(uint8_t nextColour);
    std::vector<uint8_t> groups_;
    size_t runs_ = 0;
    bool open_ = false;
    bool finished_ = false;
    uint8_t colour_ = 0;
    uint32_t length_ = 0;
};

}  // namespace dorven::formats
