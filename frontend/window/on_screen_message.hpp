// A short note over the picture after a front-end key (F11, F12, ...): which
// text is on show at a time, and its pixels in the machine's own ROM font.
// Pure logic, no SDL: the window draws the pixels over the picture, never into
// the emulated screen, so frames, snapshots and recordings stay exact.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace dorven::frontend {

class OnScreenMessage {
public:
    static constexpr int64_t kShowNs = 3'000'000'000;  // a few seconds

    // Shows `text` from `nowNs` for `forNs`, in place of any earlier one.
    void show(std::string text, int64_t nowNs, int64_t forNs = kShowNs);
    // The text on show at `nowNs`; "" before the first and after its time.
    const std::string& text(int64_t nowNs) const;
    // True once, at the first call at or after the end of a message's time:
    // the picture is to be drawn again without it.
    bool ended(int64_t nowNs);
    // When the text on show goes (0 when none is).
    int64_t untilNs() const { return text_.empty() ? 0 : untilNs_; }
    // Changes each time a message is shown, so a drawing of it can be kept.
    uint64_t serial() const { return serial_; }

private:
    std::string text_;
    int64_t untilNs_ = 0;
    uint64_t serial_ = 0;
    bool pending_ = false;  // shown and not yet reported ended
};

// A message's pixels, 0xAARRGGBB, `width` x `height`: the characters in the
// 8 x 16 font whose row r of character c is glyphRow(c, r) (bit 7 leftmost),
// in light yellow on a dark, mostly opaque band with a margin of `margin`
// pixels. Characters are the text's bytes; at most maxChars of them.
struct MessagePixels {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
};
MessagePixels DrawMessagePixels(const std::string& text, const std::function<uint8_t(uint8_t, int)>& glyphRow,
                                int maxChars, int margin = 4);

inline constexpr uint32_t kMessageInk = 0xFFFFFF55;
inline constexpr uint32_t kMessagePaper = 0xD0000000;

}  // namespace dorven::frontend
