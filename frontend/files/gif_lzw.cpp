#include "frontend/files/gif_lzw.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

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

// The string table as a tree: child[code * stride + symbol] is the code of
// that string with the symbol after it, 0 where there is none yet; the
// stride is the image's symbols (2^bits), so a 4-bit image's table is half
// the size of the largest.
// Tables are kept from image to image, one for each encoder running at
// once, a set a thread: only the rows of the codes given out are cleared (a
// frame's patch seldom fills its table), not the whole table each time.
struct Table {
    std::array<uint16_t, (kMaxCode + 1) * kSymbols> child{};
    // The rows that may hold children, of stride `dirtyStride`: all of them
    // while an encode runs, so that one cut short by an exception leaves the
    // next a clean table.
    int dirty = -1;
    int dirtyStride = kSymbols;
    // Rows 0..last, of `stride` entries, back to no children.
    void clear(int last, int stride) {
        if (last >= 0) std::fill_n(child.begin(), size_t(last + 1) * size_t(stride), uint16_t{0});
    }
};

Table& TheTable(size_t which) {
    thread_local std::vector<std::unique_ptr<Table>> tables;
    while (tables.size() <= which) tables.push_back(std::make_unique<Table>());
    return *tables[which];
}

// One image's encode. The pixel loop (Together, below) holds what each
// pixel needs in its own locals; this keeps the rest: the code written, the
// codes given out, the table.
class Encoder {
public:
    Encoder(const LzwJob& job, Table& table)
        : pixels(job.pixels->data()),
          alternative(job.alternative && !job.alternative->empty() ? job.alternative->data() : nullptr),
          count(job.pixels->size()),
          likeBefore(job.free == FreePixels::LikeBefore),
          mask((1 << job.bits) - 1),
          child(table.child.data()),
          bits_(job.bits),
          clearCode_(1 << job.bits),
          endCode_(clearCode_ + 1),
          table_(table) {
        table_.clear(table_.dirty, table_.dirtyStride);
        table_.dirty = kMaxCode;
        table_.dirtyStride = kSymbols;
        width_ = bits_ + 1;
        last_ = endCode_;
        out_.put(clearCode_, width_);
    }

    // The string `current` ends before pixel i, `run` pixels long: its
    // code out, a new entry of it and `first` (pixel i's index, which
    // begins the next string).
    [[gnu::noinline]] void emit(size_t i, int current, int first, unsigned run) {
        out_.put(current, width_);
        runAverage_ += (int(run) * 16 - runAverage_) / 16;
        if (last_ < kMaxCode) {
            child[size_t(current) * size_t(clearCode_) + size_t(first)] = uint16_t(++last_);
            if (last_ >= (1 << width_)) ++width_;
        }
        // A full table is kept while its strings stay long and the rest of
        // the image needs few codes at that length: a new one would first
        // have to learn them again.
        const size_t left = count - i;
        if (last_ == kMaxCode && (runAverage_ < kLongRun * 16 || left * 16 > size_t(runAverage_) * kFewCodes)) {
            out_.put(clearCode_, width_);
            table_.clear(last_, clearCode_);
            width_ = bits_ + 1;
            last_ = endCode_;
        }
    }

    std::vector<uint8_t> finish(int current) {
        if (current >= 0) {
            out_.put(current, width_);
            // The decoder makes an entry of this last code too, and widens its
            // codes when that entry needs it: the end code comes at its width.
            if (last_ < kMaxCode && last_ + 1 >= (1 << width_)) ++width_;
        }
        out_.put(endCode_, width_);
        table_.clear(last_, clearCode_);
        table_.dirty = -1;
        return out_.finish();
    }

    const uint8_t* const pixels;
    const uint8_t* const alternative;  // null: every pixel fixed
    const size_t count;
    const bool likeBefore;
    const int mask;  // 2^bits - 1
    uint16_t* const child;

private:
    int bits_, clearCode_, endCode_;
    Table& table_;
    BitWriter out_;
    int width_ = 0;
    int last_ = 0;              // the highest code given out
    int runAverage_ = 16 * 16;  // pixels a code of late, in 1/16ths
};

