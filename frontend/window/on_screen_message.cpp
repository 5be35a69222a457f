#include "frontend/window/on_screen_message.hpp"

#include <algorithm>

namespace dorven::frontend {

void OnScreenMessage::show(std::string text, int64_t nowNs, int64_t forNs) {
    text_ = std::move(text);
    untilNs_ = nowNs + std::max<int64_t>(forNs, 0);
    ++serial_;
    pending_ = !text_.empty();
}

const std::string& OnScreenMessage::text(int64_t nowNs) const {
    static const std::string kNone;
    return nowNs < untilNs_ ? text_ : kNone;
}

bool OnScreenMessage::ended(int64_t nowNs) {
    if (!pending_ || nowNs < untilNs_) return false;
    pending_ = false;
    text_.clear();
    return true;
}

MessagePixels DrawMessagePixels(const std::string& text, const std::function<uint8_t(uint8_t, int)>& glyphRow,
                                int maxChars, int margin) {
    MessagePixels p;
    const int chars = int(std::min<size_t>(text.size(), size_t(std::max(maxChars, 0))));
    if (chars == 0) return p;
    margin = std::max(margin, 0);
    p.width = chars * 8 + 2 * margin;
    p.height = 16 + 2 * margin;
    p.argb.assign(size_t(p.width) * size_t(p.height), kMessagePaper);
    for (int i = 0; i < chars; ++i)
        for (int row = 0; row < 16; ++row) {
            const uint8_t bits = glyphRow(uint8_t(text[size_t(i)]), row);
            for (int col = 0; col < 8; ++col)
                if (bits & (0x80 >> col))
                    p.argb[size_t(margin + row) * size_t(p.width) + size_t(margin + i * 8 + col)] = kMessageInk;
        }
    return p;
}

}  // namespace dorven::frontend
