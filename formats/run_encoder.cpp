#include "formats/run_encoder.hpp"

namespace dorven::formats {

void RunEncoder::beginRow() {
    if (finished_) {
        finished_ = false;
        runs_ = 0;
    }
    open_ = false;  // the run is closed lazily, once the next colour is known
}

void RunEncoder::add(uint8_t colour) {
    if (finished_) {
        finished_ = false;
        runs_ = 0;
    }
    colour &= 0x0F;
    if (length_ > 0 && open_ && colour == colour_ && length_ < 255) {
        ++length_;
        return;
    }
    if (length_ > 0) close(colour);
    colour_ = colour;
    length_ = 1;
    open_ = true;
}

void RunEncoder::close(uint8_t nextColour) {
    if (runs_ % 2 == 0) {
        groups_.push_back(uint8_t(length_));
        groups_.push_back(uint8_t((colour_ << 4) | (nextColour & 0x0F)));
        groups_.push_back(0);
    } else {
        groups_.back() = uint8_t(length_);
    }
    ++runs_;
    length_ = 0;
}

std::vector<uint8_t> RunEncoder::finish() {
    if (length_ > 0) close(colour_);
    open_ = false;
    std::vector<uint8_t> groups;
    groups.swap(groups_);
    // runs() still reports this image; the next pixel starts a new one (an odd
    // count left behind would make close() write into a group that is gone).
    finished_ = true;
    return groups;
}

}  // namespace dorven::formats
