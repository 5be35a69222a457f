#include "frontend/files/gif_lzw.hpp"

#include <array>
#include <memory>

namespace dorven::frontend {

namespace {

constexpr int kSymbols = 32;    // 16 colours and a transparent index past them
constexpr int kMaxCode = 4095;  // 12-bit codes
constexpr int kLongRun = 9;     // pixels a code, on average, worth keeping a full table for
constexpr size_t kFewCodes = 3000;

// Codes packed low bit first into bytes, the bytes into sub-blocks.
class BitWriter {
public:
    void put(int code, int width) {
        bits_ |= uint32_t(code) << count_;
        count_ += width;
        while (count_ >= 8) {
            byte(uint8_t(bits_));
            bits_ >>= 8;
            count_ -= 8;
        }
    }
    std::vector<uint8_t> finish() {
        if (count_ > 0) byte(uint8_t(bits_));
        count_ = 0;
        if (blockLength_ > 0) out_[blockStart_] = uint8_t(blockLength_);
        return std::move(out_);
    }

private:
    void byte(uint8_t b) {
        if (blockLength_ == 0) {
            blockStart_ = out_.size();
            out_.push_back(0);
        }
        out_.push_back(b);
        if (++blockLength_ == 255) {
            out_[blockStart_] = 255;
            blockLength_ = 0;
        }
    }
    std::vector<uint8_t> out_;
    size_t blockStart_ = 0;
    int blockLength_ = 0;
    uint32_t bits_ = 0;
    int count_ = 0;
};

// The string table as a tree: child[code][symbol] is the code of that
// string with the symbol after it, 0 where there is none yet.
struct Table {
    std::array<std::array<uint16_t, kSymbols>, kMaxCode + 1> child;
    void clear() {
        for (auto& c : child) c.fill(0);
    }
};

}  // namespace

std::vector<uint8_t> EncodeLzw(const std::vector<uint8_t>& pixels, const std::vector<uint8_t>& alternative, int bits,
                               FreePixels free) {
    const int clearCode = 1 << bits;
    const int endCode = clearCode + 1;
    auto table = std::make_unique<Table>();
    table->clear();
    BitWriter out;
    int width = bits + 1;
    int last = endCode;  // the highest code given out
    out.put(clearCode, width);
    int current = -1;
    int previous = -1;  // the index the pixel before took
    unsigned run = 0;
    int runAverage = 16 * 16;  // pixels a code of late, in 1/16ths
    const bool open = !alternative.empty();
    for (size_t i = 0; i < pixels.size(); ++i, ++run) {
        const int own = pixels[i] & (clearCode - 1);
        const int other = open && alternative[i] != kNoAlternative ? alternative[i] & (clearCode - 1) : own;
        const bool preferOther = other != own && (free == FreePixels::Alternative || previous == other);
        if (current < 0) {
            current = preferOther ? other : own;
            previous = current;
            continue;
        }
        // Continue the string if either index does, the preferred one first.
        const int first = preferOther ? other : own;
        const int second = preferOther ? own : other;
        const uint16_t byFirst = table->child[size_t(current)][size_t(first)];
        const uint16_t bySecond = table->child[size_t(current)][size_t(second)];
        if (byFirst || bySecond) {
            current = byFirst ? byFirst : bySecond;
            previous = byFirst ? first : second;
            continue;
        }
        out.put(current, width);
        runAverage += (int(run) * 16 - runAverage) / 16;
        run = 0;
        if (last < kMaxCode) {
            table->child[size_t(current)][size_t(first)] = uint16_t(++last);
            if (last >= (1 << width)) ++width;
        }
        // A full table is kept while its strings stay long and the rest of
        // the image needs few codes at that length: a new one would first
        // have to learn them again.
        const size_t left = pixels.size() - i;
        if (last == kMaxCode && (runAverage < kLongRun * 16 || left * 16 > size_t(runAverage) * kFewCodes)) {
            out.put(clearCode, width);
            table->clear();
            width = bits + 1;
            last = endCode;
        }
        current = first;
        previous = first;
    }
    if (current >= 0) {
        out.put(current, width);
        // The decoder makes an entry of this last code too, and widens its
        // codes when that entry needs it: the end code comes at its width.
        if (last < kMaxCode && last + 1 >= (1 << width)) ++width;
    }
    out.put(endCode, width);
    return out.finish();
}

}  // namespace dorven::frontend