// N images of `count` pixels through the pixels side by side. The state a
// pixel changes is in locals, so that each image's chain of table lookups
// stays in registers and the N chains overlap.
template <size_t N>
std::array<int, N> Together(const std::array<Encoder*, N>& e, size_t count) {
    std::array<int, N> current, previous;
    std::array<unsigned, N> run;
    // The encoders' constants in locals too: the call that ends a string
    // would have them loaded again from the encoders.
    std::array<const uint8_t*, N> pixels, alternative;
    std::array<const uint16_t*, N> child;
    std::array<int, N> mask;
    std::array<bool, N> likeBefore;
    for (size_t k = 0; k < N; ++k) {
        pixels[k] = e[k]->pixels;
        alternative[k] = e[k]->alternative;
        child[k] = e[k]->child;
        mask[k] = e[k]->mask;
        likeBefore[k] = e[k]->likeBefore;
    }
    const auto indices = [&](size_t k, size_t i, int& own, int& other) {
        own = pixels[k][i] & mask[k];
        other = alternative[k] && alternative[k][i] != kNoAlternative ? alternative[k][i] & mask[k] : own;
    };
#pragma GCC unroll 6
    for (size_t k = 0; k < N; ++k) {
        current[k] = -1;
        run[k] = 0;
        if (count == 0) continue;
        int own, other;
        indices(k, 0, own, other);
        // The first pixel: no index before it to be like.
        current[k] = other != own && !likeBefore[k] ? other : own;
        previous[k] = current[k];
        run[k] = 1;
    }
    for (size_t i = 1; i < count; ++i) {
#pragma GCC unroll 6
        for (size_t k = 0; k < N; ++k) {
            int own, other;
            indices(k, i, own, other);
            const bool preferOther = other != own && (!likeBefore[k] || previous[k] == other);
            // Continue the string if either index does, the preferred one first.
            const int first = preferOther ? other : own;
            const int second = preferOther ? own : other;
            const uint16_t* row = child[k] + size_t(current[k]) * size_t(mask[k] + 1);
            const uint16_t byFirst = row[first];
            const uint16_t bySecond = row[second];
            if (byFirst || bySecond) [[likely]] {
                current[k] = byFirst ? byFirst : bySecond;
                previous[k] = byFirst ? first : second;
                ++run[k];
                continue;
            }
            e[k]->emit(i, current[k], first, run[k]);
            current[k] = first;
            previous[k] = first;
            run[k] = 1;
        }
    }
    return current;
}

// Images of one size encoded side by side, at most this many.
constexpr size_t kMostAtOnce = 6;

// The first sizeof...(I) encoders together; their current codes, the rest 0.
template <size_t... I>
std::array<int, kMostAtOnce> GroupTogether(std::vector<Encoder>& encoders, size_t count, std::index_sequence<I...>) {
    static_assert(sizeof...(I) <= kMostAtOnce);
    const auto c = Together<sizeof...(I)>({&encoders[I]...}, count);
    std::array<int, kMostAtOnce> current{};
    std::copy(c.begin(), c.end(), current.begin());
    return current;
}

}  // namespace

std::vector<std::vector<uint8_t>> EncodeLzwAtOnce(const std::vector<LzwJob>& jobs) {
    std::vector<std::vector<uint8_t>> codes(jobs.size());
    // Images of one size up to six at a time, as many as a frame's ways
    // come to: an image alone (a group of one beside a group of four) waits
    // on its own lookups most of its time, and six tables side by side
    // still came out faster than four.
    std::vector<bool> done(jobs.size(), false);
    std::vector<size_t> group;
    for (size_t from = 0; from < jobs.size(); ++from) {
        if (done[from]) continue;
        group.clear();
        for (size_t k = from; k < jobs.size() && group.size() < kMostAtOnce; ++k)
            if (!done[k] && jobs[k].pixels->size() == jobs[from].pixels->size()) group.push_back(k);
        std::vector<Encoder> encoders;
        encoders.reserve(group.size());
        for (size_t k = 0; k < group.size(); ++k) encoders.emplace_back(jobs[group[k]], TheTable(k));
        const size_t count = jobs[from].pixels->size();
        std::array<int, kMostAtOnce> current{};
        switch (group.size()) {
        case 6: current = GroupTogether(encoders, count, std::make_index_sequence<6>{}); break;
        case 5: current = GroupTogether(encoders, count, std::make_index_sequence<5>{}); break;
        case 4: current = GroupTogether(encoders, count, std::make_index_sequence<4>{}); break;
        case 3: current = GroupTogether(encoders, count, std::make_index_sequence<3>{}); break;
        case 2: current = GroupTogether(encoders, count, std::make_index_sequence<2>{}); break;
        default: current = GroupTogether(encoders, count, std::make_index_sequence<1>{}); break;
        }
        for (size_t k = 0; k < group.size(); ++k) {
            codes[group[k]] = encoders[k].finish(current[k]);
            done[group[k]] = true;
        }
    }
    return codes;
}

std::vector<uint8_t> EncodeLzw(const std::vector<uint8_t>& pixels, const std::vector<uint8_t>& alternative, int bits,
                               FreePixels free) {
    return std::move(EncodeLzwAtOnce({LzwJob{&pixels, &alternative, bits, free}})[0]);
}

}  // namespace dorven::frontend
