#include "programs/fonted/font_steps.hpp"

#include <utility>

namespace dorven::fonted {

namespace {

// About what a font takes in memory: its glyphs twice (as they are and as
// read), a BDF file's kept text, the table and the codes.
size_t BytesOf(const fonts::Font& f) {
    size_t n = sizeof f + f.bits.size() + f.bdf.bitsAsRead.size() + 8 * f.codes.size();
    for (const std::string& t : f.bdf.glyphText) n += t.size() + sizeof t;
    for (const fonts::GlyphUnicode& u : f.unicode) n += sizeof u + 4 * u.values.size() + 32 * u.sequences.size();
    return n;
}

std::vector<uint8_t> NumberBytes(uint64_t n, uint8_t side) {
    std::vector<uint8_t> b(9);
    for (int i = 0; i < 8; ++i) b[size_t(i)] = uint8_t(n >> (8 * i));
    b[8] = side;  // before and after differ, so the history keeps the change
    return b;
}

}  // namespace

glyph_editing::GlyphChange FontSteps::record(fonts::Font before, fonts::Font after) {
    const uint64_t n = next_++;
    Step step{std::move(before), std::move(after), 0};
    step.bytes = BytesOf(step.before) + BytesOf(step.after);
    bytes_ += step.bytes;
    steps_.emplace(n, std::move(step));
    // The newest step stays whatever it takes: it is the one most wanted.
    while (bytes_ > kBudget && steps_.size() > 1) {
        bytes_ -= steps_.begin()->second.bytes;
        steps_.erase(steps_.begin());
    }
    return {glyph_editing::kWholeFont, NumberBytes(n, 0), NumberBytes(n, 1)};
}

const fonts::Font* FontSteps::font(const glyph_editing::GlyphChange& change, bool undo) const {
    if (change.glyph != glyph_editing::kWholeFont || change.before.size() != 9) return nullptr;
    uint64_t n = 0;
    for (int i = 0; i < 8; ++i) n |= uint64_t(change.before[size_t(i)]) << (8 * i);
    const auto at = steps_.find(n);
    if (at == steps_.end()) return nullptr;
    return undo ? &at->second.before : &at->second.after;
}

void FontSteps::clear() {
    steps_.clear();
    bytes_ = 0;
}

FontOutline OutlineOf(const fonts::Font& font) {
    return {font.width, font.height, font.hasUnicodeTable, font.unicode, font.codes};
}

bool SameOutline(const fonts::Font& font, const FontOutline& o) {
    return font.width == o.width && font.height == o.height && font.hasUnicodeTable == o.hasUnicodeTable &&
           font.unicode == o.unicode && font.codes == o.codes;
}

}  // namespace dorven::fonted
